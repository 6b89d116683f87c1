import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import aEn from "../../ui/meta/generated/a.en.json";
import aZh from "../../ui/meta/generated/a.zh-cn.json";
import { buffData, characterData, targetFunctionData, weaponData } from "../../ui/meta";

const here = import.meta.dirname;

const GENERATOR = join(here, "../../scripts/generate-meta.mjs");
const ENTRY_LABELS = join(here, "fixtures/entryLabels.json");

function fixtureCatalog() {
  return JSON.parse(readFileSync(join(here, "fixtures/catalog.json"), "utf8"));
}

/** Runs the generator on a changed fixture catalogue; returns what it reported when it refused. */
function refusal(change: (catalog: ReturnType<typeof fixtureCatalog>) => void): string {
  const dir = mkdtempSync(join(tmpdir(), "zelo-meta-bad-"));
  const catalog = fixtureCatalog();
  change(catalog);
  writeFileSync(join(dir, "catalog.json"), JSON.stringify(catalog));
  try {
    execFileSync("node", [GENERATOR, join(dir, "catalog.json"), join(here, "fixtures/gamedata"), dir, ENTRY_LABELS], { stdio: "pipe" });
  } catch (e) {
    return String((e as { stderr?: Buffer }).stderr ?? e);
  }
  return "";
}

function generate() {
  const out = mkdtempSync(join(tmpdir(), "zelo-meta-"));
  execFileSync("node", [GENERATOR, join(here, "fixtures/catalog.json"), join(here, "fixtures/gamedata"), out, ENTRY_LABELS]);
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
    // The game's talent labels: one value of a two-value label by its part, "Low/High" split into its words.
    expect(c.skillMap1.map((e: { index: number; text: number }) => [e.index, ...both(e.text)!])).toEqual([
      [0, "五段伤害（1）", "5-Hit DMG (1)"],
      [1, "高空坠地冲击伤害", "High Plunge DMG"],
    ]);
    expect(c.skillMap2.map((e: { index: number; text: number }) => [e.index, ...both(e.text)!])).toEqual([[2, "血梅香伤害", "Blood Blossom DMG"]]);
    expect(c.skillMap3.map((e: { text: number }) => both(e.text))).toEqual([["技能伤害", "Skill DMG"]]);
    expect(c.config).toEqual([{ name: "rate", title: expect.any(Number), type: "float", default: 0, min: 0, max: 1 }]);
    expect(both(c.config[0].title)).toEqual(["应用比例", "Effect uptime"]);
    expect(both(c.configSkill[0].title)).toEqual(["元素战技状态下", "Elemental Skill active"]);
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
    expect(both(b.StaffOfHoma.config[0].title)).toEqual(["精炼", "Refinement"]);
  });

  it("gives every choice of an option editor a title in both languages", () => {
    const dir = mkdtempSync(join(tmpdir(), "zelo-meta-choice-"));
    const catalog = fixtureCatalog();
    catalog.target_functions[0].config = [{ name: "t", type: "option", default: 0, min: null, max: null, options: ["期望", "最大值"] }];
    writeFileSync(join(dir, "catalog.json"), JSON.stringify(catalog));
    execFileSync("node", [GENERATOR, join(dir, "catalog.json"), join(here, "fixtures/gamedata"), dir, ENTRY_LABELS]);
    const zh: string[] = JSON.parse(readFileSync(join(dir, "a.zh-cn.json"), "utf8"));
    const en: string[] = JSON.parse(readFileSync(join(dir, "a.en.json"), "utf8"));
    const param = JSON.parse(readFileSync(join(dir, "targetFunctions.json"), "utf8")).MaxATK.config[0];
    expect(param.options).toEqual(["期望", "最大值"]);
    expect(param.optionTitles.map((i: number) => [zh[i], en[i]])).toEqual([["期望", "Expected"], ["最大值", "Maximum"]]);
  });

  // Every kind of name the generator cannot give a text stops it, naming the member.
  it.each([
    ["an option", (c: ReturnType<typeof fixtureCatalog>) => c.characters[0].config.push({ name: "mystery_knob", type: "bool", default: false }), "option HuTao.mystery_knob"],
    ["a choice", (c: ReturnType<typeof fixtureCatalog>) => (c.target_functions[0].config = [{ name: "t", type: "option", default: 0, options: ["谜"] }]), 'choice "谜" of MaxATK.t'],
    ["a damage entry", (c: ReturnType<typeof fixtureCatalog>) => c.characters[0].skills.push({ group: "burst", id: "QMystery", index: 4 }), "damage entry HuTao.QMystery"],
    ["a character's target function", (c: ReturnType<typeof fixtureCatalog>) => c.target_functions.push({ name: "HuTaoMystery", for: "HuTao", config: [] }), "target function HuTaoMystery"],
    ["a character buff", (c: ReturnType<typeof fixtureCatalog>) => c.buffs.push({ name: "NobodyC1", genre: "Character", config: [] }), "buff NobodyC1"],
  ])("refuses %s without a display text", (_kind, change, named) => {
    expect(refusal(change)).toContain(named);
  });

  it("refuses a general buff it has no text for", () => {
    const bad = mkdtempSync(join(tmpdir(), "zelo-meta-bad-"));
    const catalog = JSON.parse(readFileSync(join(here, "fixtures/catalog.json"), "utf8"));
    catalog.buffs.push({ name: "Mystery", genre: "Common", config: [] });
    const path = join(bad, "catalog.json");
    writeFileSync(path, JSON.stringify(catalog));
    expect(() => execFileSync("node", [GENERATOR, path, join(here, "fixtures/gamedata"), bad, ENTRY_LABELS], { stdio: "pipe" })).toThrow(/Mystery/);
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
