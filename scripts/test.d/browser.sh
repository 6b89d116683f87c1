#!/usr/bin/env bash
# Browser tests: build the interface, embed it in the host, and drive
# `zelo --serve 0` with Debian's Chromium. Screenshots go to test-output/browser/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
if [ ! -x /usr/bin/chromium ]; then
  echo "browser tests skipped: /usr/bin/chromium is missing (scripts/setup.sh installs it)"
  exit 0
fi
build_dir="${ZELO_BUILD_DIR:-build}"
if [ ! -d client/node_modules ]; then
  (cd client && npm ci --no-audit --no-fund)
fi
(cd client && npm run --silent build)
# The host embeds client/dist when it is built.
cmake --build "$build_dir" -j2 --target zelo
node client/tests/browser/run.mjs "$build_dir/bin/zelo" "$root"
