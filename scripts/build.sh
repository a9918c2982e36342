#!/usr/bin/env bash
# Configures and builds the program, the tests and the benchmarks into build/.
# Ninja: a build with nothing changed does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
# A build folder made by another generator cannot be reused by Ninja.
if [ -f build/CMakeCache.txt ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' build/CMakeCache.txt; then
  rm -rf build
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2
