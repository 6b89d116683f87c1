import { settings } from "../settings";
import rawTable from "./artifact-sets.json";
import { SLOT_KEYS, type SlotKey } from "./slots";

/** A display text in the interface's languages. */
export interface LocalText {
  en: string;
  zh: string;
}

/** An option of a set effect, a character, a weapon, a buff or a target function. */
export interface ParamDescriptor {
  name: string;
  /** Display title: a text index of the generated text list, or a text. */
  title?: number | string | LocalText | null;
  type: string;
  default: unknown;
  min?: number;
  max?: number;
  options?: unknown[];
  /** Display titles of the choices of an "option" editor (text indexes), in `options` order. */
  optionTitles?: (number | null)[];
}

export interface SetPiece {
  text: LocalText;
  /** Picture address, built from the picture template setting; empty when none is set. */
  readonly url: string;
}

export interface SetEntry {
  eng: string;
  /** Engine set name. */
  name2: string;
  name: LocalText;
  minStar: number;
  maxStar: number;
  effect1?: LocalText;
  effect2: LocalText;
  effect4: LocalText;
  flower?: SetPiece;
  feather?: SetPiece;
  sand?: SetPiece;
  cup?: SetPiece;
  head?: SetPiece;
  config2: ParamDescriptor[];
  config4: ParamDescriptor[];
}

export function pictureUrl(engineSetName: string, slot: SlotKey): string {
  const t = settings.artifactPictureTemplate;
  return t ? t.replaceAll("{set}", engineSetName).replaceAll("{slot}", slot) : "";
}

function build(): Record<string, SetEntry> {
  const out: Record<string, SetEntry> = {};
  for (const [key, raw] of Object.entries(rawTable as Record<string, Record<string, unknown>>)) {
    const entry = { ...raw } as unknown as SetEntry;
    for (const slot of SLOT_KEYS) {
      const piece = raw[slot] as { text: LocalText } | undefined;
      if (!piece) continue;
      const name2 = entry.name2;
      // The picture host is a setting that may change while the program runs.
      entry[slot] = Object.defineProperty({ text: piece.text }, "url", {
        get: () => pictureUrl(name2, slot),
        enumerable: true,
      }) as SetPiece;
    }
    out[key] = entry;
  }
  return out;
}

export const SET_TABLE: Readonly<Record<string, SetEntry>> = build();
export const SET_KEYS: readonly string[] = Object.keys(SET_TABLE);

export function isSetKey(key: unknown): key is string {
  return typeof key === "string" && Object.prototype.hasOwnProperty.call(SET_TABLE, key);
}

export function setSlots(key: string): SlotKey[] {
  const entry = SET_TABLE[key];
  return entry ? SLOT_KEYS.filter((s) => entry[s]) : [];
}

/** The picture of the first slot the set has, in slot order. */
export function setPicture(key: string): string {
  const entry = SET_TABLE[key];
  const slot = setSlots(key)[0];
  if (!entry || !slot) throw new Error("artifact with no artifact");
  return entry[slot]!.url;
}

export function slotPicture(key: string, slot: SlotKey): string {
  const piece = SET_TABLE[key]?.[slot];
  if (!piece) throw new Error("artifact can't exist");
  return piece.url;
}
