import { FormatProblemError, type FormatProblem } from "../transfer/formatProblem";
import { artifactDefect, defectText, type PieceRefusal } from "./artifactCheck";
import type { ArtifactRecord } from "./record";
import { SLOT_KEYS } from "./slots";
import { artifactProblemOf } from "./validate";

/** The batch is not an artifact file; nothing was changed. `problem` says where and why. */
export class WrongFormatError extends FormatProblemError {
  constructor(problem: FormatProblem) {
    super(problem);
    this.name = "WrongFormatError";
  }
}

/**
 * Checks the whole batch before anything is merged, so that a broken file
 * changes nothing. Returns the entries in the order flower, feather, sand, cup, head.
 */
export function readBatch(batch: unknown): ArtifactRecord[] {
  return readCheckedBatch(batch).entries;
}

/**
 * `readBatch` with the artifact check: entries the game could not have given
 * are left out by name, the rest is returned. A broken form still refuses the
 * whole batch.
 */
export function readCheckedBatch(batch: unknown): { entries: ArtifactRecord[]; refused: PieceRefusal[] } {
  const refused: PieceRefusal[] = [];
  if (typeof batch !== "object" || batch === null || Array.isArray(batch)) {
    throw new WrongFormatError({ entry: "", field: "the file", code: "notObject" });
  }
  const lists = batch as Record<string, unknown>;
  if (!SLOT_KEYS.some((s) => s in lists)) throw new WrongFormatError({ entry: "", field: "", code: "noSlotLists" });
  const out: ArtifactRecord[] = [];
  for (const slot of SLOT_KEYS) {
    const list = lists[slot];
    if (list === undefined || list === null) continue;
    if (!Array.isArray(list)) throw new WrongFormatError({ entry: "", field: slot, code: "notList" });
    list.forEach((entry, i) => {
      const problem = artifactProblemOf(entry);
      if (problem) throw new WrongFormatError({ entry: `${slot}[${i}]`, ...problem });
      const a = entry as ArtifactRecord;
      const defect = artifactDefect(a);
      if (defect) refused.push({ entry: `${slot}[${i}]`, piece: `${a.setName} ${a.position} +${a.level}`, reason: defectText(defect) });
      else out.push(a);
    });
  }
  return { entries: out, refused };
}
