import Fuse from "fuse.js";
import type { BuffMeta } from "../../meta";

export interface BuffEntry {
  name: string;
  title: string;
  description: string;
  genre: string;
}

/** Fuzzy search over the buffs' shown names and descriptions; an empty query keeps every entry. */
export function searchBuffs(entries: readonly BuffEntry[], query: string): BuffEntry[] {
  const q = query.trim();
  if (q === "") return [...entries];
  const fuse = new Fuse(entries as BuffEntry[], { keys: ["title", "description", "name"], threshold: 0.4, ignoreLocation: true });
  return fuse.search(q).map((r) => r.item);
}

export function buffEntries(buffs: readonly BuffMeta[], text: (index: number | null) => string): BuffEntry[] {
  return buffs.map((b) => ({ name: b.name, title: text(b.nameLocale) || b.name, description: text(b.description), genre: b.genre }));
}
