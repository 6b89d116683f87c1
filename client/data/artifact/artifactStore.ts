import { computed, reactive } from "vue";
import { plainCopy } from "../plainCopy";
import { toEngineArtifact } from "./engineForm";
import { fullHash } from "./hash";
import { newId } from "./identity";
import type { ArtifactInput, ArtifactRecord, ArtifactsBySlot } from "./record";
import { isSetKey } from "./setTable";
import { SLOT_KEYS } from "./slots";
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
  });

  function count(hash: string): void {
    state.hashCounts.set(hash, (state.hashCounts.get(hash) ?? 0) + 1);
  }

  function uncount(hash: string): void {
    const n = (state.hashCounts.get(hash) ?? 0) - 1;
    if (n > 0) state.hashCounts.set(hash, n);
    else state.hashCounts.delete(hash);
  }

  function assertUsable(record: unknown): void {
    const problem = artifactProblem(record);
    if (problem) throw new Error(`not a valid artifact: ${problem}`);
  }

  const artifactsByPosition = computed<ArtifactsBySlot>(() => {
    const out = emptyBySlot();
    for (const a of state.artifacts.values()) out[a.position]?.push(a);
    return out;
  });

  const store = {
    state,
    artifactsByPosition,
    artifactsCount: computed(() => state.artifacts.size),
    artifacts20Count: computed(() => {
      let n = 0;
      for (const a of state.artifacts.values()) if (a.level === 20) n++;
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
      return copy.id;
    },

    removeArtifact(id: number): void {
      const a = state.artifacts.get(id);
      if (!a) return;
      uncount(a.contentHash);
      state.artifacts.delete(id);
    },

    /** Copy `fields` onto the record; its identity stays. Throws, changing nothing, when the result is no valid artifact. */
    updateArtifact(id: number, fields: Partial<ArtifactRecord>): void {
      const a = state.artifacts.get(id);
      if (!a) return;
      const { id: _ignored, ...rest } = plainCopy(fields);
      const next = { ...plainCopy(a), ...rest } as ArtifactRecord;
      assertUsable(next);
      uncount(a.contentHash);
      Object.assign(a, rest);
      a.contentHash = fullHash(a);
      count(a.contentHash);
    },

    toggleArtifact(id: number): void {
      const a = state.artifacts.get(id);
      if (a) a.omit = !a.omit;
    },
    lockArtifact(id: number): void {
      const a = state.artifacts.get(id);
      if (a) a.omit = true;
    },
    unlockArtifact(id: number): void {
      const a = state.artifacts.get(id);
      if (a) a.omit = false;
    },
    unlockAll(): void {
      for (const a of state.artifacts.values()) a.omit = false;
    },
    deleteAll(): void {
      state.artifacts = new Map();
      state.hashCounts = new Map();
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

    allEngineArtifacts() {
      return [...state.artifacts.values()].map(toEngineArtifact);
    },

    /** The value written to storage: plain copies, one list per slot. */
    savedForm(): ArtifactsBySlot {
      return plainCopy(artifactsByPosition.value);
    },
  };
  return store;
}
