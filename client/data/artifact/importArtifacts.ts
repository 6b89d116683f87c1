import type { KumiStore } from "../kumi/kumiStore";
import { IMPORT_DIR_ID } from "../kumi/kumiStore";
import { diag } from "../log";
import { PAGE_PACE, pacer, type Pace } from "../pace";
import { plainCopy } from "../plainCopy";
import type { ArtifactStore } from "./artifactStore";
import { fullHash, fullKey, looseKey } from "./hash";
import { newId } from "./identity";
import type { ArtifactRecord } from "./record";
import { isSetKey } from "./setTable";
import { SLOT_KEYS, slotIndex } from "./slots";
import { FormatProblemError, type FormatProblem } from "../transfer/formatProblem";
import { artifactProblemOf } from "./validate";

// The page pace is shared with the save; kept here too for the importers that use it.
export { PAGE_PACE, type Pace } from "../pace";

export interface ImportResult {
  skip: number;
  upgrade: number;
  add: number;
  remove: number;
  /** Entries left out because their set is not in the set table. */
  unknownSet: number;
}

/** The batch is not an artifact file; nothing was changed. `problem` says where and why. */
export class WrongFormatError extends FormatProblemError {
  constructor(problem: FormatProblem) {
    super(problem);
    this.name = "WrongFormatError";
  }
}

/**
 * Checks the whole batch before anything is merged, so that a broken file
 * changes nothing. Returns the entries in the order flower, feather, sand, cup, head.
 */
export function readBatch(batch: unknown): ArtifactRecord[] {
  if (typeof batch !== "object" || batch === null || Array.isArray(batch)) {
    throw new WrongFormatError({ entry: "", field: "the file", code: "notObject" });
  }
  const lists = batch as Record<string, unknown>;
  if (!SLOT_KEYS.some((s) => s in lists)) throw new WrongFormatError({ entry: "", field: "", code: "noSlotLists" });
  const out: ArtifactRecord[] = [];
  for (const slot of SLOT_KEYS) {
    const list = lists[slot];
    if (list === undefined || list === null) continue;
    if (!Array.isArray(list)) throw new WrongFormatError({ entry: "", field: slot, code: "notList" });
    list.forEach((entry, i) => {
      const problem = artifactProblemOf(entry);
      if (problem) throw new WrongFormatError({ entry: `${slot}[${i}]`, ...problem });
      out.push(entry as ArtifactRecord);
    });
  }
  return out;
}

export interface ImportDeps {
  artifacts: ArtifactStore;
  kumi: KumiStore;
}

/** The contents of the collection before the merge, known by their hash texts. */
interface StoreIndex {
  byFull: Map<string, ArtifactRecord>;
  byLoose: Map<string, ArtifactRecord>;
}

function indexRecord(index: StoreIndex, a: ArtifactRecord): void {
  index.byFull.set(fullKey(a), a);
  index.byLoose.set(looseKey(a), a);
}

interface Keyed {
  entry: ArtifactRecord;
  full: string;
  loose: string;
  /** The record to store if the entry is new: a copy, made ahead in the sliced import. */
  copy?: ArtifactRecord;
}

function keyEntry(entry: ArtifactRecord): Keyed {
  return { entry, full: fullKey(entry), loose: looseKey(entry) };
}

/** The stored form of a new entry: a copy with its flag and no identity yet. */
function newRecord(entry: ArtifactRecord): ArtifactRecord {
  const copy = plainCopy(entry);
  copy.omit = entry.omit === true;
  return copy;
}

/**
 * Merge a batch (the saved form) into the collection: skip, upgrade, add, remove unseen, group by wearer.
 * Runs in one go; `importArtifactsInSlices` does the same without holding the page.
 */
export function importArtifacts(deps: ImportDeps, batch: unknown, deleteUnseen: boolean, backupImportFolder: boolean): ImportResult {
  const entries = readBatch(batch);
  const index: StoreIndex = { byFull: new Map(), byLoose: new Map() };
  for (const a of deps.artifacts.allRecords()) indexRecord(index, a);
  return merge(deps, index, entries.map(keyEntry), deleteUnseen, backupImportFolder);
}

