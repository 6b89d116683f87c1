// The compute-workers setting of this machine, kept in the page-local string store beside the
// language: 1 to the core count (no more than the pool ever starts), or "auto" (one per core).
import { configureSettings, settings } from "../../data/settings";
import { MAX_WORKERS } from "../../data/workers/shares";
import type { StringStore } from "../i18n/languageKey";

export const WORKERS_KEY = "zelo-compute-workers";

/** The most workers the setting may ask for: the cores (1 when the runtime does not say), at most the pool's limit. */
export function coreCount(): number {
  const n = typeof navigator === "undefined" ? undefined : navigator.hardwareConcurrency;
  return Math.min(typeof n === "number" && n >= 1 ? Math.floor(n) : 1, MAX_WORKERS);
}

/** The stored setting: a whole number of workers within 1..cores, else 0 (auto). */
export function storedWorkers(store: StringStore | undefined, cores: number): number {
  let text: string | null = null;
  try {
    text = store?.getItem(WORKERS_KEY) ?? null;
  } catch {
    // Storage refused: auto.
  }
  const n = Number(text);
  return text !== null && Number.isInteger(n) && n >= 1 && n <= cores ? n : 0;
}

/** Use `n` workers (0: auto) from now on, and keep the choice. */
export function chooseWorkers(store: StringStore | undefined, n: number, cores: number): number {
  const value = Number.isInteger(n) && n >= 1 ? Math.min(n, cores) : 0;
  configureSettings({ computeWorkers: value });
  try {
    store?.setItem(WORKERS_KEY, String(value));
  } catch {
    // Nothing to keep it in; the runs still use it.
  }
  return value;
}

/** At start: the kept setting, if any. */
export function startWorkersSetting(store: StringStore | undefined): void {
  configureSettings({ computeWorkers: storedWorkers(store, coreCount()) });
}

export const currentWorkers = (): number => settings.computeWorkers;
