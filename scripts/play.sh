#!/bin/sh
# Installs what is missing, builds the game and its data, and starts it from the game folder.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build
cmake --build build -j"$(nproc)"
cd build/game && exec ./velmor
