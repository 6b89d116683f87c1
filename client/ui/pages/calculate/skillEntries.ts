// A character's damage entries by talent, as the skill select and the damage minimums offer them.
import { ta } from "../../i18n";
import { characterData, type SkillEntry } from "../../meta";

export function skillEntryGroups(name: string): { label: string; entries: SkillEntry[] }[] {
  const c = characterData[name];
  if (!c) return [];
  return ([
    [c.skillName1, c.skillMap1],
    [c.skillName2, c.skillMap2],
    [c.skillName3, c.skillMap3],
  ] as const).map(([label, map], i) => ({ label: ta(label) || `${i + 1}`, entries: map }));
}

/** The text of a character's skill entry, as its option reads: shown while the list is closed. */
export function skillEntryLabel(name: string, index: number): string {
  const entry = skillEntryGroups(name).flatMap((g) => g.entries).find((s) => s.index === index);
  return (entry && ta(entry.text)) || String(index);
}
