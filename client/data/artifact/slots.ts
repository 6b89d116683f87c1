import type { StatKey } from "./stats";

export type SlotKey = "flower" | "feather" | "sand" | "cup" | "head";
export type EngineSlotName = "Flower" | "Feather" | "Sand" | "Goblet" | "Head";

export interface SlotInfo {
  index: number;
  key: SlotKey;
  engine: EngineSlotName;
  label: string;
  /** Allowed main stats; the first is the default. */
  mainStats: readonly StatKey[];
}

export const SLOTS: readonly SlotInfo[] = [
  { index: 0, key: "flower", engine: "Flower", label: "Flower of Life", mainStats: ["lifeStatic"] },
  { index: 1, key: "feather", engine: "Feather", label: "Plume of Death", mainStats: ["attackStatic"] },
  {
    index: 2, key: "sand", engine: "Sand", label: "Sands of Eon",
    mainStats: ["attackPercentage", "lifePercentage", "defendPercentage", "elementalMastery", "recharge"],
  },
  {
    index: 3, key: "cup", engine: "Goblet", label: "Goblet of Eonothem",
    mainStats: [
      "thunderBonus", "fireBonus", "waterBonus", "iceBonus", "windBonus", "rockBonus", "dendroBonus",
      "physicalBonus", "attackPercentage", "lifePercentage", "defendPercentage", "elementalMastery",
    ],
  },
  {
    index: 4, key: "head", engine: "Head", label: "circlet of Logos",
    mainStats: ["critical", "criticalDamage", "attackPercentage", "cureEffect", "elementalMastery", "lifePercentage", "defendPercentage"],
  },
];

/** Slot keys in the fixed slot order. */
export const SLOT_KEYS: readonly SlotKey[] = SLOTS.map((s) => s.key);

const BY_KEY = new Map(SLOTS.map((s) => [s.key as string, s]));

export function isSlotKey(v: unknown): v is SlotKey {
  return typeof v === "string" && BY_KEY.has(v);
}

export function slotInfo(key: string): SlotInfo {
  const info = BY_KEY.get(key);
  if (!info) throw new Error(`unknown artifact slot "${key}"`);
  return info;
}

export function slotIndex(key: string): number {
  return slotInfo(key).index;
}

export function slotToEngine(key: string): EngineSlotName {
  return slotInfo(key).engine;
}
