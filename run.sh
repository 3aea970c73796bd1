#!/usr/bin/env bash
# Installs what is missing, builds, seeds the demo puzzles and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

# The demo puzzles go into the player's puzzle folder; a file already there
# holds the player's progress and is never overwritten.
build/tools/xwdtool seed

exec build/src/shell/lexaro-game
