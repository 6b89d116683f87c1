// engine/wasm/run.mjs: the engine's `call` command through the module.
import { spawnSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { beforeAll, describe, expect, it } from "vitest";
import type { ZeloEngine } from "../../data/engine/api";
import { generatedDir, nodeEngine, SLOW } from "./engine";
import { calculatorRequest } from "./fixtures";

const runScript = fileURLToPath(new URL("../../../engine/wasm/run.mjs", import.meta.url));

function run(args: string[], stdin = "") {
  const r = spawnSync(process.execPath, [runScript, ...args], {
    input: stdin,
    encoding: "utf8",
    env: { ...process.env, ZELO_WASM_DIR: generatedDir },
  });
  return { status: r.status, stdout: r.stdout, stderr: r.stderr };
}

let engine: ZeloEngine;
let dir: string;
beforeAll(async () => {
  engine = await nodeEngine();
  dir = mkdtempSync(join(tmpdir(), "zelo-run-"));
}, SLOW);

/** The wrapper's value as the engine's JSON writes it: undefined results are null. */
const asEngineJson = (v: unknown) => JSON.parse(JSON.stringify(v, (_k, x: unknown) => (x === undefined ? null : x)));

describe("run.mjs", () => {
  it("reads a file, prints the engine's JSON (null for absent results)", () => {
    const file = join(dir, "analysis.json");
    writeFileSync(file, JSON.stringify([calculatorRequest(), null]));
    const r = run(["CalculatorInterface.get_damage_analysis", file]);
    expect(r.stderr).toBe("");
    expect(r.status).toBe(0);
    const printed = JSON.parse(r.stdout);
    expect(printed.spread).toBeNull();
    expect(printed).toEqual(asEngineJson(engine.CalculatorInterface.get_damage_analysis(calculatorRequest(), null)));
  }, SLOW);

  it.each([[[] as string[]], [["-"]]])("reads stdin (arguments %j)", (extra) => {
    const { character, weapon, buffs, artifacts } = calculatorRequest();
    const r = run(["CommonInterface.get_attribute", ...extra], JSON.stringify([{ character, weapon, buffs, artifacts }]));
    expect(r.status).toBe(0);
    expect(JSON.parse(r.stdout)).toEqual(engine.CommonInterface.get_attribute({ character, weapon, buffs, artifacts }));
  }, SLOW);

  it.each([
    ["an engine failure", ["CalculatorInterface.get_damage_analysis"], "[{}]", 1, "missing field `character`\n"],
    ["an unreadable file", ["CommonInterface.get_attribute", "/nonexistent/args.json"], "", 1,
      "cannot read /nonexistent/args.json\n"],
    ["no operation", [], "", 2, "usage: node run.mjs <Interface>.<operation> [FILE]\n"],
  ])("%s: the message on stderr, nothing on stdout", (_name, args, stdin, status, stderr) => {
    const r = run(args, stdin);
    expect(r.status).toBe(status);
    expect(r.stdout).toBe("");
    expect(r.stderr).toBe(stderr);
  }, SLOW);
});
