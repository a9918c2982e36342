#!/usr/bin/env bash
# Fresh machine to running program: installs what is missing, builds, starts Tavolin.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec ./build/tavolin "$@"
