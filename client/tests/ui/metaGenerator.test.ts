import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import aEn from "../../ui/meta/generated/a.en.json";
import aZh from "../../ui/meta/generated/a.zh-cn.json";
import { buffData, characterData, targetFunctionData, weaponData } from "../../ui/meta";

const here = import.meta.dirname;

function generate() {
  const out = mkdtempSync(join(tmpdir(), "zelo-meta-"));
  execFileSync("node", [join(here, "../../scripts/generate-meta.mjs"), join(here, "fixtures/catalog.json"), join(here, "fixtures/gamedata"), out]);
  const read = (f: string) => JSON.parse(readFileSync(join(out, f), "utf8"));
  const zh: string[] = read("a.zh-cn.json");
  const en: string[] = read("a.en.json");
  const both = (i: number | null) => (i === null ? null : [zh[i], en[i]]);
  return { read, both };
}

describe("metadata generator", () => {
  const { read, both } = generate();

  it("characters: names, talent names and damage entries by group, option titles", () => {
    const c = read("characters.json").HuTao;
    expect(both(c.nameLocale)).toEqual(["胡桃", "Hu Tao"]);
    expect(both(c.skillName2)).toEqual(["蝶引来生", "Guide to Afterlife"]);
    expect(c.skillMap1.map((e: { index: number; text: number }) => [e.index, ...both(e.text)!])).toEqual([
      [0, "五段伤害-1", "5-Hit DMG (1)"],
      [1, "高空坠地冲击伤害", "High Plunge DMG"],
    ]);
    expect(c.skillMap2.map((e: { index: number }) => e.index)).toEqual([2]);
    expect(c.skillMap3.map((e: { text: number }) => both(e.text))).toEqual([["Q Lightfall", "Q Lightfall"]]);
    expect(c.config).toEqual([{ name: "rate", title: expect.any(Number), type: "float", default: 0, min: 0, max: 1 }]);
    expect(c.configSkill[0]).not.toHaveProperty("min");
    expect(c).toMatchObject({ element: "Pyro", weapon: "Polearm", star: 5 });
  });

  it("weapons: no option list is null, the passive is the effect", () => {
    const w = read("weapons.json").StaffOfHoma;
    expect(w.configs).toBeNull();
    expect(both(w.effect)).toEqual(["生命值提升", "HP increased"]);
  });

  it("target functions: general ones by table, a character's by its name and suffix", () => {
    const tf = read("targetFunctions.json");
    expect(both(tf.MaxATK.nameLocale)).toEqual(["最大攻击力", "Max ATK"]);
    expect(both(tf.HuTaoDefault.nameLocale)).toEqual(["胡桃-默认", "Hu Tao-Default"]);
    expect(tf.HuTaoDefault.for).toBe("HuTao");
  });

  it("buffs of every genre get a name; a passive's description comes from the game data", () => {
    const b = read("buffs.json");
    expect(both(b.HuTaoTalent1.nameLocale)).toEqual(["胡桃-蝶隐之时", "Hu Tao-Flutter By"]);
    expect(both(b.HuTaoTalent1.description)).toEqual(["暴击率提高12%", "CRIT Rate +12%"]);
    expect(both(b.StaffOfHoma.nameLocale)).toEqual(["护摩之杖", "Staff of Homa"]);
    expect(both(b.ResonancePyro2.nameLocale)).toEqual(["热诚之火", "Fervent Flames"]);
    expect(both(b.CrimsonWitchOfFlames4.nameLocale)).toEqual(["炽烈的炎之魔女4", "Crimson Witch of Flames 4"]);
    expect(both(b.ATKPercentage.config[0].title)).toEqual(["百分比", "Percentage"]);
  });

  it("refuses a general buff it has no text for", () => {
    const bad = mkdtempSync(join(tmpdir(), "zelo-meta-bad-"));
    const catalog = JSON.parse(readFileSync(join(here, "fixtures/catalog.json"), "utf8"));
    catalog.buffs.push({ name: "Mystery", genre: "Common", config: [] });
    const path = join(bad, "catalog.json");
    writeFileSync(path, JSON.stringify(catalog));
    expect(() =>
      execFileSync("node", [join(here, "../../scripts/generate-meta.mjs"), path, join(here, "fixtures/gamedata"), bad], { stdio: "pipe" }),
    ).toThrow(/Mystery/);
  });
});

describe("committed metadata", () => {
  const indexes: (number | null)[] = [];
  const params = (list: { title: number }[] | null) => (list ?? []).forEach((p) => indexes.push(p.title));
  for (const c of Object.values(characterData)) {
    indexes.push(c.nameLocale, c.skillName1, c.skillName2, c.skillName3);
    for (const e of [...c.skillMap1, ...c.skillMap2, ...c.skillMap3]) indexes.push(e.text);
    params(c.config as never);
    params(c.configSkill as never);
  }
  for (const w of Object.values(weaponData)) indexes.push(w.nameLocale, w.effect), params(w.configs as never);
  for (const f of Object.values(targetFunctionData)) indexes.push(f.nameLocale, f.description), params(f.config as never);
  for (const b of Object.values(buffData)) indexes.push(b.nameLocale, b.description), params(b.config as never);

  it("every text index names a text in both languages", () => {
    expect(aZh.length).toBe(aEn.length);
    const bad = indexes.filter((i) => i !== null && !(aZh[i] && aEn[i]));
    expect(bad).toEqual([]);
  });

  it("every character's damage entries have distinct engine indexes", () => {
    for (const c of Object.values(characterData)) {
      const all = [...c.skillMap1, ...c.skillMap2, ...c.skillMap3].map((e) => e.index);
      expect(new Set(all).size, c.name).toBe(all.length);
    }
  });

  it("a target function belongs to a known character or is general", () => {
    for (const f of Object.values(targetFunctionData)) {
      expect(f.for === "common" || f.for in characterData, f.name).toBe(true);
    }
  });
});
