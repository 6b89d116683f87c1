import type { ConfigValue } from "../engine/api";
import type { Catalogue, ParamDescriptor } from "./catalogue";
import { configKey } from "./setEffectConfig";
import type { PresetItem } from "./presetItem";

function clone<T>(v: T): T {
  return v === undefined ? v : (JSON.parse(JSON.stringify(v)) as T);
}

/**
 * Options of `name` by the catalogue's current list: stored values where the
 * option still exists, defaults for new options, dropped options gone. A name
 * the catalogue does not know keeps what was stored, rather than losing it.
 */
export function upgradeParams(
  name: string,
  stored: unknown,
  params: ParamDescriptor[] | undefined,
): ConfigValue {
  if (params === undefined) return clone(stored) as ConfigValue;
  if (params.length === 0) return "NoConfig";
  const old =
    typeof stored === "object" && stored !== null ? (stored as Record<string, unknown>)[name] : undefined;
  const oldRecord = typeof old === "object" && old !== null ? (old as Record<string, unknown>) : {};
  const record: Record<string, unknown> = {};
  for (const p of params) record[p.name] = clone(p.name in oldRecord ? oldRecord[p.name] : p.default);
  return { [name]: record };
}

/**
 * Set-effect options: a stored record per set of the catalogue, with any
 * option it lacks (2-piece or 4-piece) added at its default; sets unknown
 * to the catalogue are dropped.
 */
export function upgradeArtifactConfig(catalogue: Catalogue, stored: unknown): Record<string, Record<string, unknown>> {
  const from = typeof stored === "object" && stored !== null ? (stored as Record<string, unknown>) : {};
  const out: Record<string, Record<string, unknown>> = {};
  for (const set of catalogue.setNames()) {
    const key = configKey(set);
    const p = catalogue.setParams(set);
    const params = [...(p?.config2 ?? []), ...(p?.config4 ?? [])];
    const kept = from[key];
    if (typeof kept === "object" && kept !== null) {
      const record = clone(kept) as Record<string, unknown>;
      for (const d of params) if (!(d.name in record)) record[d.name] = clone(d.default);
      out[key] = record;
    } else if (params.length > 0) {
      out[key] = Object.fromEntries(params.map((d) => [d.name, clone(d.default)]));
    }
  }
  return out;
}

/** A copy of `item` brought up to the catalogue's option lists. Throws on an item without the required parts. */
export function upgradePresetItem(catalogue: Catalogue, item: PresetItem): PresetItem {
  const next = clone(item);
  if (!next.character || typeof next.character.name !== "string") throw new Error("preset has no character");
  if (!next.weapon || typeof next.weapon.name !== "string") throw new Error("preset has no weapon");
  if (!next.targetFunction || typeof next.targetFunction.name !== "string") {
    throw new Error("preset has no target function");
  }
  next.character.params = upgradeParams(
    next.character.name,
    next.character.params,
    catalogue.characterParams(next.character.name),
  );
  next.weapon.params = upgradeParams(next.weapon.name, next.weapon.params, catalogue.weaponParams(next.weapon.name));
  next.targetFunction.params = upgradeParams(
    next.targetFunction.name,
    next.targetFunction.params,
    catalogue.targetFunctionParams(next.targetFunction.name),
  );
  if (next.artifactConfig !== undefined && next.artifactConfig !== null) {
    next.artifactConfig = upgradeArtifactConfig(catalogue, next.artifactConfig);
  }
  return next;
}
