import type { SlotKey } from "./slots";

export interface StatValue {
  name: string;
  value: number;
}

/** The interface's artifact record, stored as it is. */
export interface ArtifactRecord {
  setName: string;
  position: SlotKey;
  mainTag: StatValue;
  normalTags: StatValue[];
  level: number;
  star: number;
  omit: boolean;
  id: number;
  contentHash: string;
  /** Only on imported records: the wearer's name as the scanner reported it. */
  equip?: string;
  /** Fields that came with imported data are kept untouched. */
  [extra: string]: unknown;
}

/** The content of a record without its identity: what the add dialog and imports hand in. */
export interface ArtifactInput {
  setName: string;
  position: SlotKey;
  mainTag: StatValue;
  normalTags: StatValue[];
  level: number;
  star: number;
  omit?: boolean;
  id?: number;
  contentHash?: string;
  equip?: string;
  [extra: string]: unknown;
}

/** The saved form: one list per slot. */
export type ArtifactsBySlot = Record<SlotKey, ArtifactRecord[]>;
