import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import type { ArtifactInput, ArtifactRecord } from "../../../data/artifact/record";
import { SET_KEYS, SET_TABLE, setSlots } from "../../../data/artifact/setTable";
import { SLOTS } from "../../../data/artifact/slots";
import { STATS, STAT_KEYS, SUB_STAT_KEYS, rollTiers } from "../../../data/artifact/stats";
import { IMPORT_DIR_ID, type KumiDir, type KumiItem } from "../../../data/kumi/kumiStore";
import { artifactFileText, goodFileText, importArtifactFile, readAndImport } from "../../../data/transfer/artifactFile";
import {
  GOOD_TABLE, goodToBatch, goodToBatchInSlices, isPercentKey, mainStatValue, recordToGood, type GoodArtifact,
} from "../../../data/transfer/goodFormat";
import { artifact, collection } from "../helpers/artifacts";
import { recordNotifications } from "../helpers/recordingNotifier";
import { stores } from "../helpers/stores";

const FIXTURE = fileURLToPath(new URL("../../../../tests/fixtures/good_scan.json", import.meta.url));
const fixtureText = () => readFileSync(FIXTURE, "utf8");
const NEWCOMER_SETS = [
  "ADayCarvedFromRisingWinds", "AubadeOfMorningstarAndMoon", "CelestialGift", "DisenchantmentInDeepShadow",
  "NightOfTheSkysUnveiling", "SilkenMoonsSerenade",
];

const file = (text: string) => ({ text: async () => text });
const options = { deleteUnseen: false, backupImportFolder: false };
const goodOf = (...artifacts: unknown[]) => ({ format: "GOOD", version: 2, source: "test", artifacts });
const good = (over: Partial<GoodArtifact> = {}): GoodArtifact => ({
  setKey: "CrimsonWitchOfFlames", slotKey: "flower", level: 20, rarity: 5, mainStatKey: "hp", location: "", lock: false,
  substats: [{ key: "critRate_", value: 3.9 }], ...over,
});
const only = (g: unknown) => {
  const { batch } = goodToBatch(goodOf(g));
  return Object.values(batch).flat()[0]!;
};

