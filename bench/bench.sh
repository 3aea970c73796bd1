#!/usr/bin/env bash
# Prints one table of the game's speed and memory against its targets.
#   bench/bench.sh [BUILD] [RUNS]
# Start-up and peak memory are measured on the real program, whole process,
# under a private Xvfb, next to a minimal Qt Widgets program started the
# same way in the same run (the two alternate, so a busy machine slows both).
# The in-process figures come from bench_game and bench_print.
set -euo pipefail
build=${1:-build}
runs=${2:-10}
game=$build/src/shell/lexaro-game
minimal=$build/bench/bench_minimal_window
for p in "$game" "$minimal" "$build/bench/bench_game" "$build/bench/bench_print"; do
  [ -x "$p" ] || { echo "bench: $p is not built (cmake --build $build)" >&2; exit 1; }
done
work=$(mktemp -d)
xpid=
trap '[ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xpid=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
"$build/bench/bench_game" --write-big "$work/big.xwd" 2>/dev/null

# One start: wall ms to the window named $2 shown (or, with $3, to the file $3
# existing), then the process is ended. Appends "kind wall_ms cpu_s rss_kib".
measure() {
  local kind=$1 title=$2 until_file=${3:-} home="$work/home-$RANDOM$RANDOM"
  shift 3 || shift $#
  mkdir -p -m 700 "$home" && mkdir -p "$home/.config"
  local start=$(date +%s%N)
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home \
    /usr/bin/time -f "%U %S %M" -o "$home/time" "$@" >/dev/null 2>&1 &
  local pid=$! child wall
  until child=$(pgrep -P "$pid" | head -1) && [ -n "$child" ]; do sleep 0.005; done
  # A start that ends by itself shows nothing: say so rather than wait forever.
  alive() {
    kill -0 "$child" 2>/dev/null && return 0
    wait "$pid"
    echo "bench: $kind ended before it showed its window (exit $?)" >&2
    exit 1
  }
  if [ -n "$until_file" ]; then
    until grep -qs big.xwd "$home/$until_file"; do alive; sleep 0.01; done
    sleep 0.3 # the grid painted after the puzzle is recorded as current
  else
    until xdotool search --onlyvisible --pid "$child" --name "$title" >/dev/null 2>&1; do alive; sleep 0.01; done
  fi
  wall=$(( ($(date +%s%N) - start) / 1000000 ))
  kill -TERM "$child"
  wait "$pid" || true
  echo "$kind $wall $(tail -1 "$home/time")" >>"$work/starts"
}
for i in $(seq "$runs"); do
  measure game "Lexaro" "" "$game"
  measure minimal "Minimal Qt Window" "" "$minimal"
done
for i in $(seq 3); do
  measure game23 "" ".config/Lexaro32/Lexaro6Game.json" "$game" "$work/big.xwd"
done

QT_QPA_PLATFORM=offscreen "$build/bench/bench_game" "$runs" >"$work/game.txt" 2>/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/bench_print" "$runs" >"$work/print.txt" 2>/dev/null

python3 - "$work" <<'PY'
import re, statistics, sys
work = sys.argv[1]
starts = {}
for line in open(f"{work}/starts"):
    kind, wall, user, system, rss = line.split()
    starts.setdefault(kind, []).append((float(wall), float(user) + float(system), int(rss) / 1024))
def med(kind, i):
    return statistics.median(r[i] for r in starts[kind])
def inproc(path, label):
    for line in open(path):
        if line.startswith(label):
            return float(re.search(r"(\d+\.\d+) ms", line).group(1))
    raise SystemExit(f"bench: no '{label}' in {path}")
game, prin = f"{work}/game.txt", f"{work}/print.txt"
rows = [
    ("start-up wall, to main window", f"{med('game', 0):.0f} ms", f"{med('minimal', 0):.0f} ms",
     med('game', 0) / med('minimal', 0), "<= 1.1x"),
    ("start-up cpu", f"{med('game', 1) * 1000:.0f} ms", f"{med('minimal', 1) * 1000:.0f} ms",
     med('game', 1) / med('minimal', 1), "<= 1.1x"),
    ("peak memory at start-up", f"{med('game', 2):.1f} MiB", f"{med('minimal', 2):.1f} MiB",
     med('game', 2) / med('minimal', 2), ""),
    ("peak memory, 23 x 23 open", f"{med('game23', 2):.1f} MiB", f"{med('minimal', 2):.1f} MiB",
     med('game23', 2) / med('minimal', 2), "<= 1.1x"),
    ("open 23 x 23, to painted", f"{inproc(game, 'open 23x23'):.2f} ms", "", None, ""),
    ("full repaint", f"{inproc(game, 'full repaint'):.3f} ms", "", None, "< 5 ms"),
    ("one typed letter", f"{inproc(game, 'typed letter'):.3f} ms", "", None, "< 1 ms"),
    ("one click, classic look", f"{inproc(game, 'classic click'):.3f} ms", "", None, "< 1 ms"),
    ("clue list fill, 180 entries", f"{inproc(game, 'clue list fill'):.3f} ms", "", None, ""),
    ("print 23 x 23 to PDF", f"{inproc(prin, 'print 23x23'):.1f} ms", "", None, "< 300 ms"),
]
print(f"{'':30} {'game':>11} {'minimal':>11} {'ratio':>6}  target")
for name, g, m, ratio, target in rows:
    r = f"{ratio:.2f}x" if ratio else ""
    print(f"{name:30} {g:>11} {m:>11} {r:>6}  {target}")
print(f"({len(starts['game'])} starts of each program; in-process figures are medians)")
PY
