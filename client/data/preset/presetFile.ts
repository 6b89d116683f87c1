import { diag } from "../log";
import { notifier } from "../notifier";
import { presetFileIssue, presetProblemText, presetReasonText, type PresetProblem, type PresetProblemCode } from "./presetCheck";
import type { PresetEntry } from "./presetItem";
import type { PresetStore } from "./presetStore";

export const WRONG_FORMAT = "Wrong format";

/**
 * Why a preset file was refused: the entry (0-based, absent for the file
 * itself), its name when it has one, the field of the entry ("" for the
 * entry or file itself) and the reason as data, worded by the caller.
 */
export interface PresetFileRefusal {
  entry?: number;
  name?: string;
  field: string;
  code: PresetProblemCode;
  values: PresetProblem["values"];
}

/** The checker's problem at "[1].item.weapon.refine" as the entry it names and the field in it. */
export function refusalOf(problem: PresetProblem, value: unknown): PresetFileRefusal {
  const reason = { code: problem.code, values: problem.values };
  const m = /^\[(\d+)\]\.?(.*)$/s.exec(problem.where);
  if (!m) return { field: "", ...reason };
  const entry = Number(m[1]);
  const e = Array.isArray(value) ? (value[entry] as { name?: unknown } | undefined) : undefined;
  const name = typeof e?.name === "string" && e.name !== "" ? e.name : undefined;
  return { entry, ...(name !== undefined ? { name } : {}), field: m[2]!, ...reason };
}

/** "Wrong format: entry 2 ("Hu"): item.weapon.refine: 9 is not ...", the message when nobody words it otherwise. */
export function refusalText(r: PresetFileRefusal): string {
  const reason = r.field === "" ? presetReasonText(r) : `${r.field}: ${presetReasonText(r)}`;
  if (r.entry === undefined) return `${WRONG_FORMAT}: ${reason}`;
  return `${WRONG_FORMAT}: entry ${r.entry + 1}${r.name !== undefined ? ` (${JSON.stringify(r.name)})` : ""}: ${reason}`;
}

/**
 * Import a preset file's text. `null` (no file chosen) does nothing. Returns
 * whether the dialog may close. A file with any entry that is not a sound
 * preset (see presetCheck; option values held to the store's catalogue) adds
 * none; the message names the first refused entry and its reason.
 */
export function importPresetFile(store: PresetStore, text: string | null, words: (r: PresetFileRefusal) => string = refusalText): boolean {
  if (text === null) return false;
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    value = undefined;
  }
  const problem: PresetProblem | null =
    value === undefined ? { where: "file", code: "notJson", values: {} } : presetFileIssue(value, store.catalogue());
  if (problem !== null) {
    diag().info("preset file refused:", presetProblemText(problem));
    notifier().error(words(refusalOf(problem, value)));
    return false;
  }
  for (const entry of value as PresetEntry[]) store.addOrOverwrite(entry.name, entry.item);
  return true;
}

/** File text of one preset (a one-element list) or of all of them, in listing order. */
export function presetFileText(entries: readonly PresetEntry[]): string {
  return JSON.stringify(entries);
}

/** File name of "Export All": the text of the key misc.preset in the current language. */
export const ALL_PRESETS_FILE_NAME = "Preset";
