#!/usr/bin/env bash
# Start-up cost of the game: cpu time and peak memory of runs that quit as
# soon as the main window shows, each on a private X server and home.
#   bench/startup.sh [GAME] [RUNS]
set -euo pipefail
game=${1:-build/src/shell/lexaro-game}
runs=${2:-10}
work=$(mktemp -d)
trap 'kill "$xpid" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xpid=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
for i in $(seq "$runs"); do
  home="$work/home$i"
  mkdir -p "$home"
  HOME=$home /usr/bin/time -f "%U %S %M" -o "$work/time$i" "$game" 2>/dev/null &
  pid=$!
  until wid=$(xdotool search --onlyvisible --pid "$pid" --name "Lexaro" 2>/dev/null | head -1) && [ -n "$wid" ]; do
    sleep 0.02
  done
  kill -TERM $(pgrep -P "$pid")
  wait "$pid" || true
done
# user+system seconds and max RSS per run, then the medians
cat "$work"/time* | python3 -c '
import statistics, sys
rows = [l.split() for l in sys.stdin if len(l.split()) == 3]
cpu = sorted(float(u) + float(s) for u, s, _ in rows)
rss = sorted(int(m) / 1024 for _, _, m in rows)
print("runs %d  cpu median %.3f s (%.3f..%.3f)  peak RSS median %.1f MiB (%.1f..%.1f)"
      % (len(rows), statistics.median(cpu), cpu[0], cpu[-1], statistics.median(rss), rss[0], rss[-1]))'
