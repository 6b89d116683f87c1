/**
 * The artifacts page draws one page of cards at a time: drawing a few hundred
 * cards at once made a slot switch take a second.
 */
export const ARTIFACTS_PAGE_SIZE = 40;

/** Cards added to the page per frame while it fills. */
export const CARDS_PER_FRAME = 2;

/** The page to show once the list has `total` entries: the same one, or the last that still exists. */
export function clampPage(page: number, total: number, size: number = ARTIFACTS_PAGE_SIZE): number {
  const last = Math.max(1, Math.ceil(total / size));
  return Math.min(Math.max(1, Math.floor(page)), last);
}

/** The entries of page `page` (from 1). */
export function pageSlice<T>(list: readonly T[], page: number, size: number = ARTIFACTS_PAGE_SIZE): T[] {
  const p = clampPage(page, list.length, size);
  return list.slice((p - 1) * size, p * size);
}
