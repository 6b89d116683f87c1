// The module is an ES module: under node it has no __dirname of its own, and
// the loader's node start-up reads it. The wasm file is located through
// import.meta.url, or its bytes are handed over as `wasmBinary`.
var __dirname = '';
