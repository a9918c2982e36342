#!/usr/bin/env bash
# Configures build/ with Ninja and builds into it. A build with nothing changed does nothing.
#   bash scripts/build.sh            the program, the tests and the benchmarks (two jobs)
#   bash scripts/build.sh --program  the program alone, on every core the memory allows
# TAVOLIN_BUILD_JOBS sets the number of jobs for either; TAVOLIN_DEBUG_INFO=lines keeps
# only the debug information a backtrace needs (a shorter build of the same code, as CI does).
set -euo pipefail
cd "$(dirname "$0")/.."

targets=()
jobs=2
if [ "${1:-}" = "--program" ]; then
  targets=(--target tavolin)
  # The heaviest objects (QML compiled to C++, the view-models) take about 1.5 GB each
  # to compile: more jobs than that fits in memory would swap, not speed up.
  cores=$(nproc)
  mem_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
  by_memory=$(( mem_kb / 1500000 ))
  [ "$by_memory" -ge 1 ] || by_memory=1
  jobs=$(( cores < by_memory ? cores : by_memory ))
fi
jobs=${TAVOLIN_BUILD_JOBS:-$jobs}

# A build folder made by another generator cannot be reused by Ninja.
if [ -f build/CMakeCache.txt ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' build/CMakeCache.txt; then
  rm -rf build
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIN_DEBUG_INFO="${TAVOLIN_DEBUG_INFO:-full}" >/dev/null
cmake --build build -j"$jobs" "${targets[@]}"
