import type { KumiStore } from "../kumi/kumiStore";
import { IMPORT_DIR_ID } from "../kumi/kumiStore";
import { diag } from "../log";
import { PAGE_PACE, pacer, type Pace } from "../pace";
import { plainCopy } from "../plainCopy";
import type { ArtifactStore } from "./artifactStore";
import type { SkipCount } from "../transfer/goodFormat";
import { fullHash, fullKey, looseKey } from "./hash";
import { newId } from "./identity";
import { prepareEntry, type PreparedEntry, type PreparedFile } from "./prepareImport";
import { browserPrepareWorker, prepareOffPage, type PrepareWorkerFactory } from "./prepareOffPage";
import type { PieceRefusal } from "./artifactCheck";
import { readCheckedBatch } from "./readBatch";
import type { ArtifactRecord } from "./record";
import { isSetKey } from "./setTable";
import { slotIndex } from "./slots";

// The page pace is shared with the save; kept here too for the importers that use it.
export { PAGE_PACE, type Pace } from "../pace";

export interface ImportResult {
  skip: number;
  upgrade: number;
  add: number;
  remove: number;
  /** Entries left out because their set is not in the set table. */
  unknownSet: number;
  /** Entries left out because the game could not have given them (the artifact check), by name. */
  refused: PieceRefusal[];
}

export { readBatch, WrongFormatError } from "./readBatch";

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

function indexNow(store: ArtifactStore): StoreIndex {
  const index: StoreIndex = { byFull: new Map(), byLoose: new Map() };
  for (const a of store.allRecords()) indexRecord(index, a);
  return index;
}

/**
 * The index made between frames. It is current when this resolves: the
 * collection may change during a pause, and is then indexed again.
 */
async function indexInSlices(store: ArtifactStore, step: () => Promise<void>): Promise<StoreIndex> {
  for (;;) {
    const revision = store.state.revision;
    const index: StoreIndex = { byFull: new Map(), byLoose: new Map() };
    for (const a of store.allRecords()) {
      indexRecord(index, a);
      await step();
    }
    if (store.state.revision === revision) return index;
  }
}

/** The stored form of a caller's entry: a deep copy, the caller keeps its objects. */
const newRecord = (entry: ArtifactRecord): ArtifactRecord => plainCopy(entry);

/**
 * Merge a batch (the saved form) into the collection: skip, upgrade, add, remove unseen, group by wearer.
 * Runs in one go; `importArtifactsInSlices` does the same without holding the page.
 */
export function importArtifacts(deps: ImportDeps, batch: unknown, deleteUnseen: boolean, backupImportFolder: boolean): ImportResult {
  const { entries, refused } = readCheckedBatch(batch);
  const index = indexNow(deps.artifacts);
  const prepared = entries.map((e) => prepareEntry(e, index.byFull, newRecord));
  return { ...merge(deps, index, prepared, deleteUnseen, backupImportFolder), refused };
}

/**
 * The same merge for large batches: checking, indexing and hashing run in slices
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
  const { entries, refused } = readCheckedBatch(batch);
  const step = pacer(pace);
  const known = await indexInSlices(deps.artifacts, step);
  const prepared: PreparedEntry[] = [];
  for (const entry of entries) {
    prepared.push(prepareEntry(entry, known.byFull, newRecord));
    await step();
  }
  return { ...(await mergeBetweenFrames(deps, prepared, deleteUnseen, backupImportFolder, pace)), refused };
}

/** What an artifact file brought, once merged. */
export interface FileImport {
  format: PreparedFile["format"];
  result: ImportResult;
  skipped: SkipCount[];
}

/**
 * Import an artifact file's text (the program's own format or the scanners'):
 * it is read, checked and hashed in a worker while the page draws, then merged
 * as `importArtifactsInSlices` merges. A refused file throws a
 * `FormatProblemError` and changes nothing.
 */
export async function importArtifactText(
  deps: ImportDeps,
  text: string,
  deleteUnseen: boolean,
  backupImportFolder: boolean,
  pace: Pace = PAGE_PACE,
  worker: PrepareWorkerFactory = browserPrepareWorker,
): Promise<FileImport> {
  const step = pacer(pace);
  const known = await indexInSlices(deps.artifacts, step);
  const file = await prepareOffPage(text, [...known.byFull.keys()], worker);
  const result = await mergeBetweenFrames(deps, file.entries, deleteUnseen, backupImportFolder, pace);
  return { format: file.format, result: { ...result, refused: file.refused }, skipped: file.skipped };
}

