#!/usr/bin/env bash
# The engine's WebAssembly module, before the client tests that load it:
# rebuilt when it is missing or older than any engine source or build file.
set -euo pipefail
cd "$(dirname "$0")/../.."
module=client/engine/generated/zelo_engine.wasm
if [ ! -f "$module" ] || [ ! -f client/engine/generated/zelo_engine.js ] ||
   [ -n "$(find engine cmake CMakeLists.txt -newer "$module" -print -quit)" ]; then
  (cd client && npm run --silent build:engine)
else
  echo "engine module is up to date: $module"
fi
