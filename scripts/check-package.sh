#!/usr/bin/env bash
# The Debian package on a machine that has nothing else: a minimal Debian 12 made with
# debootstrap in a throw-away folder, the package installed there by apt without the
# recommended extras (so what it depends on is shown to be enough), the program started
# headless on its demo provider, the recommended packages found in Debian, and the
# package purged again with none of its files left. Needs root and Debian's archive
# (about 200 MB are downloaded), so it is run by hand, not by CI; the package's contents
# are checked by tst_install.
#   bash scripts/check-package.sh [build/tavolin_<version>_<arch>.deb]
# TAVOLIN_DEBIAN_MIRROR names another Debian archive.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "check-package: needs root (debootstrap and chroot)" >&2
  exit 2
fi
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap >/dev/null

deb=${1:-}
if [ -z "$deb" ]; then
  bash scripts/package.sh >/dev/null
  deb=$(ls -1t build/tavolin_*.deb | head -1)
fi
mirror=${TAVOLIN_DEBIAN_MIRROR:-http://deb.debian.org/debian}
root=$(mktemp -d /var/tmp/tavolin-root.XXXXXX)
log=$root.log
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf "$root" "$log"
}
trap cleanup EXIT
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
step() {
  echo "check-package: $1"
  shift
  if ! "$@" >>"$log" 2>&1; then
    tail -30 "$log" >&2
    echo "check-package: FAILED: $*" >&2
    exit 1
  fi
}
failed=0
check() {
  if [ "$2" = "$3" ]; then echo "  ok: $1"; else echo "  FAILED: $1: $2 (expected $3)"; failed=1; fi
}

step "a minimal Debian 12 in $root" debootstrap --variant=minbase bookworm "$root" "$mirror"
cp "$deb" "$root/tmp/"
mount -t proc proc "$root/proc"
name=$(basename "$deb")
step "apt install ./$name (without recommends)" in_root sh -c \
  "apt-get update -q && apt-get install -y -q --no-install-recommends ./tmp/$name"

check "--version" "$(in_root tavolin --version)" "Tavolin $(dpkg-deb -f "$deb" Version)"
check "libraries not found" "$(in_root ldd /usr/bin/tavolin | grep -c 'not found' || true)" 0
for file in /usr/bin/tavolin /usr/share/applications/tavolin.desktop \
  /usr/share/metainfo/app.tavolin.Tavolin.metainfo.xml /usr/share/icons/hicolor/256x256/apps/tavolin.png; do
  check "$file" "$([ -s "$root$file" ] && echo present || echo missing)" present
done
check "translations installed" "$(find "$root/usr/share/tavolin/translations" -name '*.qm' -size +0 | wc -l)" \
  "$(dpkg-deb -c "$deb" | grep -c '/usr/share/tavolin/translations/.*\.qm$')"
for language in en fr tr es ar; do
  check "translations in $language" \
    "$(find "$root/usr/share/tavolin/translations" -name "*_$language.qm" | grep -q . && echo present || echo missing)" present
done
# The demo, headless, for 25 seconds: still running when stopped (status 124), its QML
# loaded (the first download starts from the home screen), the installed translations read.
status=0
in_root sh -c 'mkdir -p /tmp/home /tmp/run && chmod 700 /tmp/run && cd /tmp &&
  HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/run QT_QPA_PLATFORM=offscreen timeout 25 tavolin --demo' \
  >"$root/tmp/demo.log" 2>&1 || status=$?
check "demo still running after 25 s" "$status" 124
check "QML errors" "$(grep -ciE 'is not installed|module .* not found|qrc:.*error' "$root/tmp/demo.log" || true)" 0
check "first download started" "$(grep -c 'Starting download for first time login' "$root/tmp/demo.log" || true)" 1
check "installed translations read" \
  "$(grep -c 'Translations from /usr/share/tavolin/translations' "$root/tmp/demo.log" || true)" 1
# Every recommended package exists in Debian 12 and installs.
recommends=$(dpkg-deb -f "$deb" Recommends | tr -d ',')
check "recommended packages that install" \
  "$(in_root apt-get install -s -q $recommends | grep -cE "^Inst ($(echo "$recommends" | tr ' ' '|')) " || true)" \
  "$(echo "$recommends" | wc -w)"

in_root dpkg -L tavolin >"$root/tmp/files.txt"
step "apt purge tavolin" in_root apt-get purge -y -q tavolin
left=0
while read -r file; do
  if [ -f "$root$file" ]; then
    echo "  left: $file"
    left=$((left + 1))
  fi
done <"$root/tmp/files.txt"
check "files left after the purge" "$left" 0

if [ "$failed" -ne 0 ]; then
  echo "check-package: $name FAILED" >&2
  exit 1
fi
echo "check-package: $name installs, starts and is removed cleanly on a bare Debian 12"
