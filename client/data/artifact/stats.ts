// The interface's stat vocabulary, with the engine's names and the display rules.
export type StatKey =
  | "cureEffect" | "criticalDamage" | "critical" | "attackStatic" | "attackPercentage"
  | "elementalMastery" | "recharge" | "lifePercentage" | "defendPercentage" | "lifeStatic"
  | "defendStatic" | "thunderBonus" | "fireBonus" | "waterBonus" | "iceBonus" | "windBonus"
  | "rockBonus" | "physicalBonus" | "dendroBonus";

export type EngineStatName =
  | "HealingBonus" | "CriticalDamage" | "CriticalRate" | "ATKFixed" | "ATKPercentage"
  | "ElementalMastery" | "Recharge" | "HPPercentage" | "DEFPercentage" | "HPFixed" | "DEFFixed"
  | "ElectroBonus" | "PyroBonus" | "HydroBonus" | "CryoBonus" | "AnemoBonus" | "GeoBonus"
  | "PhysicalBonus" | "DendroBonus";

export interface StatInfo {
  key: StatKey;
  engine: EngineStatName;
  label: string;
  percentage: boolean;
  /** Main-stat value at full level, by rarity: the default offered when this main stat is chosen. */
  mainMax4: number;
  mainMax5: number;
}

type Row = [StatKey, EngineStatName, string, boolean, number, number];

// key, engine name, English label, percentage, main max 4★, main max 5★
const ROWS: Row[] = [
  ["cureEffect", "HealingBonus", "Healing Bonus", true, 0.268, 0.359],
  ["criticalDamage", "CriticalDamage", "Crit DMG", true, 0.464, 0.622],
  ["critical", "CriticalRate", "Crit Rate", true, 0.232, 0.311],
  ["attackStatic", "ATKFixed", "ATK", false, 232, 311],
  ["attackPercentage", "ATKPercentage", "ATK%", true, 0.348, 0.466],
  ["elementalMastery", "ElementalMastery", "Elemental Mastery", false, 139, 187],
  ["recharge", "Recharge", "Energy Recharge", true, 0.387, 0.518],
  ["lifePercentage", "HPPercentage", "HP%", true, 0.348, 0.466],
  ["defendPercentage", "DEFPercentage", "DEF%", true, 0.435, 0.583],
  ["lifeStatic", "HPFixed", "HP", false, 3571, 4780],
  // Never a main stat: both maxima are its largest single sub-stat roll.
  ["defendStatic", "DEFFixed", "DEF", false, 19, 23],
  ["thunderBonus", "ElectroBonus", "Electro DMG Bonus", true, 0.348, 0.466],
  ["fireBonus", "PyroBonus", "Pyro DMG Bonus", true, 0.348, 0.466],
  ["waterBonus", "HydroBonus", "Hydro DMG Bonus", true, 0.348, 0.466],
  ["iceBonus", "CryoBonus", "Cryo DMG Bonus", true, 0.348, 0.466],
  ["windBonus", "AnemoBonus", "Anemo DMG Bonus", true, 0.348, 0.466],
  ["rockBonus", "GeoBonus", "Geo DMG Bonus", true, 0.348, 0.466],
  ["physicalBonus", "PhysicalBonus", "Physical DMG Bonus", true, 0.435, 0.583],
  ["dendroBonus", "DendroBonus", "Dendro DMG Bonus", true, 0.348, 0.466],
];

export const STATS: ReadonlyMap<StatKey, StatInfo> = new Map(
  ROWS.map(([key, engine, label, percentage, mainMax4, mainMax5]) => [
    key,
    { key, engine, label, percentage, mainMax4, mainMax5 },
  ]),
);

export const STAT_KEYS: readonly StatKey[] = ROWS.map((r) => r[0]);

const BY_ENGINE: ReadonlyMap<string, StatInfo> = new Map([...STATS.values()].map((s) => [s.engine, s]));

export function isStatKey(name: unknown): name is StatKey {
  return typeof name === "string" && STATS.has(name as StatKey);
}

export function statInfo(key: string): StatInfo {
  const info = STATS.get(key as StatKey);
  if (!info) throw new Error("tag name not exist");
  return info;
}

export function statToEngine(key: string): EngineStatName {
  return statInfo(key).engine;
}

export function statFromEngine(name: string): StatKey | undefined {
  return BY_ENGINE.get(name)?.key;
}

/** Sub-stat keys, in display order. */
export const SUB_STAT_KEYS: readonly StatKey[] = [
  "critical", "criticalDamage", "attackStatic", "attackPercentage", "lifeStatic",
  "lifePercentage", "defendStatic", "defendPercentage", "elementalMastery", "recharge",
];

/** The four values of one sub-stat roll, lowest first, for 4★ and 5★ artifacts. */
export const ROLL_TIERS: Readonly<Record<string, { 4: readonly number[]; 5: readonly number[] }>> = {
  critical: { 4: [0.022, 0.025, 0.028, 0.031], 5: [0.027, 0.031, 0.035, 0.039] },
  lifePercentage: { 4: [0.033, 0.037, 0.042, 0.047], 5: [0.041, 0.047, 0.053, 0.058] },
  attackPercentage: { 4: [0.033, 0.037, 0.042, 0.047], 5: [0.041, 0.047, 0.053, 0.058] },
  recharge: { 4: [0.036, 0.041, 0.047, 0.052], 5: [0.045, 0.052, 0.058, 0.065] },
  defendPercentage: { 4: [0.041, 0.047, 0.053, 0.058], 5: [0.051, 0.058, 0.066, 0.073] },
  criticalDamage: { 4: [0.044, 0.05, 0.056, 0.062], 5: [0.054, 0.062, 0.07, 0.078] },
  attackStatic: { 4: [11, 12, 14, 16], 5: [14, 16, 18, 19] },
  defendStatic: { 4: [13, 15, 17, 19], 5: [16, 19, 21, 23] },
  elementalMastery: { 4: [13, 15, 17, 19], 5: [16, 19, 21, 23] },
  lifeStatic: { 4: [167, 191, 215, 239], 5: [209, 239, 269, 299] },
};

/** Roll tiers of a sub stat for a rarity; rarities below 4 use the 4★ column, as no other table exists. */
export function rollTiers(key: string, star: number): readonly number[] {
  const row = ROLL_TIERS[key];
  if (!row) throw new Error("tag name not exist");
  return star >= 5 ? row[5] : row[4];
}
