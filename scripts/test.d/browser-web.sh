#!/usr/bin/env bash
# The web build's browser tests: build client/dist-web and serve copies of it
# from a sub-folder with Python's http.server (no special headers), driven by
# Debian's Chromium. Screenshots go to test-output/browser/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
if [ ! -x /usr/bin/chromium ]; then
  echo "web build tests skipped: /usr/bin/chromium is missing (scripts/setup.sh installs it)"
  exit 0
fi
if [ ! -d client/node_modules ]; then
  (cd client && npm ci --no-audit --no-fund)
fi
(cd client && npm run --silent build:web)
node client/tests/browser/runWeb.mjs "$root"
