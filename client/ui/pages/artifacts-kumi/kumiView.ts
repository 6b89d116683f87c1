import Fuse from "fuse.js";
import type { ArtifactRecord } from "../../../data/artifact/record";
import { slotIndex } from "../../../data/artifact/slots";
import { DEFAULT_DIR_ID, IMPORT_DIR_ID, type KumiItem } from "../../../data/kumi/kumiStore";

// Titles of the group buttons, fixed in Chinese in both languages.
export const DELETE_GROUP_TITLE = "删除";
export const RENAME_GROUP_TITLE = "重命名";

/**
 * The five boxes of a group in slot order: each listed artifact that still exists goes into the
 * box of its own slot, whatever its index (imported groups list ids in batch order); a later id
 * of the same slot wins.
 */
export function groupBoxes(ids: readonly (number | null)[] | null, lookup: (id: number) => ArtifactRecord | undefined): (ArtifactRecord | null)[] {
  const boxes: (ArtifactRecord | null)[] = [null, null, null, null, null];
  for (const id of ids ?? []) {
    const a = id === null ? undefined : lookup(id);
    if (a) boxes[slotIndex(a.position)] = a;
  }
  return boxes;
}

/** The groups whose titles match the search (fuzzily), in their order; an empty search matches all. */
export function searchGroups(groups: readonly KumiItem[], query: string): KumiItem[] {
  const q = query.trim();
  if (q === "") return [...groups];
  const hits = new Set(new Fuse(groups as KumiItem[], { keys: ["title"], threshold: 0.4, ignoreLocation: true }).search(q).map((r) => r.item.id));
  return groups.filter((g) => hits.has(g.id));
}

/** Folders 0 and 1 keep their titles and are never deleted. */
export function isFixedFolder(id: number): boolean {
  return id === DEFAULT_DIR_ID || id === IMPORT_DIR_ID;
}
