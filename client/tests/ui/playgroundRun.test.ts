// The playground's run: the set-up as the formula run's records, the lines a
// result appends, and the whole run against the real engine module.
import { beforeAll, describe, expect, it } from "vitest";
import type { ArtifactRecord } from "../../data/artifact/record";
import type { ZeloEngine } from "../../data/engine/api";
import { tableOnlyCatalogue } from "../../data/preset/catalogue";
import { defaultSetEffectConfig } from "../../data/preset/setEffectConfig";
import type { BuffState } from "../../ui/components/setup/records";
import { buildRunRequest, completedSetParams, outputLines, runProgram, type PlaygroundSetup } from "../../ui/pages/playground/run";
import { DEFAULT_PROGRAM } from "../../ui/pages/playground/zeloLanguage";
import { artifact } from "../data/helpers/artifacts";
import { nodeEngine, SLOW } from "../engine/engine";

const DEFAULTS = defaultSetEffectConfig(tableOnlyCatalogue());

function setup(overrides: Partial<PlaygroundSetup> = {}): PlaygroundSetup {
  return {
    character: { name: "Amber", level: "90", skill1: 8, skill2: 8, skill3: 8, constellation: 0, params: "NoConfig" },
    weapon: { name: "PolarStar", level: "90", refine: 1, params: { PolarStar: { stack: 1 } } },
    buffs: [],
    artifactIds: [-1, -1, -1, -1, -1],
    ...overrides,
  };
}

/** A stored record: the test helper's content with an identity and the exclusion flag. */
function stored(id: number, fields: Partial<ArtifactRecord> = {}): ArtifactRecord {
  return { ...artifact(), id, omit: false, contentHash: `h${id}`, ...fields } as ArtifactRecord;
}

function lookupOf(records: ArtifactRecord[]) {
  const byId = new Map(records.map((r) => [r.id, r]));
  return (id: number) => byId.get(id);
}

const atkBuff = (id: number, value: number, lock: boolean): BuffState => ({
  id,
  name: "ATKFixed",
  config: { ATKFixed: { value } },
  lock,
});

describe("the run request", () => {
  it("default set-up: talents sent minus one, level values split, no buffs or artifacts, every set at its defaults, no enemy", () => {
    const request = buildRunRequest(
      setup({ character: { ...setup().character, level: "80+", skill1: 1, skill2: 10, skill3: 15, constellation: 6 } }),
      lookupOf([]),
      DEFAULTS,
    );
    expect(request).toEqual({
      input: {
        character: { name: "Amber", level: 80, ascend: true, constellation: 6, skill1: 0, skill2: 9, skill3: 14, params: "NoConfig" },
        weapon: { name: "PolarStar", level: 90, ascend: false, refine: 1, params: { PolarStar: { stack: 1 } } },
        buffs: [],
        artifact_config: DEFAULTS,
        enemy: null,
      },
      artifacts: [],
    });
    // The formula run needs every set's record present.
    expect(Object.keys(request.input.artifact_config!)).toHaveLength(41);
  });

  it("sends the switched-on buffs only, in list order", () => {
    const buffs = [atkBuff(1, 10, false), atkBuff(2, 20, true), atkBuff(3, 30, false), atkBuff(4, 40, true)];
    const sent = buildRunRequest(setup({ buffs }), lookupOf([]), DEFAULTS).input.buffs;
    expect(sent).toEqual([
      { name: "ATKFixed", config: { ATKFixed: { value: 10 } } },
      { name: "ATKFixed", config: { ATKFixed: { value: 30 } } },
    ]);
  });

  it("sends the chosen artifacts that are not excluded, in slot order; empty slots and vanished ids send nothing", () => {
    const records = [
      stored(11, { position: "flower" }),
      stored(12, { position: "feather", mainTag: { name: "attackStatic", value: 311 }, omit: true }),
      stored(14, { position: "cup", mainTag: { name: "fireBonus", value: 0.466 } }),
      stored(15, { position: "head", mainTag: { name: "critical", value: 0.311 } }),
    ];
    // The sand slot is empty; the feather is excluded.
    const ids = [11, 12, -1, 14, 15];
    const sent = buildRunRequest(setup({ artifactIds: ids }), lookupOf(records), DEFAULTS).artifacts;
    expect(sent.map((a) => [a.id, a.slot, a.main_stat])).toEqual([
      [11, "Flower", ["HPFixed", 4780]],
      [14, "Goblet", ["PyroBonus", 0.466]],
      [15, "Head", ["CriticalRate", 0.311]],
    ]);
    const gone = buildRunRequest(setup({ artifactIds: [11, 99, -1, -1, -1] }), lookupOf(records), DEFAULTS).artifacts;
    expect(gone.map((a) => a.id)).toEqual([11]);
  });

  it.each([
    ["four pieces of a set with 4-piece options", [false, false, false, false], { config_crimson_witch_of_flames: { level: 0 } }],
    ["three pieces", [false, false, false], {}],
    ["four pieces, one of them excluded", [false, false, false, true], {}],
  ])("set-effect options of the completed set: %s", (_, omits, expected) => {
    const chosen = omits.map((omit, i) => stored(i + 1, { setName: "crimsonWitch", omit }));
    expect(completedSetParams(chosen)).toEqual(expected);
  });
});

