// The character database's sheets carried with the program: one per character of the
// catalogue, its stats the engine's own table, its texts in both languages.
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { characterData } from "../../ui/meta";
import { BREAKPOINTS, characterSheets, statRows } from "../../ui/pages/character/sheets";

const roster = (JSON.parse(readFileSync(new URL("../../../engine/data/characters.json", import.meta.url), "utf8")) as {
  characters: { id: string; hp: number[]; atk: number[]; def: number[] }[];
}).characters;

describe("character sheets", () => {
  it("cover every character of the catalogue, with the engine's base stats at each breakpoint", async () => {
    const sheets = await characterSheets();
    expect(Object.keys(characterData).filter((name) => !sheets[name])).toEqual([]);
    for (const c of roster) {
      const rows = statRows(sheets[c.id]!);
      expect(rows.map((r) => r.level)).toEqual([...BREAKPOINTS]);
      expect(rows.map((r) => r.hp)).toEqual(c.hp.map(Math.round));
      expect(rows.map((r) => r.atk)).toEqual(c.atk.map(Math.round));
      expect(rows.map((r) => r.def)).toEqual(c.def.map(Math.round));
    }
  });

  it("give every character with texts three talents and six constellations, named in both languages", async () => {
    const sheets = await characterSheets();
    const withTexts = Object.entries(sheets).filter(([, s]) => s.constellations.length > 0);
    expect(withTexts.length).toBeGreaterThan(0);
    const faults: string[] = [];
    for (const [name, s] of withTexts) {
      if (s.constellations.length !== 6) faults.push(`${name}: ${s.constellations.length} constellations`);
      if (!["normal", "skill", "burst"].every((k) => s.talents.some((e) => e.kind === k))) faults.push(`${name}: talents`);
      for (const e of [...s.talents, ...s.passives, ...s.constellations]) {
        if (!e.name.zh || !e.name.en || !e.description.zh || !e.description.en) faults.push(`${name}: ${e.name.en || e.name.zh}`);
      }
    }
    expect(faults).toEqual([]);
  });
});
