#!/bin/sh
# Installs the Debian packages the build needs, only when one is missing.
# Called by ./play and ./test; safe to run again.
set -e
need="g++ cmake make pkg-config libncurses-dev liblua5.4-dev libgtest-dev libgmock-dev libbenchmark-dev tmux libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libinih-dev libfontconfig-dev libx11-dev libxtst-dev fonts-vlgothic xvfb ngircd"
missing=""
for p in $need; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ -n "$missing" ]; then
    SUDO=""
    if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
    echo "Installing:$missing"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