/**
 * The same merge for large files: checking, indexing and hashing run in slices
 * between which the page draws (its overlay animates) and answers input; the
 * stores change in one step at the end, so the page redraws and saves once.
 */
export async function importArtifactsInSlices(
  deps: ImportDeps,
  batch: unknown,
  deleteUnseen: boolean,
  backupImportFolder: boolean,
  pace: Pace = PAGE_PACE,
): Promise<ImportResult> {
  const entries = readBatch(batch);
  const step = pacer(pace);
  const index: StoreIndex = { byFull: new Map(), byLoose: new Map() };
  for (const a of deps.artifacts.allRecords()) {
    indexRecord(index, a);
    await step();
  }
  const keyed: Keyed[] = [];
  for (const entry of entries) {
    const k = keyEntry(entry);
    keyed.push(k);
    // The copy and the digest are the slow part: made here, the merge finds them ready.
    if (isSetKey(entry.setName) && !index.byFull.has(k.full)) {
      k.copy = newRecord(entry);
      fullHash(k.copy);
    }
    await step();
  }
  // The collection may have changed while this one waited: index it again (cheap, no digests).
  index.byFull.clear();
  index.byLoose.clear();
  for (const a of deps.artifacts.allRecords()) indexRecord(index, a);
  return merge(deps, index, keyed, deleteUnseen, backupImportFolder);
}

function merge(deps: ImportDeps, index: StoreIndex, entries: Keyed[], deleteUnseen: boolean, backupImportFolder: boolean): ImportResult {
  const { artifacts: store, kumi } = deps;
  const { byFull, byLoose } = index;
  const result: ImportResult = { skip: 0, upgrade: 0, add: 0, remove: 0, unknownSet: 0 };
  const seen = new Set<number>();
  const wearers = new Map<string, number[]>();
  // New records go in together after the loop: one change of the collection.
  const added: ArtifactRecord[] = [];

  for (const { entry, full, loose, copy } of entries) {
    // Such entries would vanish at the next load; they are left out and counted instead.
    if (!isSetKey(entry.setName)) {
      result.unknownSet++;
      continue;
    }
    let id: number;
    const same = byFull.get(full);
    const earlier = same ? undefined : byLoose.get(loose);
    if (same) {
      id = same.id;
      seen.add(id);
      result.skip++;
    } else if (earlier && entry.level > earlier.level) {
      id = earlier.id;
      const { id: _id, omit, ...rest } = plainCopy(entry);
      // The stored flag stays unless the file brings one.
      const fields: Partial<ArtifactRecord> = typeof omit === "boolean" ? { ...rest, omit } : rest;
      store.updateArtifact(id, fields);
      seen.add(id);
      result.upgrade++;
    } else {
      const record = copy ?? newRecord(entry);
      record.id = id = newId();
      added.push(record);
      result.add++;
    }
    if (typeof entry.equip === "string" && entry.equip !== "") {
      const list = wearers.get(entry.equip) ?? [];
      list.push(id);
      wearers.set(entry.equip, list);
    }
  }

  store.addMany(added);

  if (deleteUnseen) {
    for (const a of byFull.values()) {
      if (!seen.has(a.id)) {
        store.removeArtifact(a.id);
        result.remove++;
      }
    }
  }

  if (kumi.itemById(IMPORT_DIR_ID)?.dir) {
    if (backupImportFolder) kumi.backupImportDir();
    else kumi.clearDir(IMPORT_DIR_ID);
    for (const [wearer, ids] of wearers) kumi.addKumi(IMPORT_DIR_ID, wearer, bySlot(store, ids));
  }

  diag().info(
    `import result: skip ${result.skip}, upgrade ${result.upgrade}, new ${result.add}, remove ${result.remove}`,
  );
  return result;
}

/** One entry per slot, so that applying the group puts every piece in its own slot. */
function bySlot(store: ArtifactStore, ids: number[]): (number | null)[] {
  const out: (number | null)[] = [null, null, null, null, null];
  for (const id of ids) {
    const a = store.getArtifact(id);
    if (a) out[slotIndex(a.position)] = id;
  }
  return out;
}
