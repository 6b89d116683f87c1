import { notifier } from "../notifier";
import type { PresetEntry } from "./presetItem";
import type { PresetStore } from "./presetStore";

export const WRONG_FORMAT = "Wrong format";

function isEntry(v: unknown): v is PresetEntry {
  if (typeof v !== "object" || v === null) return false;
  const e = v as Partial<PresetEntry>;
  return typeof e.name === "string" && e.name !== "" && e.name !== "__proto__" && typeof e.item === "object" && e.item !== null;
}

/**
 * Import a preset file's text. `null` (no file chosen) does nothing. Returns
 * whether the dialog may close. A file that is not a list of presets adds none.
 */
export function importPresetFile(store: PresetStore, text: string | null): boolean {
  if (text === null) return false;
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    value = undefined;
  }
  if (!Array.isArray(value) || !value.every(isEntry)) {
    notifier().error(WRONG_FORMAT);
    return false;
  }
  for (const entry of value) store.addOrOverwrite(entry.name, entry.item);
  return true;
}

/** File text of one preset (a one-element list) or of all of them, in listing order. */
export function presetFileText(entries: readonly PresetEntry[]): string {
  return JSON.stringify(entries);
}

/** File name of "Export All": the text of the key misc.preset in the current language. */
export const ALL_PRESETS_FILE_NAME = "Preset";
