#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the game need.
# Skips everything already present; uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-documentation-tools qt6-svg-dev qt6-qpa-plugins libqt6svg6 libgl-dev
  libxcb1-dev pkg-config libqt6sql6-sqlite
  fonts-liberation2 xvfb xauth x11-utils imagemagick ccache
  openbox xdotool python3
  poppler-utils
)
if [ "${LEXARO_FUZZ_DEPS:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
