#!/usr/bin/env bash
# Builds the program and makes its Debian package, build/tavolin_<version>_<arch>.deb,
# which installs with `sudo apt install ./build/tavolin_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh --program
cd build
cpack -G DEB
ls -1 "$PWD"/tavolin_*.deb
