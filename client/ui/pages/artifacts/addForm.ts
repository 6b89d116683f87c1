import { randomSubStats } from "../../../data/artifact/randomSubStats";
import type { ArtifactInput } from "../../../data/artifact/record";
import { SET_TABLE, setSlots } from "../../../data/artifact/setTable";
import { slotInfo, type SlotKey } from "../../../data/artifact/slots";
import { statInfo } from "../../../data/artifact/stats";
import { displayValue } from "../../components/artifactText";
import { parseStatValue, subStatsFromRows, type StatRow } from "./statRows";

export const MAX_SUB_STATS = 4;

/** The add dialog's fields. */
export interface AddForm {
  setName: string;
  position: SlotKey;
  star: number;
  level: number;
  mainName: string;
  mainValue: string;
  /** Chosen sub stats, at most four; the dialog shows four rows. */
  subs: StatRow[];
}

export function newAddForm(): AddForm {
  return { setName: "archaicPetra", position: "flower", star: 5, level: 20, mainName: "lifeStatic", mainValue: "4780", subs: [] };
}

/** The 5-star maximum of a main stat, as typed. */
export function mainMaxText(name: string): string {
  return displayValue(name, statInfo(name).mainMax5);
}

export function chooseSet(f: AddForm, setName: string): void {
  const set = SET_TABLE[setName];
  if (!set) return;
  f.setName = setName;
  f.star = set.maxStar;
  f.level = 4 * f.star;
  const slots = setSlots(setName);
  if (!slots.includes(f.position)) chooseSlot(f, slots[0]!);
}

export function chooseSlot(f: AddForm, slot: SlotKey): void {
  f.position = slot;
  const allowed = slotInfo(slot).mainStats;
  if (!allowed.includes(f.mainName as never)) chooseMainStat(f, allowed[0]!);
}

/** A rarity outside the set's range is ignored. */
export function chooseStar(f: AddForm, star: number): void {
  const set = SET_TABLE[f.setName];
  if (!set || star < set.minStar || star > set.maxStar) return;
  f.star = star;
  f.level = 4 * star;
}

export function chooseMainStat(f: AddForm, name: string): void {
  f.mainName = name;
  f.mainValue = mainMaxText(name);
}

/** A stat chosen in an empty row starts a new entry at 0; in a filled row it renames it. */
export function chooseSubStat(f: AddForm, row: number, name: string): void {
  if (row < f.subs.length) f.subs[row]!.name = name;
  else if (f.subs.length < MAX_SUB_STATS) f.subs.push({ name, value: "0" });
}

export function removeSubStat(f: AddForm, row: number): void {
  if (row < f.subs.length) f.subs.splice(row, 1);
}

export function randomizeSubStats(f: AddForm, random: () => number = Math.random): void {
  f.subs = randomSubStats(f.mainName, 5, 20, random).map((s) => ({ name: s.name, value: displayValue(s.name, s.value) }));
}

/** The record the dialog adds: a main value that is no number counts as 0. */
export function recordFromAddForm(f: AddForm): ArtifactInput {
  return {
    setName: f.setName,
    position: f.position,
    star: f.star,
    level: f.level,
    mainTag: { name: f.mainName, value: parseStatValue(f.mainName, f.mainValue) ?? 0 },
    normalTags: subStatsFromRows(f.subs),
    omit: false,
  };
}
