#!/usr/bin/env bash
# Fresh machine to running program: installs what is missing, builds the program alone
# (not the tests and benchmarks), starts Tavolin.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh --program
exec ./build/tavolin "$@"
