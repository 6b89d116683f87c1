import { SET_TABLE, type ParamDescriptor } from "../artifact/setTable";

export type { ParamDescriptor };

export interface SetParams {
  config2: ParamDescriptor[];
  config4: ParamDescriptor[];
}

/**
 * What the data layer needs from the engine's catalogue: the option lists of
 * each family member. `undefined` means the name is unknown to the catalogue,
 * which is not the same as a member without options.
 */
export interface Catalogue {
  characterParams(name: string): ParamDescriptor[] | undefined;
  weaponParams(name: string): ParamDescriptor[] | undefined;
  targetFunctionParams(name: string): ParamDescriptor[] | undefined;
  buffParams(name: string): ParamDescriptor[] | undefined;
  /** Keyed by engine set name. */
  setParams(engineName: string): SetParams | undefined;
  /** Engine names of every set, in table order. */
  setNames(): string[];
}

type Family = Map<string, ParamDescriptor[]>;

function fail(where: string, what: string): never {
  throw new Error(`catalogue: ${where}: ${what}`);
}

function readDescriptor(v: unknown, where: string): ParamDescriptor {
  if (typeof v !== "object" || v === null) fail(where, "an option is not an object");
  const d = v as Record<string, unknown>;
  if (typeof d.name !== "string") fail(where, "an option has no name");
  if (typeof d.type !== "string") fail(where, `option ${d.name} has no type`);
  if (!("default" in d)) fail(where, `option ${d.name} has no default`);
  return d as unknown as ParamDescriptor;
}

function readList(v: unknown, where: string): ParamDescriptor[] {
  if (v === undefined || v === null) return [];
  if (!Array.isArray(v)) fail(where, "the option list is not a list");
  return v.map((d) => readDescriptor(d, where));
}

// Member entries name their options "config" (as the engine's catalogue
// export does); "configs", "params" and "options" are read as well.
function optionsOf(entry: Record<string, unknown>, where: string): ParamDescriptor[] {
  const key = ["config", "configs", "params", "options"].find((k) => k in entry);
  return readList(key ? entry[key] : undefined, where);
}

/** Members as a list of entries with `name`, or as an object keyed by name. */
function members(v: unknown, family: string): [string, Record<string, unknown>][] {
  if (v === undefined || v === null) return [];
  if (Array.isArray(v)) {
    return v.map((e, i) => {
      if (typeof e !== "object" || e === null || typeof (e as { name?: unknown }).name !== "string") {
        fail(`${family}[${i}]`, "entry without a name");
      }
      return [(e as { name: string }).name, e as Record<string, unknown>];
    });
  }
  if (typeof v === "object") {
    return Object.entries(v as Record<string, unknown>).map(([name, e]) => {
      if (typeof e !== "object" || e === null) fail(`${family}.${name}`, "entry is not an object");
      return [name, e as Record<string, unknown>];
    });
  }
  fail(family, "is neither a list nor an object");
}

function family(v: unknown, name: string): Family {
  return new Map(members(v, name).map(([n, e]) => [n, optionsOf(e, `${name}.${n}`)]));
}

export function setsFromTable(): Map<string, SetParams> {
  return new Map(Object.values(SET_TABLE).map((s) => [s.name2, { config2: s.config2, config4: s.config4 }]));
}

function makeCatalogue(f: {
  characters: Family;
  weapons: Family;
  targetFunctions: Family;
  buffs: Family;
  sets: Map<string, SetParams>;
}): Catalogue {
  return {
    characterParams: (n) => f.characters.get(n),
    weaponParams: (n) => f.weapons.get(n),
    targetFunctionParams: (n) => f.targetFunctions.get(n),
    buffParams: (n) => f.buffs.get(n),
    setParams: (n) => f.sets.get(n),
    setNames: () => [...f.sets.keys()],
  };
}

/**
 * Reads the engine's catalogue export (characters, weapons, buffs, target
 * functions and sets with their option descriptors). Sets missing from the
 * export come from the interface's set table.
 */
export function catalogueFromJson(json: unknown): Catalogue {
  if (typeof json !== "object" || json === null || Array.isArray(json)) fail("top level", "not an object");
  const c = json as Record<string, unknown>;
  const sets = setsFromTable();
  for (const [name, e] of members(c.sets ?? c.artifact_sets, "sets")) {
    const hasPieces = "config2" in e || "config4" in e;
    sets.set(name, {
      config2: readList(hasPieces ? e.config2 : undefined, `sets.${name}`),
      config4: hasPieces ? readList(e.config4, `sets.${name}`) : optionsOf(e, `sets.${name}`),
    });
  }
  return makeCatalogue({
    characters: family(c.characters, "characters"),
    weapons: family(c.weapons, "weapons"),
    targetFunctions: family(c.target_functions ?? c.targetFunctions, "target_functions"),
    buffs: family(c.buffs, "buffs"),
    sets,
  });
}

/** Until the engine's catalogue is installed: sets from the set table, every other name unknown. */
export function tableOnlyCatalogue(): Catalogue {
  return makeCatalogue({
    characters: new Map(),
    weapons: new Map(),
    targetFunctions: new Map(),
    buffs: new Map(),
    sets: setsFromTable(),
  });
}
