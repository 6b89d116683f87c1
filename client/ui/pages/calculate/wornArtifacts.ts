// What a character wears now, by the import: the import folder's combination titled with the
// character, else the wearer each piece was imported with.
import type { ArtifactRecord } from "../../../data/artifact/record";
import { SLOT_KEYS } from "../../../data/artifact/slots";
import zhCn from "../../i18n/texts/zh-cn";
import { characterData } from "../../meta";

/** Scanners write names with or without spaces, dots and case: those are not compared. */
export const wearerKey = (name: string): string => name.toLowerCase().replace(/[\s_.'’·・-]/g, "");

/**
 * The wearer texts that name `character`: its own name and its Chinese name (what the import
 * files bring), and the name shown in the current language (`shownName`).
 */
export function wearerKeys(character: string, shownName: string): Set<string> {
  const keys = new Set([wearerKey(character), wearerKey(shownName)]);
  const locale = characterData[character]?.nameLocale;
  const zh = locale === undefined ? undefined : (zhCn.a as readonly string[])[locale];
  if (zh) keys.add(wearerKey(zh));
  keys.delete("");
  return keys;
}

/**
 * The ids worn in each slot (slot order, -1 for none). An artifact's wearer is its import-folder
 * combination's title, else its imported wearer; of two pieces worn in one slot (a wearer left on
 * a piece by an older import) the newest, the highest id, is taken.
 */
export function wornIds(keys: ReadonlySet<string>, records: Iterable<ArtifactRecord>, folderWearers: ReadonlyMap<number, string>): number[] {
  const out = SLOT_KEYS.map(() => -1);
  for (const a of records) {
    const wearer = folderWearers.get(a.id) ?? (typeof a.equip === "string" ? a.equip : "");
    if (wearer === "" || !keys.has(wearerKey(wearer))) continue;
    const slot = SLOT_KEYS.indexOf(a.position);
    if (slot >= 0 && a.id > out[slot]!) out[slot] = a.id;
  }
  return out;
}
