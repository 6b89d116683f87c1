#!/usr/bin/env bash
# The main job: set up the machine, build, and run Zelo.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# The interface (with the engine module) first: the program embeds its build.
(cd client && npm run build)
./scripts/build.sh
echo
# Open the window when there is a display; otherwise serve the same interface
# to a browser.
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/bin/zelo
else
  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): serving Zelo over HTTP instead."
  echo "Open the address below in a browser; Ctrl+C stops it."
  exec ./build/bin/zelo --serve 8080
fi
