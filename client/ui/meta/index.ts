// The metadata tables generated from the engine's catalogue (scripts/generate-meta.mjs).
import type { ParamDescriptor } from "../../data/artifact/setTable";
import buffsJson from "./generated/buffs.json";
import charactersJson from "./generated/characters.json";
import targetFunctionsJson from "./generated/targetFunctions.json";
import weaponsJson from "./generated/weapons.json";

export type { ParamDescriptor };

export interface SkillEntry {
  index: number;
  text: number | null;
}

export interface CharacterMeta {
  name: string;
  nameLocale: number;
  element: string;
  weapon: string;
  star: number;
  avatar: string;
  splash: string;
  skillName1: number | null;
  skillName2: number | null;
  skillName3: number | null;
  skillMap1: SkillEntry[];
  skillMap2: SkillEntry[];
  skillMap3: SkillEntry[];
  config: ParamDescriptor[];
  configSkill: ParamDescriptor[];
}

export interface WeaponMeta {
  name: string;
  internalName: string;
  nameLocale: number;
  star: number;
  url: string;
  type: string;
  effect: number | null;
  configs: ParamDescriptor[] | null;
}

export interface TargetFunctionMeta {
  name: string;
  nameLocale: number;
  description: number | null;
  tags: string[];
  for: string;
  badge: string;
  config: ParamDescriptor[];
}

export type BuffGenre = "Character" | "Weapon" | "Artifact" | "Resonance" | "Common";

export interface BuffMeta {
  name: string;
  nameLocale: number;
  description: number | null;
  badge: string;
  genre: BuffGenre;
  config: ParamDescriptor[];
}

export const characterData = charactersJson as unknown as Readonly<Record<string, CharacterMeta>>;
export const weaponData = weaponsJson as unknown as Readonly<Record<string, WeaponMeta>>;
export const targetFunctionData = targetFunctionsJson as unknown as Readonly<Record<string, TargetFunctionMeta>>;
export const buffData = buffsJson as unknown as Readonly<Record<string, BuffMeta>>;

/** The option lists of every family, in the shape the data layer's catalogue reader takes. */
export function catalogueExport() {
  return { characters: characterData, weapons: weaponData, target_functions: targetFunctionData, buffs: buffData };
}
