import { isSlotKey } from "./slots";
import { isStatKey } from "./stats";

function isStat(v: unknown): boolean {
  if (typeof v !== "object" || v === null) return false;
  const s = v as { name?: unknown; value?: unknown };
  return isStatKey(s.name) && typeof s.value === "number" && Number.isFinite(s.value);
}

function isIntIn(v: unknown, lo: number, hi: number): boolean {
  return typeof v === "number" && Number.isInteger(v) && v >= lo && v <= hi;
}

/**
 * Why a value is not a usable artifact record, or null when it is. The set key
 * is not checked here: unknown sets are a matter of the set table, not of form.
 */
export function artifactProblem(v: unknown): string | null {
  if (typeof v !== "object" || v === null || Array.isArray(v)) return "not an object";
  const a = v as Record<string, unknown>;
  if (typeof a.setName !== "string") return "setName is missing";
  if (!isSlotKey(a.position)) return `position ${JSON.stringify(a.position)} is not a slot`;
  if (!isStat(a.mainTag)) return "mainTag is not a stat value";
  if (!Array.isArray(a.normalTags) || !a.normalTags.every(isStat)) return "normalTags is not a list of stat values";
  if (a.normalTags.length > 4) return "more than four sub stats";
  if (!isIntIn(a.level, 0, 20)) return `level ${JSON.stringify(a.level)} is not an integer from 0 to 20`;
  if (!isIntIn(a.star, 1, 5)) return `star ${JSON.stringify(a.star)} is not an integer from 1 to 5`;
  if (a.omit !== undefined && a.omit !== null && typeof a.omit !== "boolean") return "omit is not a boolean";
  if (a.equip !== undefined && a.equip !== null && typeof a.equip !== "string") return "equip is not a text";
  return null;
}
