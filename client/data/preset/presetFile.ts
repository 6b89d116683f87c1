import { diag } from "../log";
import { notifier } from "../notifier";
import { presetFileProblem } from "./presetCheck";
import type { PresetEntry } from "./presetItem";
import type { PresetStore } from "./presetStore";

export const WRONG_FORMAT = "Wrong format";

/**
 * Import a preset file's text. `null` (no file chosen) does nothing. Returns
 * whether the dialog may close. A file with any entry that is not a sound
 * preset (see presetCheck; option values held to the store's catalogue) adds
 * none; the first reason goes to the log.
 */
export function importPresetFile(store: PresetStore, text: string | null): boolean {
  if (text === null) return false;
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    value = undefined;
  }
  const problem = value === undefined ? "file: is not JSON" : presetFileProblem(value, store.catalogue());
  if (problem !== null) {
    diag().info("preset file refused:", problem);
    notifier().error(WRONG_FORMAT);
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
