#!/usr/bin/env bash
# Draws the web build's icons from the desktop icon (rsvg-convert, from
# Debian's librsvg2-bin); run it again when the desktop icon changes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$here/../../host/desktop/icons/zelo.svg" -o "$here/icons/zelo-$size.png"
done
