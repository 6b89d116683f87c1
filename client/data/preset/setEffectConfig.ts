import type { Catalogue } from "./catalogue";

/** "ShimenawasReminiscence" → "shimenawas_reminiscence". */
export function snakeCase(name: string): string {
  return name.replace(/[A-Z]/g, (c) => "_" + c).toLowerCase().replace(/^_/, "");
}

export function configKey(engineSetName: string): string {
  return "config_" + snakeCase(engineSetName);
}

export type SetEffectConfig = Record<string, Record<string, unknown>>;

function clone<T>(v: T): T {
  return v === undefined ? v : (JSON.parse(JSON.stringify(v)) as T);
}

/** Every set with options, each option (2-piece first, then 4-piece) at its default. */
export function defaultSetEffectConfig(catalogue: Catalogue): SetEffectConfig {
  const out: SetEffectConfig = {};
  for (const name of catalogue.setNames()) {
    const p = catalogue.setParams(name);
    const params = [...(p?.config2 ?? []), ...(p?.config4 ?? [])];
    if (params.length === 0) continue;
    out[configKey(name)] = Object.fromEntries(params.map((d) => [d.name, clone(d.default)]));
  }
  return out;
}

/** The defaults, with every option present in both taken from `stored` (applying a preset). */
export function mergeSetEffectConfig(catalogue: Catalogue, stored: unknown): SetEffectConfig {
  const out = defaultSetEffectConfig(catalogue);
  if (typeof stored !== "object" || stored === null) return out;
  for (const [key, record] of Object.entries(out)) {
    const from = (stored as Record<string, unknown>)[key];
    if (typeof from !== "object" || from === null) continue;
    for (const param of Object.keys(record)) {
      if (param in from) record[param] = clone((from as Record<string, unknown>)[param]);
    }
  }
  return out;
}
