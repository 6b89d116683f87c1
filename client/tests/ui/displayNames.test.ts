// The committed metadata against the engine's own catalogue data: every member,
// option, choice and damage entry the engine knows has a display text in both
// languages, and none of them is the identifier shown as it is. A member added
// to the engine without regenerating (or without titles) fails here.
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { SET_TABLE } from "../../data/artifact/setTable";
import aEn from "../../ui/meta/generated/a.en.json";
import aZh from "../../ui/meta/generated/a.zh-cn.json";
import { buffData, characterData, targetFunctionData, weaponData, type ParamDescriptor } from "../../ui/meta";

interface EngineOption {
  name: string;
  choices?: string[];
}
interface EngineMember {
  id: string;
  config?: EngineOption[];
  skill_config?: EngineOption[];
  config2?: EngineOption[];
  config4?: EngineOption[];
  entries?: { id: string; group: string }[];
}

function engineFamily(file: string): EngineMember[] {
  const json = JSON.parse(readFileSync(new URL(`../../../engine/data/${file}.json`, import.meta.url), "utf8"));
  return json[file];
}

const CJK = /[\u3000-\u9fff]/;
const squash = (s: string) => s.toLowerCase().replace(/[\s_\-()]/g, "");
/** A word written as code: a digit inside letters ("Q2Pyro", "Be50"), camel case ("PlungingE"), or an underscore. ("C6" and "DoT" are words.) */
const codeShaped = (text: string) => text.split(/[\s/()（）]+/).some((w) => /[A-Za-z]\d+[A-Za-z]|[A-Za-z]{2,}\d|[a-z]{2}[A-Z]|_/.test(w));

/**
 * What is wrong with a text pair shown for identifier `id`, or null. Names of
 * characters, weapons and the like may read as their identifier ("Amber");
 * options and entries may not ("Le 50" for `le_50`).
 */
function fault(index: number | null | undefined, id: string | null): string | null {
  if (index === null || index === undefined) return "no text";
  const zh = aZh[index];
  const en = aEn[index];
  if (!zh || !en) return "a language is missing";
  if (!CJK.test(zh)) return `Chinese text ${JSON.stringify(zh)} has no Chinese`;
  if (CJK.test(en)) return `English text ${JSON.stringify(en)} is Chinese`;
  if (id === null) return null;
  if (codeShaped(en)) return `English text ${JSON.stringify(en)} is written as code`;
  // "Le 50" for `le_50`: the identifier respelt. ("Base ATK" for `base_atk` is words, and allowed.)
  if (/\d/.test(id) && squash(en) === squash(id)) return `English text ${JSON.stringify(en)} is the identifier`;
  return null;
}

/** Faults of a member's options against the metadata's descriptors of the same names. */
function optionFaults(owner: string, engine: EngineOption[] | undefined, meta: ParamDescriptor[] | null | undefined): string[] {
  const out: string[] = [];
  for (const o of engine ?? []) {
    const d = (meta ?? []).find((m) => m.name === o.name);
    if (!d) {
      out.push(`${owner}.${o.name}: not in the metadata`);
      continue;
    }
    const f = fault(typeof d.title === "number" ? d.title : null, o.name);
    if (f) out.push(`${owner}.${o.name}: ${f}`);
    (o.choices ?? []).forEach((c, i) => {
      const cf = fault(d.optionTitles?.[i], c);
      // A choice's Chinese text is the engine's own label.
      if (cf) out.push(`${owner}.${o.name} choice ${c}: ${cf}`);
      else if (aZh[d.optionTitles![i]!] !== c) out.push(`${owner}.${o.name} choice ${c}: Chinese text differs from the label`);
    });
  }
  return out;
}

describe("display names of everything the engine knows", () => {
  it("characters: name, talents, every damage entry and every option", () => {
    const faults: string[] = [];
    for (const c of engineFamily("characters")) {
      const meta = characterData[c.id];
      if (!meta) {
        faults.push(`${c.id}: not in the metadata`);
        continue;
      }
      for (const [what, index] of [["name", meta.nameLocale], ["talent 1", meta.skillName1], ["talent 2", meta.skillName2], ["talent 3", meta.skillName3]] as const) {
        const f = fault(index, null);
        if (f) faults.push(`${c.id} ${what}: ${f}`);
      }
      const shown = new Map([...meta.skillMap1, ...meta.skillMap2, ...meta.skillMap3].map((e) => [e.index, e.text]));
      (c.entries ?? []).forEach((e, i) => {
        const f = shown.has(i) ? fault(shown.get(i), e.id) : "not shown";
        if (f) faults.push(`${c.id} entry ${e.id}: ${f}`);
      });
      faults.push(...optionFaults(c.id, c.config, meta.config), ...optionFaults(c.id, c.skill_config, meta.configSkill));
    }
    expect(faults).toEqual([]);
  });

  // Entries are listed under their talent's name, where two alike would be two choices that look the same.
  it("a character's entries of one talent read differently from each other, in both languages", () => {
    const faults: string[] = [];
    for (const c of Object.values(characterData)) {
      for (const map of [c.skillMap1, c.skillMap2, c.skillMap3]) {
        for (const list of [aEn, aZh]) {
          const texts = map.map((e) => list[e.text!]);
          const twice = texts.filter((x, i) => texts.indexOf(x) !== i);
          if (twice.length) faults.push(`${c.name}: ${[...new Set(twice)].join(", ")}`);
        }
      }
    }
    expect(faults).toEqual([]);
  });

  it.each([
    ["weapons", (id: string) => ({ name: weaponData[id]?.nameLocale, config: weaponData[id]?.configs })],
    ["buffs", (id: string) => ({ name: buffData[id]?.nameLocale, config: buffData[id]?.config })],
    ["target_functions", (id: string) => ({ name: targetFunctionData[id]?.nameLocale, config: targetFunctionData[id]?.config })],
  ] as const)("%s: name and every option", (family, meta) => {
    const faults: string[] = [];
    for (const m of engineFamily(family)) {
      const { name, config } = meta(m.id);
      const f = fault(name, null);
      if (f) faults.push(`${m.id}: ${f}`);
      faults.push(...optionFaults(m.id, m.config, config));
    }
    expect(faults).toEqual([]);
  });

  it("artifact sets: every set-effect option has a title in both languages", () => {
    const faults: string[] = [];
    const byEngineName = new Map(Object.values(SET_TABLE).map((s) => [s.name2, s]));
    for (const set of engineFamily("artifact_sets")) {
      for (const o of [...(set.config2 ?? []), ...(set.config4 ?? [])]) {
        const entry = byEngineName.get(set.id);
        const d = [...(entry?.config2 ?? []), ...(entry?.config4 ?? [])].find((x) => x.name === o.name);
        const title = d?.title as { zh?: string; en?: string } | undefined;
        if (!title?.zh || !CJK.test(title.zh) || !title.en || CJK.test(title.en)) faults.push(`${set.id}.${o.name}: ${JSON.stringify(title)}`);
      }
    }
    expect(faults).toEqual([]);
  });
});
