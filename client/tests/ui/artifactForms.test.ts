import { describe, expect, it } from "vitest";
import type { ArtifactRecord } from "../../data/artifact/record";
import { fullHash } from "../../data/artifact/hash";
import {
  chooseMainStat,
  chooseSet,
  chooseSlot,
  chooseStar,
  chooseSubStat,
  newAddForm,
  randomizeSubStats,
  recordFromAddForm,
  removeSubStat,
} from "../../ui/pages/artifacts/addForm";
import {
  clearSubRow,
  editChooseLevel,
  editChooseMain,
  editChooseSet,
  editChooseSlot,
  editChooseStar,
  editFields,
  editFormFrom,
} from "../../ui/pages/artifacts/editForm";
import { filterArtifacts } from "../../ui/pages/artifacts/slotFilter";
import { parseStatValue } from "../../ui/pages/artifacts/statRows";

function artifact(over: Partial<ArtifactRecord> = {}): ArtifactRecord {
  const a = {
    setName: "gladiatorFinale",
    position: "flower",
    mainTag: { name: "lifeStatic", value: 4780 },
    normalTags: [{ name: "critical", value: 0.039 }],
    level: 20,
    star: 5,
    omit: false,
    id: 1,
    contentHash: "",
    ...over,
  } as ArtifactRecord;
  a.contentHash = fullHash(a);
  return a;
}

describe("slot list filter", () => {
  const list = [
    artifact({ id: 1, level: 16 }),
    artifact({ id: 2, level: 15 }),
    artifact({ id: 3, level: 20, setName: "crimsonWitch" }),
    artifact({ id: 4, level: 0, mainTag: { name: "critical", value: 0.311 }, position: "head" }),
  ];
  it.each([
    [{ sets: [], mainStats: [], onlyLevel16: true }, [1, 3]],
    [{ sets: [], mainStats: [], onlyLevel16: false }, [1, 2, 3, 4]],
    [{ sets: ["crimsonWitch"], mainStats: [], onlyLevel16: false }, [3]],
    [{ sets: [], mainStats: ["critical"], onlyLevel16: false }, [4]],
    [{ sets: ["gladiatorFinale"], mainStats: ["lifeStatic"], onlyLevel16: true }, [1]],
  ])("%j keeps %j in store order", (f, ids) => {
    expect(filterArtifacts(list, f).map((a) => a.id)).toEqual(ids);
  });
});

describe("typed stat values", () => {
  it.each([
    ["critical", "31.1", 0.311],
    ["critical", " 3.9 ", 0.039],
    ["lifeStatic", "4780", 4780],
    ["lifeStatic", "", null],
    ["lifeStatic", "abc", null],
    ["critical", "Infinity", null],
  ])("%s %j is %s", (name, text, value) => {
    expect(parseStatValue(name, text)).toBe(value);
  });
});

