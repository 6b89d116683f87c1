import type { ArtifactRecord } from "../../../data/artifact/record";

export const PICKER_PAGE_SIZE = 20;

/** The artifacts the picker lists: by main stat and set when given ("" or "any" for no set filter). */
export function pickable(list: readonly ArtifactRecord[], mainStat: string, set: string): ArtifactRecord[] {
  return list.filter((a) => (mainStat === "" || a.mainTag.name === mainStat) && (set === "" || set === "any" || a.setName === set));
}

export function pageOf<T>(list: readonly T[], page: number, size = PICKER_PAGE_SIZE): T[] {
  return list.slice((page - 1) * size, page * size);
}
