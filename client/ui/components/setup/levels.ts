// Level values: a number, optionally followed by "-" (before the ascension at that
// level) or "+" (after it).

export interface LevelOption {
  value: string;
  /** Shown text: "90-" reads "90" since level 90 has no later ascension. */
  label: string;
}

export interface LevelGroup {
  label: string;
  options: LevelOption[];
}

/** The shown text of a level value. */
export const levelLabel = (value: string): string => (value === "90-" ? "90" : value);

const option = (value: string): LevelOption => ({ value, label: levelLabel(value) });

export const CHARACTER_LEVEL_GROUPS: readonly LevelGroup[] = [
  { label: ">=60", options: ["60-", "60+", "65"].map(option) },
  { label: ">=70", options: ["70-", "70+", "75"].map(option) },
  { label: ">=80", options: ["80-", "80+", "85", "90-"].map(option) },
  // Past 90 a character rises in two steps, to 95 and to 100.
  { label: ">90", options: ["95", "100"].map(option) },
];

const WEAPON_LEVELS = [
  "90-", "85", "80+", "80-", "75", "70+", "70-", "65", "60+", "60-", "55", "50+", "50-", "45", "40+", "40-",
  "35", "30+", "30-", "25", "20+", "20-", "15", "10+", "10-", "5", "1",
];

/** Grouped by the decade of the level, from ">=80" down to ">=1". */
export const WEAPON_LEVEL_GROUPS: readonly LevelGroup[] = (() => {
  const groups: LevelGroup[] = [];
  for (const value of WEAPON_LEVELS) {
    const level = parseInt(value, 10);
    // Level 90 closes the top group.
    const floor = level >= 10 ? Math.min(80, Math.floor(level / 10) * 10) : 1;
    const label = `>=${floor}`;
    let group = groups.find((g) => g.label === label);
    if (!group) groups.push((group = { label, options: [] }));
    group.options.push(option(value));
  }
  return groups;
})();

/** Levels 1 to 90, and 95 and 100 (a character's only levels past 90). */
export function parseLevel(value: string): { level: number; ascend: boolean } {
  const level = parseInt(value, 10);
  const valid = Number.isInteger(level) && ((level >= 1 && level <= 90) || level === 95 || level === 100);
  if (!valid) throw new Error(`not a level: ${value}`);
  return { level, ascend: value.includes("+") };
}

/** The stored form back to a level value (presets keep level and ascension apart). */
export function levelValue(level: number, ascend: boolean): string {
  return `${level}${ascend ? "+" : "-"}`;
}

/** A value offered by the select that stands for this stored value ("65-" is offered as "65"). */
export function offeredLevel(value: string, groups: readonly LevelGroup[]): string {
  const all = groups.flatMap((g) => g.options.map((o) => o.value));
  if (all.includes(value)) return value;
  const bare = String(parseInt(value, 10));
  return all.includes(bare) ? bare : value;
}
