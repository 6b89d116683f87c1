#!/usr/bin/env bash
# Builds the Debian package build/package/zelo_<version>_<arch>.deb: the
# interface, the programs, then `cpack -G DEB`. With --verify, also unpacks
# the package into a scratch root and checks that it holds what it should,
# that its libraries resolve and that its `zelo --serve 0` answers;
# --verify-deb FILE checks a package built before, without building.
#   ./scripts/package.sh [--verify | --verify-deb FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
verify=false
deb=""
case "${1:-}" in
  --verify) verify=true ;;
  --verify-deb) verify=true; deb=${2:?"--verify-deb needs the package file"} ;;
  "") ;;
  *) echo "usage: $0 [--verify | --verify-deb FILE]" >&2; exit 2 ;;
esac

if [ -z "$deb" ]; then
  ./scripts/setup.sh
  # The program embeds the interface's build: it must exist first.
  (cd client && npm run build)
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
  cmake --build build -j"$(nproc)" --target zelo zelo-engine zelo_icons
  (cd build && cpack -G DEB -B "$PWD/package" >/dev/null)
  deb=$(ls -t build/package/zelo_*.deb | head -n1)
fi
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends

$verify || exit 0
root=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dpkg-deb -x "$deb" "$root"
for f in usr/bin/zelo usr/bin/zelo-engine usr/share/applications/zelo.desktop \
         usr/share/metainfo/app.zelo.Zelo.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/zelo.svg \
         usr/share/icons/hicolor/256x256/apps/zelo.png; do
  [ -f "$root/$f" ] || fail "the package lacks $f"
done
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libwebkit2gtk-4.1-0 libgtk-3-0 libbrotli1 libstdc++6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
# Every library the programs load is found on this machine.
for p in zelo zelo-engine; do
  if ldd "$root/usr/bin/$p" | grep -q "not found"; then fail "$p: missing libraries"; fi
done
"$root/usr/bin/zelo" --version
"$root/usr/bin/zelo-engine" --version

out=$(mktemp)
"$root/usr/bin/zelo" --serve 0 >"$out" &
server=$!
for _ in $(seq 100); do grep -q '^serving on' "$out" && break; sleep 0.1; done
address=$(sed -n 's/^serving on \(.*\)$/\1/p' "$out")
rm -f "$out"
[ -n "$address" ] || fail "zelo --serve 0 printed no address"
page=$(python3 -c 'import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1], timeout=10).read().decode())' "$address")
[[ "$page" == *"<html"* || "$page" == *"<!DOCTYPE"* || "$page" == *"<!doctype"* ]] ||
  fail "the start page is not HTML"
echo "verified: $deb unpacks, its libraries resolve, and zelo --serve answered at $address"
