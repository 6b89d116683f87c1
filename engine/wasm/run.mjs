#!/usr/bin/env node
// The engine's `call` command through the WebAssembly module:
//   node run.mjs <Interface>.<operation> [FILE]
// reads the JSON argument array from FILE (or stdin, or "-"), prints the JSON
// result; on failure prints the message to stderr and exits 1.
import { readFileSync } from 'node:fs';
import { loadNodeModule } from './node_module.mjs';

function fail(message, code) {
  process.stderr.write(message + '\n');
  process.exit(code);
}

const args = process.argv.slice(2);
if (args.length < 1 || args.length > 2) {
  fail('usage: node run.mjs <Interface>.<operation> [FILE]', 2);
}
const [operation, file] = args;

let input;
const path = file === undefined || file === '-' ? 0 : file;
try {
  input = readFileSync(path, 'utf8');
} catch {
  fail(`cannot read ${file ?? 'stdin'}`, 1);
}

let engine;
try {
  engine = await loadNodeModule();
} catch (e) {
  fail(e instanceof Error ? e.message : String(e), 1);
}

let result;
try {
  result = engine.callOperation(operation, input);
} catch (e) {
  fail(e instanceof Error ? e.message : String(e), 1);
}
process.stdout.write(result + '\n');
