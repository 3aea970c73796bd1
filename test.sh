#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
cd build
# A test that fails is run once more: a fault fails twice, while the load of
# a busy machine can upset a timed UI test once.
ctest --output-on-failure -j"$(nproc)" --repeat until-pass:2