describe("add dialog", () => {
  it("starts on archaicPetra, flower, HP 4780", () => {
    expect(newAddForm()).toMatchObject({ setName: "archaicPetra", position: "flower", mainName: "lifeStatic", mainValue: "4780" });
  });

  it("a set sets the rarity to its highest and the level to four times it", () => {
    const f = newAddForm();
    chooseSet(f, "berserker");
    expect([f.star, f.level]).toEqual([4, 16]);
    chooseSet(f, "adventurer");
    expect([f.star, f.level]).toEqual([3, 12]);
  });

  it("a set without the chosen slot switches to its first slot and a main stat allowed there", () => {
    const f = newAddForm();
    chooseSet(f, "prayersForDestiny");
    expect(f.position).toBe("head");
    expect(f.mainName).toBe("critical");
    expect(f.mainValue).toBe("31.1");
  });

  it("a rarity outside the set's range is ignored", () => {
    const f = newAddForm();
    chooseSet(f, "berserker");
    chooseStar(f, 5);
    expect([f.star, f.level]).toEqual([4, 16]);
    chooseStar(f, 3);
    expect([f.star, f.level]).toEqual([3, 12]);
  });

  it("a main stat takes its 5-star maximum; a slot change keeps an allowed one", () => {
    const f = newAddForm();
    chooseSlot(f, "cup");
    expect([f.mainName, f.mainValue]).toEqual(["thunderBonus", "46.6"]);
    chooseMainStat(f, "elementalMastery");
    expect(f.mainValue).toBe("187");
    chooseSlot(f, "sand");
    expect(f.mainName).toBe("elementalMastery");
  });

  it("sub-stat rows: a stat in an empty row starts at 0, deleting removes the entry", () => {
    const f = newAddForm();
    chooseSubStat(f, 0, "critical");
    chooseSubStat(f, 1, "recharge");
    expect(f.subs).toEqual([{ name: "critical", value: "0" }, { name: "recharge", value: "0" }]);
    chooseSubStat(f, 0, "criticalDamage");
    expect(f.subs[0]!.name).toBe("criticalDamage");
    removeSubStat(f, 0);
    expect(f.subs).toEqual([{ name: "recharge", value: "0" }]);
  });

  it("builds the record: percentages divided by 100, a main value that is no number is 0, empty, 0 and broken rows dropped", () => {
    const f = newAddForm();
    chooseSlot(f, "head");
    f.mainValue = "abc";
    f.subs = [
      { name: "criticalDamage", value: "7.8" },
      { name: "recharge", value: "" },
      { name: "attackStatic", value: "0" },
      { name: "elementalMastery", value: "x" },
    ];
    expect(recordFromAddForm(f)).toMatchObject({
      setName: "archaicPetra",
      position: "head",
      mainTag: { name: "critical", value: 0 },
      normalTags: [{ name: "criticalDamage", value: 0.078 }],
      star: 5,
      level: 20,
    });
  });

  it("random sub stats never repeat the main stat and are shown in display form", () => {
    let seed = 7;
    const random = () => ((seed = (seed * 16807) % 2147483647) - 1) / 2147483646;
    for (let i = 0; i < 50; i++) {
      const f = newAddForm();
      chooseSlot(f, "head");
      randomizeSubStats(f, random);
      expect(f.subs.length).toBe(4);
      expect(f.subs.some((s) => s.name === "critical")).toBe(false);
      for (const s of f.subs) expect(s.value).toMatch(/^\d+(\.\d)?$/);
    }
  });
});

describe("edit drawer", () => {
  it("shows percentages × 100 with one decimal and four rows", () => {
    const f = editFormFrom(artifact({ position: "head", mainTag: { name: "critical", value: 0.311 } }));
    expect(f.mainValue).toBe("31.1");
    expect(f.subs).toEqual([
      { name: "critical", value: "3.9" },
      { name: "", value: "" },
      { name: "", value: "" },
      { name: "", value: "" },
    ]);
  });

  it("builds the fields: rows without stat, value or a number are dropped", () => {
    const f = editFormFrom(artifact());
    f.subs[1] = { name: "recharge", value: "5.2" };
    f.subs[2] = { name: "attackStatic", value: "" };
    f.subs[3] = { name: "elementalMastery", value: "many" };
    clearSubRow(f, 0);
    const r = editFields(f);
    expect(r).toEqual({
      ok: true,
      fields: {
        setName: "gladiatorFinale",
        star: 5,
        level: 20,
        position: "flower",
        mainTag: { name: "lifeStatic", value: 4780 },
        normalTags: [{ name: "recharge", value: 0.052 }],
      },
    });
  });

  it.each([[""], ["n/a"]])("refuses the main value %j instead of storing a record without a main stat", (text) => {
    const f = editFormFrom(artifact());
    f.mainValue = text;
    expect(editFields(f)).toEqual({ ok: false, reason: "mainValue" });
  });

  it("a set without the slot switches to its first slot; a slot where the main stat is not allowed takes the first one at its maximum", () => {
    const f = editFormFrom(artifact());
    editChooseSet(f, "prayersToSpringtime");
    expect([f.position, f.mainName, f.mainValue]).toEqual(["head", "critical", "31.1"]);
    editChooseSlot(f, "sand");
    expect([f.mainName, f.mainValue]).toEqual(["attackPercentage", "46.6"]);
  });

  it("recomputes the main stat for the level, rarity and stat chosen", () => {
    const f = editFormFrom(artifact());
    expect([f.level, f.mainValue]).toEqual([20, "4780"]);
    editChooseLevel(f, 0);
    expect(f.mainValue).toBe("717");
    editChooseStar(f, 4);
    editChooseLevel(f, 16);
    expect(f.mainValue).toBe("3571");
    // Five stars at level 8, as a crit-rate circlet.
    editChooseStar(f, 5);
    editChooseSlot(f, "head");
    editChooseLevel(f, 8);
    editChooseMain(f, "critical");
    expect([f.mainName, f.mainValue]).toEqual(["critical", "15.3"]);
    // A rarity the game gives no main-stat values keeps what was typed.
    f.mainValue = "12";
    editChooseStar(f, 2);
    expect([f.level, f.mainValue]).toEqual([8, "12"]);
  });
});
