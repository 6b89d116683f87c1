import type { TransformativeDamage } from "../data/engine/api";

export const TRANSFORMATIVE_FIELDS = [
  "swirl_cryo",
  "swirl_hydro",
  "swirl_pyro",
  "swirl_electro",
  "overload",
  "electro_charged",
  "shatter",
  "superconduct",
  "bloom",
  "hyperbloom",
  "burgeon",
  "burning",
  "crystallize",
] as const;

/** The Lunar reactions' figures: the own contributions (crit, non-crit, expectation) and the strikes. */
export const LUNAR_FIELDS = ["lunar_charged", "lunar_crystallize", "lunar_charged_strike", "lunar_crystallize_strike"] as const;

type Field = (typeof TRANSFORMATIVE_FIELDS)[number] | (typeof LUNAR_FIELDS)[number];
type Values = Pick<TransformativeDamage, Field>;

/**
 * The transformative damages as an owned object: its reaction figures can be
 * read and written until free() releases it; afterwards any access fails
 * loudly, as a use after release is a fault of the caller.
 */
export function transformativeDamage(values: Values): TransformativeDamage {
  let held: Values | null = { ...values };
  const live = (field: Field): Values => {
    if (held === null) throw new Error(`TransformativeDamage.${field} used after free()`);
    return held;
  };
  const object = {} as TransformativeDamage;
  for (const field of [...TRANSFORMATIVE_FIELDS, ...LUNAR_FIELDS]) {
    Object.defineProperty(object, field, {
      enumerable: true,
      get: () => live(field)[field],
      set: (v: never) => {
        live(field)[field] = v;
      },
    });
  }
  Object.defineProperty(object, "free", {
    enumerable: false,
    value: () => {
      held = null;
    },
  });
  return object;
}
