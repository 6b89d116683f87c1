#!/usr/bin/env node
// Builds check/ the way the interface is built (module workers, the engine
// module found relative to its script), serves the result with the asset
// types the host uses, and runs it in Chromium without any network:
//   node client/engine/check/check-dist.mjs
// Prints what the page and its workers computed; exits 1 on any failure.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, readdirSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = mkdtempSync(join(tmpdir(), 'zelo-engine-check-'));
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.json': 'application/json' };

await build({
  configFile: false,
  root: here,
  logLevel: 'warn',
  build: { outDir, emptyOutDir: true },
  worker: { format: 'es' },
});
const assets = readdirSync(join(outDir, 'assets'));
console.log(`built: ${assets.join(', ')}`);
if (!assets.some((f) => f.endsWith('.wasm'))) throw new Error('the engine module is not in the build');

const server = createServer((req, res) => {
  const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^\/+/, '');
  const file = join(outDir, path === '' ? 'index.html' : path);
  if (!file.startsWith(outDir) || !existsSync(file)) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' }).end(readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });
let failed = false;
try {
  const page = await browser.newPage();
  await page.route('**/*', (route) => (route.request().url().startsWith(origin) ? route.continue() : route.abort()));
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  page.on('console', (m) => console.log(`console.${m.type()}: ${m.text()}`));
  await page.goto(`${origin}/index.html`);
  const result = await page.evaluate(() => window.engineCheck);
  console.log(JSON.stringify(result, null, 2));
  failed = !(result.pageExpectation > 0 && result.pageSpreadIsUndefined && result.pageFailure === 'missing field `buffs`' &&
    result.workerResults > 0 && result.workerBestSets > 0 && result.workerFailure.startsWith('计算发生错误：missing field'));
} finally {
  await browser.close();
  server.close();
}
console.log(failed ? 'engine check FAILED' : 'engine check passed');
process.exit(failed ? 1 : 0);
