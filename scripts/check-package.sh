#!/usr/bin/env bash
# Builds the Debian package from ./build, installs it on this machine, starts
# the installed game under a private X server until its main window shows,
# and removes the package again. Needs root (or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if dpkg-query -W -f='${Status}' lexaro-game 2>/dev/null | grep -q "install ok installed"; then
  echo "lexaro-game is installed already; remove it first" >&2
  exit 2
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd build && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
echo "Built $(basename "$deb")"
dpkg-deb -f "$deb" Depends

$SUDO apt-get install -y -qq "$deb" >/dev/null
trap '$SUDO dpkg -r lexaro-game >/dev/null; rm -rf "$out"' EXIT

home="$out/home"
mkdir -p "$home"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=xcb
command -v lexaro-game >/dev/null
xwdtool seed
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  lexaro-game & pid=$!
  for _ in $(seq 100); do
    if xdotool search --onlyvisible --name "^Lexaro 6 Game Edition DEMO$" >/dev/null 2>&1; then
      echo "The installed game started and showed its main window."
      kill $pid; wait $pid || true; exit 0
    fi
    sleep 0.1
  done
  kill $pid; echo "The installed game showed no window" >&2; exit 1'
