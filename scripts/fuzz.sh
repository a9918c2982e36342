#!/usr/bin/env bash
# Builds the fuzz programs of the provider answer readers with clang (AddressSanitizer,
# UndefinedBehaviorSanitizer, libFuzzer) into build-fuzz/ and runs each for SECONDS
# (default 30) from its seeds in tests/fuzz/<reader>/, FUZZ_JOBS of them at a time
# (default 1). New inputs found go to a throw-away corpus, a fault's input to
# build-fuzz/fuzz/artifacts/, each program's output to build-fuzz/fuzz/<reader>.log.
# Fails when any program found a fault.
#   bash scripts/fuzz.sh [SECONDS] [READER...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
[ $# -gt 0 ] && shift
jobs=${FUZZ_JOBS:-1}
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIN_FUZZ=ON \
  -DTAVOLIN_TESTS=OFF -DTAVOLIN_BENCH=OFF >/dev/null 2>&1
cmake --build build-fuzz -j2 --target fuzzers
readers=("$@")
if [ ${#readers[@]} -eq 0 ]; then
  for program in build-fuzz/fuzz/fuzz_*; do readers+=("${program##*/fuzz_}"); done
fi
out=build-fuzz/fuzz
mkdir -p "$out/artifacts"

fuzz_one() {
  local reader=$1 corpus status=0
  corpus=$(mktemp -d)
  "$out/fuzz_$reader" "$corpus" "tests/fuzz/$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts/$reader-" >"$out/$reader.log" 2>&1 || status=$?
  rm -rf "$corpus"
  return $status
}

failed=()
for ((i = 0; i < ${#readers[@]}; i += jobs)); do
  batch=("${readers[@]:i:jobs}")
  pids=()
  for reader in "${batch[@]}"; do
    fuzz_one "$reader" &
    pids+=($!)
  done
  for k in "${!batch[@]}"; do
    reader=${batch[$k]}
    status=0
    wait "${pids[$k]}" || status=$?
    # Executions, coverage (cov: edges, ft: features) and any report.
    echo "== fuzz_$reader, ${seconds} s: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$out/$reader.log" | tail -1)"
    grep -E '==[0-9]+==ERROR|^SUMMARY|runtime error' "$out/$reader.log" || true
    [ "$status" -eq 0 ] || failed+=("$reader")
  done
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: faults found by ${failed[*]} (inputs in $out/artifacts/)" >&2
  exit 1
fi
