import { problemLine, quoted, type FormatProblem } from "../transfer/formatProblem";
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

/** A problem of one record, without the entry it stands in. */
export type RecordProblem = Omit<FormatProblem, "entry">;

/**
 * Why a value is not a usable artifact record, or null when it is. The set key
 * is not checked here: unknown sets are a matter of the set table, not of form.
 */
export function artifactProblemOf(v: unknown): RecordProblem | null {
  if (typeof v !== "object" || v === null || Array.isArray(v)) return { field: "entry", code: "notObject" };
  const a = v as Record<string, unknown>;
  if (typeof a.setName !== "string") return { field: "setName", code: "missing" };
  if (!isSlotKey(a.position)) return { field: "position", code: "notSlot", value: quoted(a.position) };
  if (!isStat(a.mainTag)) return { field: "mainTag", code: "notStat" };
  if (!Array.isArray(a.normalTags) || !a.normalTags.every(isStat)) return { field: "normalTags", code: "notStatList" };
  if (a.normalTags.length > 4) return { field: "normalTags", code: "tooManySubs" };
  if (!isIntIn(a.level, 0, 20)) return { field: "level", code: "level", value: quoted(a.level), max: 20 };
  if (!isIntIn(a.star, 1, 5)) return { field: "star", code: "rarity", value: quoted(a.star) };
  if (a.omit !== undefined && a.omit !== null && typeof a.omit !== "boolean") return { field: "omit", code: "notBoolean" };
  if (a.equip !== undefined && a.equip !== null && typeof a.equip !== "string") return { field: "equip", code: "notText" };
  return null;
}

/** The same problem in English words, or null. */
export function artifactProblem(v: unknown): string | null {
  const p = artifactProblemOf(v);
  return p ? problemLine({ entry: "", ...p }) : null;
}
