import { computed, reactive } from "vue";
import { newId } from "../artifact/identity";
import { slotIndex } from "../artifact/slots";
import { diag } from "../log";
import { plainCopy } from "../plainCopy";

export interface KumiDir {
  id: number;
  title: string;
  dir: true;
  children: number[];
}

export interface KumiItem {
  id: number;
  title: string;
  dir: false;
  artifactIds: (number | null)[] | null;
}

export type KumiEntry = KumiDir | KumiItem;

export const DEFAULT_DIR_ID = 0;
export const IMPORT_DIR_ID = 1;
const FIXED_TITLES: Readonly<Record<number, string>> = { 0: "默认收藏夹", 1: "游戏中导入" };
export const IMPORT_DIR_TITLE = "游戏中导入";

function freshDir(id: number, title: string): KumiDir {
  return { id, title, dir: true, children: [] };
}

/** Looks up an artifact's slot; the saved-combination store holds no artifacts itself. */
export type ArtifactSlotLookup = (artifactId: number) => string | undefined;

export type KumiStore = ReturnType<typeof createKumiStore>;

export function createKumiStore(artifactSlot: ArtifactSlotLookup, now: () => number = Date.now) {
  const state = reactive({
    kumi: [] as KumiEntry[],
    kumiById: new Map<number, KumiEntry>(),
  });

  function rebuildMap(): void {
    state.kumiById = new Map(state.kumi.map((k) => [k.id, k]));
  }

  function removeItems(ids: readonly number[]): void {
    const gone = new Set(ids);
    state.kumi = state.kumi.filter((k) => !gone.has(k.id));
    for (const id of ids) state.kumiById.delete(id);
  }

  function combination(id: number): KumiItem | undefined {
    const item = state.kumiById.get(id);
    return item && !item.dir ? item : undefined;
  }

  function folder(id: number): KumiDir | undefined {
    const item = state.kumiById.get(id);
    return item && item.dir ? item : undefined;
  }

  function slotted(item: KumiItem): (number | null)[] {
    if (!item.artifactIds || item.artifactIds.length === 0) item.artifactIds = [null, null, null, null, null];
    return item.artifactIds;
  }

  const store = {
    state,
    dirs: computed(() => state.kumi.filter((k): k is KumiDir => k.dir)),
    kumisByDirId: computed(() => {
      const out = new Map<number, KumiItem[]>();
      for (const k of state.kumi) {
        if (!k.dir) continue;
        out.set(
          k.id,
          k.children.map((c) => state.kumiById.get(c)).filter((c): c is KumiItem => c !== undefined && !c.dir),
        );
      }
      return out;
    }),

    /** Load a stored list (or the object layouts of older versions); null gives the two fixed folders. */
    init(value: unknown): void {
      let items: unknown[];
      if (value === null || value === undefined) items = [];
      else if (Array.isArray(value)) items = value;
      else if (typeof value === "object") {
        const v = value as Record<string, unknown>;
        const inner = "kumi" in v ? v.kumi : v;
        if (Array.isArray(inner)) items = inner;
        else if (typeof inner === "object" && inner !== null) items = Object.values(inner);
        else throw new Error("the stored artifact groups are not a list");
      } else throw new Error("the stored artifact groups are not a list");

      const list: KumiEntry[] = [];
      for (const raw of items) {
        if (typeof raw !== "object" || raw === null) {
          diag().error("dropping an artifact group entry that is not an object:", raw);
          continue;
        }
        const item = raw as KumiEntry;
        if (typeof item.id !== "number") item.id = newId();
        if (item.dir) {
          if (!Array.isArray(item.children)) item.children = [];
        } else {
          (item as KumiItem).dir = false;
        }
        if (typeof item.title !== "string") item.title = String(item.title ?? "");
        list.push(item);
      }
      list.sort((a, b) => a.id - b.id);

      for (const id of [DEFAULT_DIR_ID, IMPORT_DIR_ID]) {
        const holders = list.filter((k) => k.id === id);
        if (holders.some((k) => k.dir)) continue;
        // A combination stored under a fixed folder's id keeps its content under a new id.
        for (const item of holders) {
          const moved = newId();
          for (const k of list) if (k.dir) k.children = k.children.map((c) => (c === id ? moved : c));
          item.id = moved;
        }
        list.push(freshDir(id, FIXED_TITLES[id]!));
      }
      state.kumi = list;
      rebuildMap();
    },

    createDir(title: string): number {
      const dir = freshDir(newId(), title);
      state.kumi.push(dir);
      state.kumiById.set(dir.id, dir);
      return dir.id;
    },

    deleteDir(id: number): void {
      const dir = folder(id);
      if (!dir) return;
      removeItems([id, ...dir.children]);
    },

    clearDir(id: number): void {
      const dir = folder(id);
      if (!dir || dir.children.length === 0) return;
      const children = dir.children;
      dir.children = [];
      removeItems(children);
    },

    rename(id: number, title: string): void {
      const item = state.kumiById.get(id);
      if (item) item.title = title;
    },

    /** Keep the filled import folder under a new id and title, and start an empty one. */
    backupImportDir(): void {
      const dir = folder(IMPORT_DIR_ID);
      if (!dir || dir.children.length === 0) return;
      state.kumiById.delete(IMPORT_DIR_ID);
      dir.id = newId();
      dir.title = `${IMPORT_DIR_TITLE}-${now()}`;
      state.kumiById.set(dir.id, dir);
      const fresh = freshDir(IMPORT_DIR_ID, IMPORT_DIR_TITLE);
      state.kumi.push(fresh);
      state.kumiById.set(IMPORT_DIR_ID, fresh);
    },

    createKumi(dirId: number, title: string): number | undefined {
      return store.addKumi(dirId, title, [null, null, null, null, null]);
    },

    addKumi(dirId: number, title: string, artifactIds: (number | null)[]): number | undefined {
      const dir = folder(dirId);
      if (!dir) return undefined;
      const item: KumiItem = { id: newId(), title, dir: false, artifactIds: [...artifactIds] };
      state.kumi.push(item);
      state.kumiById.set(item.id, item);
      dir.children.push(item.id);
      return item.id;
    },

    deleteKumi(id: number): void {
      const item = state.kumiById.get(id);
      if (!item) return;
      removeItems([id]);
      const holder = state.kumi.find((k): k is KumiDir => k.dir && k.children.includes(id));
      if (holder) holder.children = holder.children.filter((c) => c !== id);
    },

    /** Put the artifact at its slot's index; an artifact no longer stored is ignored. */
    addArtifact(kumiId: number, artifactId: number): void {
      const item = combination(kumiId);
      const slot = artifactSlot(artifactId);
      if (!item || slot === undefined) return;
      slotted(item)[slotIndex(slot)] = artifactId;
    },

    deleteArtifact(kumiId: number, artifactId: number): void {
      const item = combination(kumiId);
      const slot = artifactSlot(artifactId);
      if (!item || slot === undefined) return;
      slotted(item)[slotIndex(slot)] = null;
    },

    itemById(id: number): KumiEntry | undefined {
      return state.kumiById.get(id);
    },

    savedForm(): KumiEntry[] {
      return plainCopy(state.kumi);
    },
  };
  return store;
}
