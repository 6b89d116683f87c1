import { setFromEngine } from "../../../data/artifact/setNames";
import { statFromEngine } from "../../../data/artifact/stats";

/** What the web service reports per character. */
export interface CharacterAnalysis {
  weapon_usage: [string, number][];
  artifact_set_usage: [unknown, number][];
  main_stat_usage: Partial<Record<"Sand" | "Goblet" | "Head", Record<string, number>>>;
  artifact_sub_stat_statistics: Record<string, number>;
}

export interface AnalysisPayload {
  character_result?: Record<string, CharacterAnalysis>;
}

/** Only shares of at least one percent are worth a bar. */
export const MIN_SHARE = 0.01;

export function percent(share: number): string {
  return `${(share * 100).toFixed(1)}%`;
}

export interface WeaponBar {
  weapon: string;
  share: number;
}

export function weaponBars(a: CharacterAnalysis): WeaponBar[] {
  return (a.weapon_usage ?? []).filter(([, s]) => s >= MIN_SHARE).map(([weapon, share]) => ({ weapon, share }));
}

export type SetCombination =
  | { kind: "four"; sets: [string] }
  | { kind: "two"; sets: [string] }
  | { kind: "twoTwo"; sets: [string, string] }
  | { kind: "none"; sets: [] };

/** A set combination of the payload, with set keys for the pictures. */
export function setCombination(v: unknown): SetCombination {
  if (typeof v === "object" && v !== null) {
    const o = v as Record<string, unknown>;
    if (typeof o.Set4 === "string") return { kind: "four", sets: [setFromEngine(o.Set4)] };
    if (typeof o.Set2 === "string") return { kind: "two", sets: [setFromEngine(o.Set2)] };
    const pair = o.Set22;
    if (Array.isArray(pair) && pair.length === 2 && typeof pair[0] === "string" && typeof pair[1] === "string") {
      return { kind: "twoTwo", sets: [setFromEngine(pair[0]), setFromEngine(pair[1])] };
    }
  }
  return { kind: "none", sets: [] };
}

export function setBars(a: CharacterAnalysis): { combination: SetCombination; share: number }[] {
  return (a.artifact_set_usage ?? [])
    .filter(([, s]) => s >= MIN_SHARE)
    .map(([c, share]) => ({ combination: setCombination(c), share }));
}

export const PIE_SLOTS = ["Sand", "Goblet", "Head"] as const;

/** Main stats of a slot whose share exceeds one percent, as stat keys. */
export function mainStatSlices(a: CharacterAnalysis, slot: (typeof PIE_SLOTS)[number]): { stat: string; share: number }[] {
  return Object.entries(a.main_stat_usage?.[slot] ?? {})
    .filter(([, s]) => s > MIN_SHARE)
    .map(([name, share]) => ({ stat: statFromEngine(name) ?? name, share }));
}

/** Average roll count per sub stat, rounded to two decimals, highest first. */
export function subStatRolls(a: CharacterAnalysis): { stat: string; rolls: number }[] {
  return Object.entries(a.artifact_sub_stat_statistics ?? {})
    .map(([name, n]) => ({ stat: statFromEngine(name) ?? name, rolls: Math.round(n * 100) / 100 }))
    .sort((x, y) => y.rolls - x.rolls);
}

export const ELEMENT_TABS = ["Pyro", "Cryo", "Anemo", "Electro", "Hydro", "Geo", "Dendro"] as const;

/** Characters of an element, highest rarity first (table order otherwise). */
export function charactersOf<T extends { element: string; star: number }>(all: readonly T[], element: string): T[] {
  return all.filter((c) => c.element === element).sort((a, b) => b.star - a.star);
}
