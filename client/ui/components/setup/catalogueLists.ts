// Lists drawn from the engine's catalogue, in the order the pickers show them.
import { characterData, targetFunctionData, weaponData, type BuffMeta, type TargetFunctionMeta, type WeaponMeta, buffData } from "../../meta";

/** Highest rarity first, catalogue order within a rarity. */
export function weaponsOfType(type: string): WeaponMeta[] {
  return Object.values(weaponData)
    .filter((w) => w.type === type)
    .sort((a, b) => b.star - a.star);
}

export function firstWeaponOfType(type: string): string | undefined {
  return weaponsOfType(type)[0]?.name;
}

export function weaponTypeOf(character: string): string | undefined {
  return characterData[character]?.weapon;
}

export function ownTargetFunctions(character: string): TargetFunctionMeta[] {
  return Object.values(targetFunctionData).filter((f) => f.for === character);
}

export function generalTargetFunctions(): TargetFunctionMeta[] {
  return Object.values(targetFunctionData).filter((f) => f.for === "common");
}

export const BUFF_GENRES = ["Character", "Weapon", "Artifact", "Resonance", "Common"] as const;

export function buffsOfGenre(genre: string): BuffMeta[] {
  return Object.values(buffData).filter((b) => b.genre === genre);
}
