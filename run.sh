#!/usr/bin/env bash
# Installs what is missing, builds, seeds the demo puzzles and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

# The demo puzzles go into the player's puzzle folder; a file already there
# holds the player's progress and is never overwritten.
docs=$(xdg-user-dir DOCUMENTS 2>/dev/null || true)
[ -n "$docs" ] && [ "$docs" != "$HOME" ] || docs="$HOME/Documents"
dest="$docs/Lexaro/Demo"
mkdir -p "$dest"
for f in build/puzzles/*.xwd; do
  [ -e "$f" ] || continue
  [ -e "$dest/$(basename "$f")" ] || cp "$f" "$dest/"
done
echo "Demo puzzles are in $dest"

if [ -x build/src/shell/lexaro-game ]; then
  exec build/src/shell/lexaro-game
else
  echo "The game is not built yet; xwdtool is in build/tools/."
fi
