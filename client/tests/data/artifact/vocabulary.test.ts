import { describe, expect, it } from "vitest";
import { compareArtifacts, rollCountRange, statDisplayName, statLabelWithValue } from "../../../data/artifact/display";
import { setFromEngine, setToEngine } from "../../../data/artifact/setNames";
import { SET_KEYS, SET_TABLE, setPicture, setSlots, slotPicture } from "../../../data/artifact/setTable";
import { SLOTS, slotIndex } from "../../../data/artifact/slots";
import { STATS } from "../../../data/artifact/stats";
import { configureSettings } from "../../../data/settings";
import { artifact } from "../helpers/artifacts";

describe("stat display", () => {
  it.each([
    ["critical", 0.311, "Crit Rate+31.1%"],
    ["lifeStatic", 4780, "HP+4780"],
    ["attackPercentage", 0.466, "ATK+46.6%"],
    ["defendPercentage", 0.058, "DEF+5.8%"],
    ["lifePercentage", 0.0466, "HP+4.7%"],
    ["elementalMastery", 187, "Elemental Mastery+187"],
  ])("%s %s → %s", (name, value, text) => {
    expect(statLabelWithValue(name, value)).toBe(text);
  });

  it("names a stat by key or engine name and fails on others", () => {
    expect(statDisplayName("recharge")).toBe("Energy Recharge");
    expect(statDisplayName("Recharge")).toBe("Energy Recharge");
    expect(() => statDisplayName("Speed")).toThrow("cannot find name Speed");
    expect(() => statLabelWithValue("speed", 1)).toThrow("tag name not exist");
  });

  it.each([
    ["critical", 0.078, 5, [2, 3]],
    ["criticalDamage", 0.21, 5, [3, 4]],
    ["lifeStatic", 299, 5, [1, 1]],
    ["attackPercentage", 0.094, 4, [2, 3]],
  ] as const)("roll count range of %s %s (%s★) is %j", (name, value, star, range) => {
    expect(rollCountRange(name, value, star)).toEqual(range);
  });

  it("orders by level, then rarity descending, then set key", () => {
    const a = (setName: string, level: number, star: number) => ({ ...artifact({ setName, level, star }), id: 0, omit: false, contentHash: "" });
    const list = [a("b", 16, 5), a("a", 20, 4), a("c", 20, 5), a("a", 16, 5)];
    expect(list.sort(compareArtifacts).map((x) => `${x.setName}${x.level}${x.star}`)).toEqual(["c205", "a204", "a165", "b165"]);
  });
});

describe("sets and slots", () => {
  it("has 61 sets; the prayers sets have only a circlet; rarity ranges as documented", () => {
    expect(SET_KEYS).toHaveLength(61);
    for (const key of ["prayersForDestiny", "prayersForIllumination", "prayersForWisdom", "prayersToSpringtime"]) {
      expect(setSlots(key)).toEqual(["head"]);
    }
    expect([SET_TABLE.adventurer!.minStar, SET_TABLE.adventurer!.maxStar]).toEqual([1, 3]);
    expect([SET_TABLE.exile!.minStar, SET_TABLE.exile!.maxStar]).toEqual([3, 4]);
    expect([SET_TABLE.GildedDreams!.minStar, SET_TABLE.GildedDreams!.maxStar]).toEqual([4, 5]);
    expect(Object.values(SET_TABLE).filter((s) => s.config2.length + s.config4.length > 0)).toHaveLength(41);
  });

  it("converts every set key to its engine name and back", () => {
    for (const key of SET_KEYS) {
      expect(setToEngine(key)).toBe(SET_TABLE[key]!.name2);
      expect(setFromEngine(SET_TABLE[key]!.name2)).toBe(key);
    }
    expect(setToEngine("crimsonWitch")).toBe("CrimsonWitchOfFlames");
    expect(setToEngine("SomethingNew")).toBe("SomethingNew");
  });

  it("builds picture addresses from the setting, empty by default", () => {
    expect(setPicture("crimsonWitch")).toBe("");
    configureSettings({ artifactPictureTemplate: "https://pictures.example/{set}/{slot}.png" });
    expect(setPicture("prayersForWisdom")).toBe("https://pictures.example/PrayersForWisdom/head.png");
    expect(slotPicture("crimsonWitch", "cup")).toBe("https://pictures.example/CrimsonWitchOfFlames/cup.png");
    configureSettings({ artifactPictureTemplate: "" });
    expect(() => slotPicture("prayersForWisdom", "flower")).toThrow("artifact can't exist");
    expect(() => setPicture("nothing")).toThrow("artifact with no artifact");
  });

  it("keeps slots in their fixed order with allowed main stats that are stat keys", () => {
    expect(SLOTS.map((s) => s.key)).toEqual(["flower", "feather", "sand", "cup", "head"]);
    expect(slotIndex("cup")).toBe(3);
    for (const s of SLOTS) for (const m of s.mainStats) expect(STATS.has(m)).toBe(true);
  });
});