/** The merge decided, nothing changed yet. */
interface MergePlan {
  result: ImportResult;
  /** Stored records the file holds (skipped or upgraded). */
  seen: Set<number>;
  upgrades: { id: number; fields: Partial<ArtifactRecord>; hash?: string }[];
  /** New records with their ids and hashes, added together: one change of the collection. */
  added: ArtifactRecord[];
  wearers: Map<string, number[]>;
}

function planMerge(index: StoreIndex, entries: PreparedEntry[]): MergePlan {
  const { byFull, byLoose } = index;
  const plan: MergePlan = { result: { skip: 0, upgrade: 0, add: 0, remove: 0, unknownSet: 0, refused: [] }, seen: new Set(), upgrades: [], added: [], wearers: new Map() };
  const { result, seen, wearers } = plan;
  // A record upgraded by an earlier entry compares at its new level.
  const levels = new Map<number, number>();

  for (const { entry, full, loose, record: prepared, hash } of entries) {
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
    } else if (earlier && entry.level > (levels.get(earlier.id) ?? earlier.level)) {
      id = earlier.id;
      const { id: _id, omit, ...rest } = plainCopy(entry);
      // The stored flag stays unless the file brings one.
      const fields: Partial<ArtifactRecord> = typeof omit === "boolean" ? { ...rest, omit } : rest;
      // The result's hashed fields are all the entry's: its digest, when made ahead, is the result's.
      plan.upgrades.push({ id, fields, hash });
      levels.set(id, entry.level);
      seen.add(id);
      result.upgrade++;
    } else {
      // Prepared while an equal record was stored, which has gone since: made here.
      const record = prepared ?? { ...newRecord(entry), omit: entry.omit === true };
      record.id = id = newId();
      record.contentHash = prepared && hash !== undefined ? hash : fullHash(record);
      plan.added.push(record);
      result.add++;
    }
    if (typeof entry.equip === "string" && entry.equip !== "") {
      const list = wearers.get(entry.equip) ?? [];
      list.push(id);
      wearers.set(entry.equip, list);
    }
  }
  return plan;
}

/** Carry out a plan made on `index`, which must still describe the collection. */
function applyMerge(deps: ImportDeps, index: StoreIndex, plan: MergePlan, deleteUnseen: boolean, backupImportFolder: boolean): ImportResult {
  const { artifacts: store, kumi } = deps;
  const { result, seen } = plan;
  for (const u of plan.upgrades) store.updateArtifact(u.id, u.fields, u.hash);
  store.addChecked(plan.added);

  if (deleteUnseen) {
    for (const a of index.byFull.values()) {
      if (!seen.has(a.id)) {
        store.removeArtifact(a.id);
        result.remove++;
      }
    }
  }

  if (kumi.itemById(IMPORT_DIR_ID)?.dir) {
    if (backupImportFolder) kumi.backupImportDir();
    else kumi.clearDir(IMPORT_DIR_ID);
    for (const [wearer, ids] of plan.wearers) kumi.addKumi(IMPORT_DIR_ID, wearer, bySlot(store, ids));
  }

  diag().info(
    `import result: skip ${result.skip}, upgrade ${result.upgrade}, new ${result.add}, remove ${result.remove}`,
  );
  return result;
}

function merge(deps: ImportDeps, index: StoreIndex, entries: PreparedEntry[], deleteUnseen: boolean, backupImportFolder: boolean): ImportResult {
  return applyMerge(deps, index, planMerge(index, entries), deleteUnseen, backupImportFolder);
}

/**
 * The merge with the deciding and the changing in tasks of their own: the
 * change, and the redraw that follows it, is the one long step left. A
 * collection changed in between is indexed and decided on again.
 */
async function mergeBetweenFrames(
  deps: ImportDeps,
  entries: PreparedEntry[],
  deleteUnseen: boolean,
  backupImportFolder: boolean,
  pace: Pace,
): Promise<ImportResult> {
  const step = pacer(pace);
  for (;;) {
    const index = await indexInSlices(deps.artifacts, step);
    const revision = deps.artifacts.state.revision;
    const plan = planMerge(index, entries);
    await pace.pause();
    if (deps.artifacts.state.revision === revision) return applyMerge(deps, index, plan, deleteUnseen, backupImportFolder);
  }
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
