#!/usr/bin/env bash
# Fresh machine to test results: installs what is missing, builds, runs every test
# headless. Tests that need a real window run on their own Xvfb display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export HOME="$(mktemp -d)"
export XDG_RUNTIME_DIR="$HOME/run" XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd build
# One test per core: the key walks and the player tests judge what shows within a time,
# and two per core on a two-core machine made them miss it. TAVOLIN_TEST_JOBS overrides.
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
exec xvfb-run -a -s "-screen 0 1280x800x24" ctest --output-on-failure -j"${TAVOLIN_TEST_JOBS:-$jobs}" "$@"
