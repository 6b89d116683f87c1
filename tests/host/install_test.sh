#!/usr/bin/env bash
# What `cmake --install` puts on a system: both programs, the desktop entry,
# the icon at every size and the AppStream file, accepted by Debian's
# validators. Usage: install_test.sh BUILD_DIR ICON_SIZE...
set -euo pipefail
build=$1
shift
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share
for f in usr/bin/zelo usr/bin/zelo-engine usr/share/applications/zelo.desktop \
         usr/share/metainfo/app.zelo.Zelo.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/zelo.svg; do
  [ -f "$root/$f" ] || fail "$f is not installed"
done
for p in zelo zelo-engine; do [ -x "$root/usr/bin/$p" ] || fail "usr/bin/$p is not executable"; done

# Each PNG is the size its folder says (width and height in the IHDR chunk).
for size in "$@"; do
  png=$share/icons/hicolor/${size}x${size}/apps/zelo.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$w $h" = "$size $size" ] || fail "${size}x${size}/apps/zelo.png is ${w}x${h}"
done

# The entry starts the installed program with the installed icon.
desktop=$share/applications/zelo.desktop
grep -qx 'Exec=zelo' "$desktop" || fail "Exec is not zelo"
grep -qx 'Icon=zelo' "$desktop" || fail "Icon is not zelo"
grep -q '^Name\[zh_CN\]=' "$desktop" || fail "no Chinese name"
grep -q '^Comment\[zh_CN\]=' "$desktop" || fail "no Chinese comment"
grep -Eq '^Categories=.*(Utility|Game)' "$desktop" || fail "not in Utility or Game"

desktop-file-validate "$desktop" || fail "desktop-file-validate refused zelo.desktop"
appstreamcli validate --no-net "$share/metainfo/app.zelo.Zelo.metainfo.xml" ||
  fail "appstreamcli refused the metainfo file"

version=$("$root/usr/bin/zelo" --version)
[[ "$version" =~ ^zelo\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "installed zelo --version said: $version"
grep -q "<release version=\"${version#zelo }\"" "$share/metainfo/app.zelo.Zelo.metainfo.xml" ||
  fail "the metainfo file's release is not ${version#zelo }"
echo "install tree ok: $(cd "$root" && find . -type f | wc -l) files"
