import type { ArtifactRecord } from "../../../data/artifact/record";
import { SET_TABLE, setSlots } from "../../../data/artifact/setTable";
import { slotInfo, type SlotKey } from "../../../data/artifact/slots";
import { GOOD_TABLE, mainStatValue } from "../../../data/transfer/goodFormat";
import { displayValue } from "../../components/artifactText";
import { mainMaxText } from "./addForm";
import { parseStatValue, subStatsFromRows, type StatRow } from "./statRows";

/** The edit drawer's fields: always four sub-stat rows, an empty row has no stat. */
export interface EditForm {
  setName: string;
  position: SlotKey;
  star: number;
  level: number;
  mainName: string;
  mainValue: string;
  subs: StatRow[];
}

export function editFormFrom(a: ArtifactRecord): EditForm {
  const subs: StatRow[] = a.normalTags.map((s) => ({ name: s.name, value: displayValue(s.name, s.value) }));
  while (subs.length < 4) subs.push({ name: "", value: "" });
  return {
    setName: a.setName,
    position: a.position,
    star: a.star,
    level: a.level,
    mainName: a.mainTag.name,
    mainValue: displayValue(a.mainTag.name, a.mainTag.value),
    subs,
  };
}

export function editChooseSet(f: EditForm, setName: string): void {
  if (!SET_TABLE[setName]) return;
  f.setName = setName;
  const slots = setSlots(setName);
  if (!slots.includes(f.position)) editChooseSlot(f, slots[0]!);
}

export function editChooseSlot(f: EditForm, slot: SlotKey): void {
  f.position = slot;
  const allowed = slotInfo(slot).mainStats;
  if (!allowed.includes(f.mainName as never)) {
    f.mainName = allowed[0]!;
    f.mainValue = mainValueText(f.mainName, f.star, f.level) ?? mainMaxText(f.mainName);
  }
}

const GOOD_KEY = new Map(GOOD_TABLE.stats.map((s) => [s.program, s.good]));

/** The game's main-stat value of a stat at a rarity and level, as typed; undefined where the game has none. */
export function mainValueText(name: string, star: number, level: number): string | undefined {
  const key = GOOD_KEY.get(name);
  const v = key === undefined ? undefined : mainStatValue(key, star, level);
  return v === undefined ? undefined : displayValue(name, v);
}

// A main stat follows its level, rarity and stat: the game gives it one value for each. Where
// the game has no value (a rarity it lacks) the typed value stays.
function followMain(f: EditForm): void {
  const text = mainValueText(f.mainName, f.star, f.level);
  if (text !== undefined) f.mainValue = text;
}

export function editChooseLevel(f: EditForm, level: number): void {
  f.level = level;
  followMain(f);
}

export function editChooseStar(f: EditForm, star: number): void {
  f.star = star;
  f.level = Math.min(f.level, 4 * star);
  followMain(f);
}

export function editChooseMain(f: EditForm, name: string): void {
  f.mainName = name;
  followMain(f);
}

export function clearSubRow(f: EditForm, row: number): void {
  if (f.subs[row]) f.subs[row] = { name: "", value: "" };
}

export type EditResult =
  | { ok: true; fields: Pick<ArtifactRecord, "setName" | "star" | "level" | "position" | "mainTag" | "normalTags"> }
  | { ok: false; reason: "mainValue" };

/**
 * The fields the drawer applies. A main value that is no number is refused
 * rather than stored, so no record ever loses its main stat.
 */
export function editFields(f: EditForm): EditResult {
  const main = parseStatValue(f.mainName, f.mainValue);
  if (main === null) return { ok: false, reason: "mainValue" };
  return {
    ok: true,
    fields: {
      setName: f.setName,
      star: f.star,
      level: f.level,
      position: f.position,
      mainTag: { name: f.mainName, value: main },
      normalTags: subStatsFromRows(f.subs),
    },
  };
}
