#!/usr/bin/env bash
# Builds the engine's WebAssembly module into build-wasm/ (configured once
# with emcmake) and copies it to client/engine/generated/ for the interface.
# ZELO_JOBS sets the parallel jobs (default 2: the cores are shared).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-wasm"
out="$root/client/engine/generated"
# Emscripten's JavaScript tooling needs Debian's node modules (acorn).
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# One build at a time in the shared tree: a second caller waits for the first
# rather than compiling the same objects beside it.
mkdir -p "$build"
exec 9>"$build/.build.lock"
flock 9

if [ ! -f "$build/CMakeCache.txt" ]; then
  emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DZELO_BUILD_TESTS=OFF -DZELO_BUILD_BENCH=OFF -DZELO_BUILD_HOST=OFF
fi
cmake --build "$build" --target zelo_engine_wasm -j"${ZELO_JOBS:-2}"

mkdir -p "$out"
cp "$build/bin/zelo_engine.js" "$build/bin/zelo_engine.wasm" "$out/"
echo "engine module: $out/zelo_engine.js, $out/zelo_engine.wasm"
