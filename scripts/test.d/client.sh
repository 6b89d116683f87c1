#!/usr/bin/env bash
# Client tests: install the npm packages when missing, type-check, run Vitest.
set -euo pipefail
cd "$(dirname "$0")/../../client"
if [ ! -d node_modules ]; then
  npm ci --no-audit --no-fund
fi
npm run --silent typecheck
npm test