describe("output lines", () => {
  it.each([
    ["output split at every line break, the last piece empty", { is_error: false, error_msg: "", output: "ZELO: 1\nZELO: true\n" }, ["[success]", "ZELO: 1", "ZELO: true", ""]],
    ["nothing printed", { is_error: false, error_msg: "", output: "" }, ["[success]", ""]],
    ["an error", { is_error: true, error_msg: "at 0:0: cannot parse source", output: "" }, ["[error]", "at 0:0: cannot parse source"]],
    ["an error of two lines, output ignored", { is_error: true, error_msg: "first\nsecond", output: "ZELO: 1\n" }, ["[error]", "first", "second"]],
  ])("%s", (_, result, lines) => {
    expect(outputLines(result)).toEqual(lines);
  });
});

describe("running on the engine", () => {
  let engine: ZeloEngine;
  beforeAll(async () => {
    engine = await nodeEngine();
  }, SLOW);
  const onEngine = () => Promise.resolve(engine);

  function run(source: string, s: PlaygroundSetup = setup(), records: ArtifactRecord[] = []) {
    return runProgram(onEngine, source, buildRunRequest(s, lookupOf(records), DEFAULTS));
  }

  function printedNumber(lines: string[]): number {
    expect(lines[0]).toBe("[success]");
    const m = /^ZELO: (-?[\d.]+)$/.exec(lines[1]!);
    expect(m, `printed line ${lines[1]}`).not.toBeNull();
    return Number(m![1]);
  }

  it("the default program for the default set-up prints overload × 10 + electro-charged × 8", async () => {
    const lines = await run(DEFAULT_PROGRAM);
    expect(lines).toHaveLength(3);
    expect(lines[2]).toBe("");
    const parts = await run("dmg a = Amber.transformative\nprint(a.overload)\nprint(a.electro_charged)");
    const overload = printedNumber(parts);
    const charged = printedNumber(["[success]", parts[2]!]);
    expect(overload).toBeGreaterThan(0);
    expect(printedNumber(lines)).toBeCloseTo(overload * 10 + charged * 8, 6);
  });

  // Positions count from the trimmed text: leading blank lines do not move them.
  it.each([
    ["an empty editor", "", "at 1:1: cannot parse source"],
    ["only blanks", "  \n\t \n", "at 1:1: cannot parse source"],
    ["a compile error after blank lines", "\n\n  x = 1 / 0  \n", "at 1:9: divide by zero"],
    ["a run-time error after a print: the error only", "print(1)\nz = 0\ny = 1 / z", "Runtime Error: div by zero, DivByZero"],
  ])("%s gives [error] and the message", async (_, source, message) => {
    expect(await run(source)).toEqual(["[error]", message]);
  });

  it("switched-off buffs and excluded artifacts do not reach the character", async () => {
    const program = "prop a = Amber.atk\nprint(a)";
    const base = printedNumber(await run(program));
    const withBuffs = setup({ buffs: [atkBuff(1, 100, false), atkBuff(2, 1000, true)] });
    expect(printedNumber(await run(program, withBuffs))).toBeCloseTo(base + 100, 6);

    const feather = (omit: boolean) => stored(7, { position: "feather", mainTag: { name: "attackStatic", value: 311 }, normalTags: [], omit });
    const withFeather = setup({ artifactIds: [-1, 7, -1, -1, -1] });
    expect(printedNumber(await run(program, withFeather, [feather(false)]))).toBeCloseTo(base + 311, 6);
    expect(printedNumber(await run(program, withFeather, [feather(true)]))).toBeCloseTo(base, 6);
  });

  it("a record the engine cannot read rejects the run", async () => {
    const s = setup({ character: { ...setup().character, name: "NoSuchCharacter" } });
    await expect(run(DEFAULT_PROGRAM, s)).rejects.toThrow(/NoSuchCharacter|unknown variant/);
  });
});
