#!/usr/bin/env node
// The single-character optimisation figures of bench/optimize_bench.cpp, run
// through the WebAssembly module under node, beside the native benchmark's:
//   node engine/wasm/bench/optimize.mjs [--repeat N] [--per-slot N] [--native PATH | --no-native]
// The collection is the native benchmark's own generator compiled to
// WebAssembly, so both sides optimise the same pieces (--per-slot pieces of
// each slot, default 300). Each figure is the best of N runs (default 3): wall
// time with its spread, and processor time, which other work on a shared
// machine disturbs less; the ratios to native are given for both.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { performance } from 'node:perf_hooks';
import { loadNodeModule, defaultModuleDir } from '../node_module.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const buildDir = join(root, 'build-wasm');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const repeat = Math.max(1, Number(option('--repeat', '3')) || 3);
const perSlot = Math.max(1, Number(option('--per-slot', '300')) || 300);
const nativeBench = process.argv.includes('--no-native')
  ? null
  : option('--native', join(root, 'build-wasm-native', 'bin', 'optimize_bench'));

// Hu Tao 90, C0, talents 10, Staff of Homa R1, as the native benchmark builds her.
const hutao = {
  character: { name: 'HuTao', level: 90, ascend: false, constellation: 0, skill1: 9, skill2: 9, skill3: 9, params: 'NoConfig' },
  weapon: { name: 'StaffOfHoma', level: 90, ascend: false, refine: 1, params: 'NoConfig' },
  target_function: { name: 'HuTaoDefault', params: { HuTaoDefault: { vaporize_rate: 0.5, melt_rate: 0 } } },
  buffs: [],
};
// Names as the native benchmark prints them, so that its lines can be matched.
// [native figure key, name, request]
const cases = [
  ['single', 'single, HuTaoDefault, no constraint, AStar', hutao],
  ['single-set4', 'single, HuTaoDefault, Set4 Crimson Witch, recharge >= 1.2',
    { ...hutao, constraint: { set_mode: { Set4: 'CrimsonWitchOfFlames' }, recharge_min: 1.2 } }],
];

async function benchCollection() {
  const script = join(buildDir, 'bin', 'zelo_bench_collection.mjs');
  // Under build.sh's lock: the tree is shared with the module's own builds.
  execFileSync('flock', [join(buildDir, '.build.lock'), 'cmake', '--build', buildDir, '--target', 'zelo_bench_collection', '-j2'], {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, NODE_PATH: [process.env.NODE_PATH, '/usr/share/nodejs'].filter(Boolean).join(':') },
  });
  const { default: create } = await import(pathToFileURL(script).href);
  const m = await create({ wasmBinary: readFileSync(script.replace(/\.mjs$/, '.wasm')) });
  const ptr = m._zelo_bench_collection(perSlot, 16, 20, 20240601);
  const text = m.UTF8ToString(ptr);
  m._free(ptr);
  return JSON.parse(text);
}

function measure(work) {
  const seconds = [];
  const cpu = [];
  let detail;
  for (let i = 0; i < repeat; i++) {
    const start = performance.now();
    const cpuStart = process.cpuUsage();
    detail = work();
    const used = process.cpuUsage(cpuStart);
    cpu.push((used.user + used.system) / 1e6);
    seconds.push((performance.now() - start) / 1000);
  }
  return { best: Math.min(...seconds), spread: Math.max(...seconds) - Math.min(...seconds), cpu: Math.min(...cpu), detail };
}

const line = (side, name, r) =>
  `${side.padEnd(6)} ${name.padEnd(58)} ${r.best.toFixed(3).padStart(8)} s  (spread ${r.spread.toFixed(3)} s, cpu ${r.cpu.toFixed(3)} s)  ${r.detail}`;

function nativeFigures() {
  if (!nativeBench) return new Map();
  if (!existsSync(nativeBench)) {
    console.log(`native benchmark not found at ${nativeBench}: build bench/optimize_bench natively (see README)`);
    return new Map();
  }
  const only = cases.map(([key]) => key).join(',');
  const out = execFileSync(nativeBench, ['--repeat', String(repeat), '--per-slot', String(perSlot), '--only', only], {
    encoding: 'utf8',
  });
  const figures = new Map();
  for (const text of out.split('\n')) {
    const m = /^(.*?)\s+([\d.]+) s\s+\(spread ([\d.]+) s over \d+ runs, cpu ([\d.]+) s\)\s*(.*)$/.exec(text);
    if (m) figures.set(m[1].trim(), { best: Number(m[2]), spread: Number(m[3]), cpu: Number(m[4]), detail: m[5] });
  }
  return figures;
}

const pool = await benchCollection();
const loadStart = performance.now();
const engine = await loadNodeModule(defaultModuleDir);
console.log(`module loaded in ${((performance.now() - loadStart) / 1000).toFixed(3)} s; collection: ${pool.length} artifacts`);

const wasm = cases.map(([, name, request]) => {
  const r = measure(() => {
    // As the wrapper does it: the request is written out on every call.
    const results = JSON.parse(engine.callOperation('OptimizeSingleWasm.optimize', JSON.stringify([request, pool])));
    return `results ${results.length}, best ${results.length ? results[0].value.toFixed(1) : '0.0'}`;
  });
  console.log(line('wasm', name, r));
  return [name, r];
});

const native = nativeFigures();
for (const [name, r] of wasm) {
  const n = native.get(name);
  if (!n) continue;
  console.log(line('native', name, n));
  console.log(`ratio  ${name.padEnd(58)} ${(r.best / n.best).toFixed(2).padStart(8)} x native wall, ${(r.cpu / n.cpu).toFixed(2)} x native cpu`);
}
