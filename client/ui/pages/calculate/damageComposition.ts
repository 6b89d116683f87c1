// The editable breakdown of one hit: every contribution of the damage analysis becomes an item
// that can be switched off or changed, and the damage is worked out again from the items left.
import type { DamageAnalysis } from "../../../data/engine/api";
import levelMultiplier from "./reactionLevelMultiplier.json";

export interface CompositionItem {
  name: string;
  value: number;
  checked: boolean;
}

export const COMPOSITION_FIELDS = [
  "atk", "atk_ratio", "def", "def_ratio", "hp", "hp_ratio", "em", "em_ratio", "extra_damage", "bonus",
  "healing_bonus", "critical", "critical_damage", "melt_enhance", "vaporize_enhance", "spread_compose",
  "aggravate_compose", "def_minus", "def_penetration", "res_minus", "lunar_base", "lunar_elevate",
] as const;

export type CompositionField = (typeof COMPOSITION_FIELDS)[number];
export type Composition = Record<CompositionField, CompositionItem[]>;

export function compositionOf(a: DamageAnalysis): Composition {
  const out = {} as Composition;
  for (const f of COMPOSITION_FIELDS) {
    const map = (a[f] ?? {}) as Record<string, number>;
    out[f] = Object.entries(map).map(([name, value]) => ({ name, value: Math.round(value * 1000) / 1000, checked: true }));
  }
  return out;
}

export function groupSum(items: readonly CompositionItem[]): number {
  return items.reduce((s, i) => (i.checked ? s + (Number(i.value) || 0) : s), 0);
}

export type Variant = "normal" | "melt" | "vaporize" | "spread" | "aggravate";

/** Variants of the analysed element: melt for Pyro and Cryo, vaporize for Pyro and Hydro, spread for Dendro, aggravate for Electro. */
export function variantsOf(element: string): Variant[] {
  const out: Variant[] = ["normal"];
  if (element === "Pyro" || element === "Cryo") out.push("melt");
  if (element === "Pyro" || element === "Hydro") out.push("vaporize");
  if (element === "Dendro") out.push("spread");
  if (element === "Electro") out.push("aggravate");
  return out;
}

export function reactionRatio(variant: "melt" | "vaporize", element: string): number {
  if (variant === "melt") return element === "Pyro" ? 2 : 1.5;
  return element === "Hydro" ? 2 : 1.5;
}

/** The reaction multiplier of a character level (1 to 100), as the game's single-precision constant. */
export function levelMultiplierOf(level: number): number {
  const v = (levelMultiplier as number[])[level - 1];
  if (v === undefined) throw new Error(`no reaction multiplier for level ${level}`);
  // Levels past 90 come as the game's figures to four decimals, used as they stand.
  return level > 90 ? v : Math.fround(v);
}

/** The constant of each Lunar or Stellar hit's talent scaling. */
export const LUNAR_CONSTANTS: Record<string, number> = {
  LunarCharged: 3, LunarBloom: 1, LunarCrystallize: 1.6, StellarConduct: 1,
};

/** The enemy's DEF that reductions can take away at most. */
const MAX_DEF_REDUCTION = 0.9;

export function resistanceFactor(r: number): number {
  if (r > 0.75) return 1 / (1 + 4 * r);
  if (r > 0) return 1 - r;
  return 1 - r / 2;
}

export interface CompositionContext {
  element: string;
  isHeal: boolean;
  /** A Lunar or Stellar hit's type, or null for an ordinary hit. */
  lunar?: string | null;
  characterLevel: number;
  enemyLevel: number;
  /** The enemy's resistance to the analysed element. */
  enemyRes: number;
}

/** The chosen variant's damage from the checked items. */
export function composedDamage(c: Composition, ctx: CompositionContext, variant: Variant): number {
  const s = (f: CompositionField) => groupSum(c[f]);
  const base = s("atk") * s("atk_ratio") + s("def") * s("def_ratio") + s("hp") * s("hp_ratio") + s("em") * s("em_ratio") + s("extra_damage");
  if (ctx.isHeal) return base * (1 + s("healing_bonus"));
  const crit = Math.min(1, s("critical"));
  const resFactor = resistanceFactor(ctx.enemyRes - s("res_minus"));
  if (ctx.lunar) {
    // DEF ignored; the mastery term is one of the bonus items; flat additions after the bracket.
    const scaled = base - s("extra_damage");
    const k = LUNAR_CONSTANTS[ctx.lunar] ?? 1;
    const before = k * scaled * (1 + s("bonus")) * (1 + s("lunar_base")) + s("extra_damage");
    return before * (1 + crit * s("critical_damage")) * (1 + s("lunar_elevate")) * resFactor;
  }
  const lv = 100 + ctx.characterLevel;
  const defMinus = Math.min(MAX_DEF_REDUCTION, Math.max(0, s("def_minus")));
  const defFactor = lv / ((1 - s("def_penetration")) * (1 - defMinus) * (100 + ctx.enemyLevel) + lv);
  const damage = (b: number) => b * (1 + crit * s("critical_damage")) * (1 + s("bonus")) * resFactor * defFactor;
  switch (variant) {
    case "normal":
      return damage(base);
    case "melt":
      return damage(base) * reactionRatio("melt", ctx.element) * (1 + s("melt_enhance"));
    case "vaporize":
      return damage(base) * reactionRatio("vaporize", ctx.element) * (1 + s("vaporize_enhance"));
    case "spread":
      return damage(base + 1.25 * levelMultiplierOf(ctx.characterLevel) * (1 + s("spread_compose")));
    case "aggravate":
      return damage(base + 1.15 * levelMultiplierOf(ctx.characterLevel) * (1 + s("aggravate_compose")));
  }
}

const RES_KEY: Record<string, string> = {
  Pyro: "pyro_res", Cryo: "cryo_res", Electro: "electro_res", Hydro: "hydro_res",
  Anemo: "anemo_res", Geo: "geo_res", Dendro: "dendro_res", Physical: "physical_res",
};

export function enemyResOf(enemy: Record<string, number>, element: string): number {
  return enemy[RES_KEY[element] ?? "physical_res"] ?? 0.1;
}
