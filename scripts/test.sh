#!/bin/sh
# Installs what is missing, builds everything with warnings as errors, and runs every test.
# VELMOR_SANITIZE=1 builds into build-asan with AddressSanitizer and UBSan instead.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ "${VELMOR_SANITIZE:-0}" = 1 ]; then
  dir=build-asan
  extra="-DVELMOR_ASAN=ON -DVELMOR_UBSAN=ON -DVELMOR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"
  LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
  export LSAN_OPTIONS
else
  dir=build
  extra=""
fi
cmake -S . -B "$dir" -DVELMOR_WERROR=ON $extra
cmake --build "$dir" -j"$(nproc)"
cd "$dir" && ctest --output-on-failure -j"$(nproc)"
