import { computed, reactive, toRaw } from "vue";
import { plainCopy } from "../plainCopy";
import { toEngineArtifact } from "./engineForm";
import { fullHash } from "./hash";
import { newId } from "./identity";
import type { ArtifactInput, ArtifactRecord, ArtifactsBySlot } from "./record";
import { isSetKey } from "./setTable";
import { SLOT_KEYS } from "./slots";
import { artifactDefect, defectText, type ArtifactDefect } from "./artifactCheck";
import { suspiciousSubStats } from "./rollSums";
import { artifactProblem } from "./validate";

export interface InitReport {
  /** Records left out because their form is broken (their set being unknown aside). */
  malformed: number;
}

export function emptyBySlot(): ArtifactsBySlot {
  return { flower: [], feather: [], sand: [], cup: [], head: [] };
}

export type ArtifactStore = ReturnType<typeof createArtifactStore>;

export function createArtifactStore() {
  const state = reactive({
    artifacts: new Map<number, ArtifactRecord>(),
    hashCounts: new Map<string, number>(),
    /** Bumped by every change: the saver watches it instead of walking thousands of records. */
    revision: 0,
  });

  function count(hash: string): void {
    state.hashCounts.set(hash, (state.hashCounts.get(hash) ?? 0) + 1);
  }

  function uncount(hash: string): void {
    const n = (state.hashCounts.get(hash) ?? 0) - 1;
    if (n > 0) state.hashCounts.set(hash, n);
    else state.hashCounts.delete(hash);
  }

  // Nothing the game could not have given is kept by a change: the form first, then the artifact check.
  function assertUsable(record: unknown): void {
    const problem = artifactProblem(record);
    if (problem) throw new Error(`not a valid artifact: ${problem}`);
    const defect = artifactDefect(record as ArtifactRecord);
    if (defect) throw new Error(`not a valid artifact: ${defectText(defect)}`);
  }

  function setOmit(a: ArtifactRecord, omit: boolean): void {
    a.omit = omit;
    state.revision++;
  }

  // Every change bumps the revision: the lists depend on it alone, not on
  // thousands of records' fields read through their proxies (a large import
  // would otherwise spend its redraw tracking them). The entries stay the
  // records' reactive forms, so that a card still follows its record.
  const artifactsByPosition = computed<ArtifactsBySlot>(() => {
    void state.revision;
    const out = emptyBySlot();
    for (const a of toRaw(state.artifacts).values()) out[a.position]?.push(reactive(a));
    return out;
  });

  // Pieces stored by an earlier version that fail the check: kept and shown,
  // never handed to a computation.
  const damaged = computed<ReadonlyMap<number, ArtifactDefect>>(() => {
    void state.revision;
    const out = new Map<number, ArtifactDefect>();
    for (const a of toRaw(state.artifacts).values()) {
      const d = artifactDefect(a);
      if (d) out.set(a.id, d);
    }
    return out;
  });

  // Pieces with a sub-stat value no sum of rolls gives (a misread digit): kept and used, only flagged.
  const suspicious = computed<ReadonlyMap<number, string[]>>(() => {
    void state.revision;
    const out = new Map<number, string[]>();
    for (const a of toRaw(state.artifacts).values()) {
      const subs = suspiciousSubStats(a);
      if (subs.length > 0) out.set(a.id, subs);
    }
    return out;
  });

  const store = {
    state,
    artifactsByPosition,
    /** Stored pieces with sub-stat values no sum of the game's rolls gives, by id, with those sub stats. */
    suspicious,
    suspiciousCount: computed(() => suspicious.value.size),
    /** Stored pieces failing the artifact check, by id, with what is wrong. */
    damaged,
    damagedCount: computed(() => damaged.value.size),
    artifactsCount: computed(() => state.artifacts.size),
    artifacts20Count: computed(() => {
      void state.revision;
      let n = 0;
      for (const a of toRaw(state.artifacts).values()) if (a.level === 20) n++;
      return n;
    }),

    /** Replace the content from a saved-form value (null: empty). Throws when the value has no saved form. */
    init(saved: unknown): InitReport {
      if (saved !== null && saved !== undefined && (typeof saved !== "object" || Array.isArray(saved))) {
        throw new Error("the stored artifacts are not a record of slot lists");
      }
      const lists = (saved ?? {}) as Record<string, unknown>;
      for (const slot of SLOT_KEYS) {
        if (lists[slot] !== undefined && lists[slot] !== null && !Array.isArray(lists[slot])) {
          throw new Error(`the stored artifacts of slot ${slot} are not a list`);
        }
      }
      const artifacts = new Map<number, ArtifactRecord>();
      const hashes = new Map<string, number>();
      let malformed = 0;
      for (const slot of SLOT_KEYS) {
        for (const raw of (lists[slot] as unknown[] | undefined) ?? []) {
          if (artifactProblem(raw)) {
            malformed++;
            continue;
          }
          const a = raw as ArtifactRecord;
          if (!isSetKey(a.setName)) continue;
          if (typeof a.id !== "number") a.id = newId();
          if (typeof a.contentHash !== "string") a.contentHash = fullHash(a);
          if (typeof a.omit !== "boolean") a.omit = false;
          const earlier = artifacts.get(a.id);
          if (earlier) hashes.set(earlier.contentHash, (hashes.get(earlier.contentHash) ?? 1) - 1);
          artifacts.set(a.id, a);
          hashes.set(a.contentHash, (hashes.get(a.contentHash) ?? 0) + 1);
        }
      }
      for (const [h, n] of hashes) if (n <= 0) hashes.delete(h);
      // Assigned whole: one change instead of thousands.
      state.artifacts = artifacts;
      state.hashCounts = hashes;
      state.revision++;
      return { malformed };
    },

    getArtifact(id: number): ArtifactRecord | undefined {
      return state.artifacts.get(id);
    },

    addArtifact(record: ArtifactInput, omit = false): number {
      const copy = plainCopy(record) as ArtifactRecord;
      copy.omit = omit;
      copy.id = newId();
      assertUsable(copy);
      copy.contentHash = fullHash(copy);
      state.artifacts.set(copy.id, copy);
      count(copy.contentHash);
      state.revision++;
      return copy.id;
    },

    /**
     * Add many records at once, taking them as they are (copies the caller made,
     * each with its id): one change of the collection instead of one per record.
     * Throws, adding nothing, when one is no valid artifact.
     */
    addMany(records: ArtifactRecord[]): void {
      for (const r of records) assertUsable(r);
      for (const r of records) r.contentHash = fullHash(r);
      store.addChecked(records);
    },

    /**
     * `addMany` for records already checked (`artifactProblemOf`) and hashed
     * (`contentHash` is `fullHash` of the content), as an import makes them
     * away from the page: nothing left but the one change of the collection.
     */
    addChecked(records: ArtifactRecord[]): void {
      const artifacts = new Map(toRaw(state.artifacts));
      const hashes = new Map(toRaw(state.hashCounts));
      for (const r of records) {
        artifacts.set(r.id, r);
        hashes.set(r.contentHash, (hashes.get(r.contentHash) ?? 0) + 1);
      }
      state.artifacts = artifacts;
      state.hashCounts = hashes;
      state.revision++;
    },

    removeArtifact(id: number): void {
      const a = state.artifacts.get(id);
      if (!a) return;
      uncount(a.contentHash);
      state.artifacts.delete(id);
      state.revision++;
    },

    /**
     * Copy `fields` onto the record; its identity stays. Throws, changing nothing, when the result is no valid artifact.
     * `contentHash`: the result's content hash, when the caller has it already.
     */
    updateArtifact(id: number, fields: Partial<ArtifactRecord>, contentHash?: string): void {
      const a = state.artifacts.get(id);
      if (!a) return;
      const { id: _ignored, ...rest } = plainCopy(fields);
      const next = { ...plainCopy(a), ...rest } as ArtifactRecord;
      assertUsable(next);
      uncount(a.contentHash);
      Object.assign(a, rest);
      a.contentHash = contentHash ?? fullHash(a);
      count(a.contentHash);
      state.revision++;
    },

    toggleArtifact(id: number): void {
      const a = state.artifacts.get(id);
      if (a) setOmit(a, !a.omit);
    },
    lockArtifact(id: number): void {
      const a = state.artifacts.get(id);
      if (a) setOmit(a, true);
    },
    unlockArtifact(id: number): void {
      const a = state.artifacts.get(id);
      if (a) setOmit(a, false);
    },
    unlockAll(): void {
      for (const a of state.artifacts.values()) a.omit = false;
      state.revision++;
    },
    deleteAll(): void {
      state.artifacts = new Map();
      state.hashCounts = new Map();
      state.revision++;
    },

    isHashExists(hash: string): boolean {
      return state.hashCounts.has(hash);
    },

    /** Whether a record with the same full content hash is already stored. */
    isDuplicate(record: ArtifactInput): boolean {
      return state.hashCounts.has(fullHash(record));
    },

    allRecords(): ArtifactRecord[] {
      return [...state.artifacts.values()];
    },

    /** The records a computation may use: every one but the damaged. */
    usableRecords(): ArtifactRecord[] {
      const bad = damaged.value;
      return [...state.artifacts.values()].filter((a) => !bad.has(a.id));
    },

    allEngineArtifacts() {
      return store.usableRecords().map(toEngineArtifact);
    },

    /** The value written to storage: plain copies, one list per slot. */
    savedForm(): ArtifactsBySlot {
      return plainCopy(artifactsByPosition.value);
    },

    /**
     * The same lists holding the records themselves, not copies: for a value
     * serialised at once (storage), where copying thousands of records first
     * would only double the work.
     */
    storedForm(): ArtifactsBySlot {
      const out = emptyBySlot();
      for (const a of toRaw(state.artifacts).values()) out[a.position]?.push(a);
      return out;
    },
  };
  return store;
}
