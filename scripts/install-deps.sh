#!/bin/sh
# Installs the Debian 12 packages that building, playing and testing need. Idempotent.
set -e
PKGS="build-essential cmake pkg-config git
  libsdl2-dev libx11-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev libtomlplusplus-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  fonts-ipafont-gothic fonts-ipafont-mincho timgm6mb-soundfont
  librsvg2-bin abcmidi sox
  xvfb xdotool x11-utils"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