/** The set's English name as the format writes it: words capitalised, apostrophes and spaces dropped. */
const pascal = (name: string) =>
  name.replace(/['\u2019]/g, "").split(/[^A-Za-z0-9]+/).filter(Boolean).map((w) => w[0]!.toUpperCase() + w.slice(1)).join("");

/** JSON with object keys sorted, so that field order does not matter. */
const canonical = (v: unknown): string =>
  JSON.stringify(v, (_k, x: unknown) =>
    x && typeof x === "object" && !Array.isArray(x) ? Object.fromEntries(Object.entries(x).sort(([a], [b]) => a.localeCompare(b))) : x,
  );

/** The collection's records without identity, in a stable order, for comparing two accounts. */
const content = (s: ReturnType<typeof stores>) =>
  s.artifacts.allRecords().map(({ id: _i, contentHash: _h, ...rest }) => canonical(rest)).sort();

function wearers(s: ReturnType<typeof stores>): Record<string, (number | null)[]> {
  const dir = s.kumi.itemById(IMPORT_DIR_ID) as KumiDir;
  return Object.fromEntries(dir.children.map((c) => s.kumi.itemById(c) as KumiItem).map((k) => [k.title, k.artifactIds ?? []]));
}

describe("the scanners' format: keys and units", () => {
  const statRows = GOOD_TABLE.stats;

  it("maps all 19 stat keys one to one, percentages exactly on the keys ending in _", () => {
    expect(statRows.map((r) => r.program).sort()).toEqual([...STAT_KEYS].sort());
    expect(new Set(statRows.map((r) => r.good)).size).toBe(19);
    for (const r of statRows) expect(isPercentKey(r.good), r.good).toBe(STATS.get(r.program as never)!.percentage);
  });

  it.each(GOOD_TABLE.stats.filter((r) => r.good !== "def").map((r) => [r.good, r.program] as const))(
    "main stat %s reads as %s at the full-level values of both rarities",
    (goodKey, program) => {
      const slot = SLOTS.find((s) => s.mainStats.includes(program as never))!;
      const slotKey = GOOD_TABLE.slots.find((s) => s.program === slot.key)!.good;
      const five = only(good({ slotKey, mainStatKey: goodKey, substats: [] }));
      expect(five.mainTag).toEqual({ name: program, value: STATS.get(program as never)!.mainMax5 });
      const four = only(good({ slotKey, mainStatKey: goodKey, rarity: 4, level: 16, substats: [] }));
      expect(four.mainTag).toEqual({ name: program, value: STATS.get(program as never)!.mainMax4 });
      expect(recordToGood({ ...four, id: 1, contentHash: "", omit: false } as ArtifactRecord, "").mainStatKey).toBe(goodKey);
    },
  );

  it.each(SUB_STAT_KEYS.map((k) => [k] as const))("sub stat %s: every roll of both rarities survives the trip", (program) => {
    const goodKey = statRows.find((r) => r.program === program)!.good;
    for (const star of [4, 5]) {
      for (const roll of rollTiers(program, star)) {
        const scale = STATS.get(program)!.percentage ? 100 : 1;
        // A goblet of the rarity at level 0: one roll of any sub stat is a piece the game gives.
        const read = only(good({ slotKey: "goblet", mainStatKey: "pyro_dmg_", rarity: star, level: 0, substats: [{ key: goodKey, value: roll * scale }] })) as ArtifactInput;
        expect(read.normalTags).toEqual([{ name: program, value: roll }]);
        expect(recordToGood(read, "").substats).toEqual([{ key: goodKey, value: roll * scale }].map((s) => ({ ...s, value: Math.round(s.value * 1e4) / 1e4 })));
      }
    }
  });

  it.each(SLOTS.map((s) => [s.key, s.mainStats[0]!] as const))("slot %s goes there and back", (slot, main) => {
    const row = GOOD_TABLE.slots.find((s) => s.program === slot)!;
    const mainKey = statRows.find((r) => r.program === main)!.good;
    const read = only(good({ slotKey: row.good, mainStatKey: mainKey, substats: [{ key: mainKey === "critRate_" ? "atk" : "critRate_", value: mainKey === "critRate_" ? 16 : 3.9 }] }));
    expect(read.position).toBe(slot);
    expect(recordToGood(read, "").slotKey).toBe(row.good);
  });

  it("knows every set of the catalogue by its English name, and every piece round-trips", () => {
    expect(GOOD_TABLE.sets.map((s) => s.program).sort()).toEqual([...SET_KEYS].sort());
    for (const key of SET_KEYS) {
      const row = GOOD_TABLE.sets.find((s) => s.program === key)!;
      expect(row.good, key).toBe(pascal(SET_TABLE[key]!.name.en));
      expect(row.engine, key).toBe(SET_TABLE[key]!.name2);
      const star = SET_TABLE[key]!.maxStar;
      for (const slot of setSlots(key)) {
        const s = SLOTS.find((x) => x.key === slot)!;
        const mainKey = statRows.find((r) => r.program === s.mainStats[0])!.good;
        const slotKey = GOOD_TABLE.slots.find((x) => x.program === slot)!.good;
        const read = only(good({ setKey: row.good, slotKey, mainStatKey: mainKey, rarity: star, level: 0, substats: [] }));
        expect(read).toMatchObject({ setName: key, position: slot, star });
        expect(recordToGood(read, "")).toMatchObject({ setKey: row.good, slotKey, rarity: star });
      }
    }
  });

  it("has main-stat values that grow with the level, from the first level to the full one", () => {
    for (const star of [3, 4, 5]) {
      const top = star * 4;
      for (const r of statRows.filter((x) => x.good !== "def")) {
        const values = Array.from({ length: top + 1 }, (_, l) => mainStatValue(r.good, star, l)!);
        expect(values.every((v) => v > 0), `${r.good} ${star}`).toBe(true);
        for (let l = 1; l <= top; l++) expect(values[l]!, `${r.good} ${star}★ +${l}`).toBeGreaterThanOrEqual(values[l - 1]!);
        expect(values[top]! / values[0]!).toBeGreaterThan(4);
      }
      expect(mainStatValue("hp", star, top + 1)).toBeUndefined();
    }
    expect(mainStatValue("hp", 2, 0)).toBeUndefined();
  });
});

describe("importing a scan in the format", () => {
  it("brings the hand-written scan in with its values, wearers and locks; leaves out what it cannot hold", async () => {
    const rec = recordNotifications();
    const d = stores();
    const outcome = await readAndImport(d, file(fixtureText()), options);
    expect(outcome.kind).toBe("imported");
    if (outcome.kind !== "imported") return;
    expect(outcome.format).toBe("good");
    expect(outcome.result).toMatchObject({ add: 54, skip: 0, upgrade: 0, remove: 0 });
    expect(outcome.skipped).toEqual(
      expect.arrayContaining([
        { reason: "unknownSet", key: "NotYetReleasedSet", count: 2 },
        { reason: "rarity", key: "2", count: 1 },
        { reason: "rarity", key: "1", count: 1 },
      ]),
    );
    expect(outcome.skipped).toHaveLength(3);
    expect(d.artifacts.artifactsCount.value).toBe(54);
    // The sets the game added after the first catalogue come in under their own keys.
    const newcomers = d.artifacts.allRecords().filter((a) => NEWCOMER_SETS.includes(a.setName)).map((a) => `${a.setName} ${a.position}`);
    expect(newcomers.sort()).toEqual([
      "ADayCarvedFromRisingWinds feather", "AubadeOfMorningstarAndMoon sand", "CelestialGift cup",
      "DisenchantmentInDeepShadow head", "NightOfTheSkysUnveiling flower", "NightOfTheSkysUnveiling head",
      "SilkenMoonsSerenade flower",
    ]);

    const flower = d.artifacts.artifactsByPosition.value.flower.find((a) => a.equip === "HuTao")!;
    expect(flower).toMatchObject({
      setName: "crimsonWitch", position: "flower", level: 20, star: 5, omit: false, lock: true,
      mainTag: { name: "lifeStatic", value: 4780 },
      normalTags: [
        { name: "critical", value: 0.105 }, { name: "criticalDamage", value: 0.218 },
        { name: "attackStatic", value: 18 }, { name: "elementalMastery", value: 23 },
      ],
    });
    // Fields of the format that the record has no use for stay out of it.
    expect(flower).not.toHaveProperty("totalRolls");
    const circlet = d.artifacts.artifactsByPosition.value.head.find((a) => a.equip === "Xingqiu")!;
    expect(circlet).toMatchObject({ level: 18, mainTag: { name: "critical", value: mainStatValue("critRate_", 5, 18) } });
    expect(circlet.mainTag.value).toBeCloseTo(0.285, 6);
    const sands = d.artifacts.artifactsByPosition.value.sand.find((a) => a.setName === "wandererTroupe")!;
    expect(sands.normalTags.map((t) => t.name)).toEqual(["critical", "attackStatic", "lifeStatic"]);
    expect(sands.mainTag).toEqual({ name: "recharge", value: 0.166 });

    const byWearer = wearers(d);
    // Wearers come in the merge's order (flowers first), one combination each.
    expect(Object.keys(byWearer).sort()).toEqual(["Bennett", "Eula", "HuTao", "KamisatoAyaka", "Kazuha", "Kokomi", "Lauma", "Nahida", "Neuvillette", "RaidenShogun", "Xingqiu", "Zhongli"]);
    expect(byWearer.HuTao!.every((id) => id !== null && d.artifacts.getArtifact(id)!.equip === "HuTao")).toBe(true);
    expect(byWearer.Zhongli!.filter((id) => id !== null)).toHaveLength(3);
    expect(rec.errors).toEqual([]);
  });

  it("reads a large scan in slices with pauses between them, to the same result as in one go", async () => {
    const scan = JSON.parse(fixtureText());
    const big = { ...scan, artifacts: Array.from({ length: 600 }, (_, i) => scan.artifacts[i % scan.artifacts.length]) };
    let clock = 0;
    let pauses = 0;
    // Every reading of the clock is one unit later: a slice of 20 units holds about ten artifacts.
    const pace = { sliceMs: 20, now: () => clock++, pause: async () => void pauses++ };
    expect(await goodToBatchInSlices(big, pace)).toEqual(goodToBatch(big));
    expect(pauses).toBeGreaterThan(20);
    await expect(goodToBatchInSlices({ ...big, artifacts: [...big.artifacts, { ...scan.artifacts[0], level: 99 }] }, pace)).rejects.toThrow(
      "artifacts[600]: level 99 is not an integer from 0 to 20",
    );
  });

  it("reads version 1 alike, and a second import of the same scan adds nothing", async () => {
    const d = stores();
    const v1 = JSON.stringify({ ...JSON.parse(fixtureText()), version: 1 });
    expect(await importArtifactFile(d, file(v1), options)).toMatchObject({ add: 54 });
    expect(await importArtifactFile(d, file(fixtureText()), { ...options, deleteUnseen: true })).toMatchObject({ add: 0, skip: 54, remove: 0 });
  });

  it("upgrades an artifact whose scan is at a higher level, keeping its id", async () => {
    const d = stores();
    await importArtifactFile(d, file(JSON.stringify(goodOf(good({ level: 16, substats: [{ key: "critRate_", value: 3.9 }] })))), options);
    const [before] = d.artifacts.allRecords();
    const result = await importArtifactFile(d, file(JSON.stringify(goodOf(good({ level: 20, substats: [{ key: "critRate_", value: 7.8 }] })))), options);
    expect(result).toMatchObject({ upgrade: 1, add: 0 });
    expect(d.artifacts.getArtifact(before!.id)).toMatchObject({ level: 20, mainTag: { value: 4780 }, normalTags: [{ name: "critical", value: 0.078 }] });
  });
});

describe("exporting in the format", () => {
  it("writes version 2 from Zelo with every artifact and its wearer, and the file brings the same collection back", async () => {
    const first = stores();
    await importArtifactFile(first, file(fixtureText()), options);
    const exported = JSON.parse(goodFileText(first));
    expect(exported).toMatchObject({ format: "GOOD", version: 2, source: "Zelo" });
    expect(exported.artifacts).toHaveLength(54);
    const original = JSON.parse(fixtureText()).artifacts as GoodArtifact[];
    const hutaoGoblet = exported.artifacts.find((a: GoodArtifact) => a.location === "HuTao" && a.slotKey === "goblet");
    expect(hutaoGoblet).toEqual({
      setKey: "CrimsonWitchOfFlames", slotKey: "goblet", level: 20, rarity: 5, mainStatKey: "pyro_dmg_",
      location: "HuTao", lock: true, substats: original[3]!.substats,
    });

    const second = stores();
    await importArtifactFile(second, file(JSON.stringify(exported)), options);
    expect(content(second)).toEqual(content(first));
    expect(Object.keys(wearers(second))).toEqual(Object.keys(wearers(first)));
    expect(goodFileText(second)).toBe(goodFileText(first));
  });

  it("carries a varied collection of every set and slot through the format unchanged", async () => {
    // Main values follow from rarity and level in the format, so the collection has consistent ones.
    const source = stores();
    for (const a of collection(400, 7)) {
      const goodMain = GOOD_TABLE.stats.find((r) => r.program === a.mainTag.name)!.good;
      source.artifacts.addArtifact({ ...a, omit: false, mainTag: { name: a.mainTag.name, value: mainStatValue(goodMain, a.star, a.level)! } }, false);
    }
    const target = stores();
    expect(await importArtifactFile(target, file(goodFileText(source)), options)).toMatchObject({ add: 400 });
    const plain = (s: ReturnType<typeof stores>) =>
      s.artifacts.allRecords().map(({ id: _i, lock: _l, scannerNote: _n, ...rest }) => canonical(rest)).sort();
    expect(plain(target)).toEqual(plain(source));
  }, 60_000);

  it("takes the wearer from the import folder before the wearer an artifact was imported with", () => {
    const d = stores();
    const id = d.artifacts.addArtifact(artifact({ equip: "Bennett" }), false);
    d.artifacts.addArtifact(artifact({ equip: "Xiangling", level: 4 }), false);
    d.kumi.addKumi(IMPORT_DIR_ID, "HuTao", [id, null, null, null, null]);
    const locations = JSON.parse(goodFileText(d)).artifacts.map((a: GoodArtifact) => a.location);
    expect(locations).toEqual(["HuTao", "Xiangling"]);
  });
});

describe("refused files", () => {
  // The same cases hold the command line's conversion to the same words.
  const refusals = JSON.parse(readFileSync(fileURLToPath(new URL("../../../../tests/fixtures/good_refusals.json", import.meta.url)), "utf8")) as {
    fine: GoodArtifact[];
    cases: { what: string; file?: unknown; artifact?: Record<string, unknown>; reason: string }[];
  };
  const cases = refusals.cases.map((c) => [c.what, c.file ?? goodOf(...refusals.fine, { ...refusals.fine[0], ...c.artifact }), c.reason] as const);

  it.each(cases)("%s: names the first bad entry and changes nothing", async (_what, value, reason) => {
    const rec = recordNotifications();
    const d = stores();
    await importArtifactFile(d, file(fixtureText()), options);
    const before = artifactFileText(d.artifacts);
    const kumiBefore = JSON.stringify(d.kumi.savedForm());
    expect(await importArtifactFile(d, file(JSON.stringify(value)), { deleteUnseen: true, backupImportFolder: false })).toBeNull();
    expect(rec.errors).toEqual([`Wrong format: ${reason}`]);
    expect(artifactFileText(d.artifacts)).toBe(before);
    expect(JSON.stringify(d.kumi.savedForm())).toBe(kumiBefore);
  });

  // JSON.parse keeps the last of two equal keys; the command line refuses the file ("duplicate field `level`").
  const bare = '{"setKey":"GladiatorsFinale","slotKey":"flower","rarity":5,"mainStatKey":"hp"';
  const piece = `${bare},"substats":[{"key":"critRate_","value":3.9}]`;
  const scan = (artifacts: string) => `{"format":"GOOD","version":2,"source":"x","artifacts":[${piece},"level":20},${artifacts}]}`;
  it.each([
    ["at the top", '{"format":"GOOD","version":2,"version":1,"source":"x","artifacts":[]}', "version is given twice"],
    ["in a piece", scan(`${piece},"level":20,"level":4}`), "artifacts[1]: level is given twice"],
    ["in a sub stat", scan(`${bare},"level":20,"substats":[{"key":"atk_","value":5.8},{"key":"atk","value":14,"key":"def"}]}`), "artifacts[1].substats[1]: key is given twice"],
    ["written with an escape", scan(`${piece},"level":20,"lock":true,"\\u006cock":false}`), "artifacts[1]: lock is given twice"],
    ["in an own file", '{"flower":[],"flower":[]}', "flower is given twice"],
  ])("a key given twice %s is refused by name", async (_where, text, reason) => {
    const rec = recordNotifications();
    const d = stores();
    expect(await importArtifactFile(d, file(text), options)).toBeNull();
    expect(rec.errors).toEqual([`Wrong format: ${reason}`]);
    expect(d.artifacts.artifactsCount.value).toBe(0);
  });

  it("takes equal keys in different objects, and a value or escaped text that looks like a key", async () => {
    recordNotifications();
    const d = stores();
    const text = scan(`${piece.replace('"source"', '"x"')},"level":16,"location":"level\\":","lock":false}`);
    expect(await importArtifactFile(d, file(text), options)).toMatchObject({ add: 2 });
  });

  it("accepts the fine artifacts of those cases alone", () => {
    expect(Object.values(goodToBatch(goodOf(...refusals.fine)).batch).flat()).toHaveLength(3);
  });
});
