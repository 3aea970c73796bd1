#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ./build-fuzz and runs each one
# for SECONDS (default 60) from a fresh corpus seeded with its demo files.
# The targets are those fuzz/CMakeLists.txt lists. Non-zero when a target
# does not build, has no seeds, or finds a crash, a leak or a hang; the
# input that did it is kept in build-fuzz/artifacts/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

LEXARO_FUZZ_DEPS=1 scripts/install-deps.sh
scripts/build.sh build-fuzz -DLEXARO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++

cd build-fuzz
while IFS=$'\t' read -r name seeds pattern; do
  corpus=corpus/$name
  artifacts=artifacts/$name
  rm -rf "$corpus" "$artifacts"
  mkdir -p "$corpus" "$artifacts"
  find "$seeds" -maxdepth 1 -type f -name "$pattern" -exec cp {} "$corpus" \;
  if [ -z "$(ls -A "$corpus")" ]; then
    echo "fuzz: no seeds for $name ($seeds/$pattern)" >&2
    exit 1
  fi
  echo "fuzz: $name for $seconds s from $(ls "$corpus" | wc -l) seeds"
  # libFuzzer reports every new path it finds; keep that in a log and show
  # the end of it.
  log=$artifacts/log.txt
  if ! "fuzz/$name" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$artifacts/" </dev/null >"$log" 2>&1; then
    tail -n 80 "$log" >&2
    echo "fuzz: $name failed; see build-fuzz/$artifacts" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
done <fuzz/targets.tsv
