#!/usr/bin/env bash
# Installs every Debian 12 package the program, its tests, its benchmarks and its fuzz
# programs (clang with its libFuzzer and sanitizer runtimes) need.
# Skips apt entirely when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-declarative-dev libqt6opengl6-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qttest qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtquick-shapes
  libqt6svg6 qt6-image-formats-plugins
  libsqlite3-dev sqlite3 zlib1g-dev qtkeychain-qt6-dev libmpv-dev libsodium-dev libsimdjson-dev
  libgl-dev libegl-dev
  xvfb xauth xdotool x11-utils imagemagick ffmpeg yt-dlp mpv
  dbus gnome-keyring
  desktop-file-utils appstream file
  fonts-dejavu-core fonts-noto-cjk fonts-lohit-deva fonts-noto-color-emoji
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
