import { FormatProblemError } from "../transfer/formatProblem";
import { goodToBatch, looksLikeGood, type SkipCount } from "../transfer/goodFormat";
import { firstRepeatedKey } from "../transfer/repeatedKey";
import { fullHash, fullKey, looseKey } from "./hash";
import type { PieceRefusal } from "./artifactCheck";
import { readCheckedBatch } from "./readBatch";
import type { ArtifactRecord } from "./record";
import { isSetKey } from "./setTable";

/**
 * An entry of a batch made ready for the merge: its hash texts and, unless an
 * equal record was already stored, the record it would be stored as, with its
 * content hash. The digest is the slow part of an import; this is the work that
 * can run away from the page (in a worker), the merge itself being quick.
 */
export interface PreparedEntry {
  entry: ArtifactRecord;
  full: string;
  loose: string;
  /** The stored form of a new entry, without identity and hash yet... */
  record?: ArtifactRecord;
  /** ...and its content hash. */
  hash?: string;
}

/**
 * Prepare one entry. `known` holds the full hash texts of the stored records:
 * their twins are skipped by the merge and need no digest. `copy` makes the
 * stored form out of the entry (a deep copy unless the entry is a private one).
 */
export function prepareEntry(entry: ArtifactRecord, known: { has(full: string): boolean }, copy: (e: ArtifactRecord) => ArtifactRecord): PreparedEntry {
  const prepared: PreparedEntry = { entry, full: fullKey(entry), loose: looseKey(entry) };
  if (isSetKey(entry.setName) && !known.has(prepared.full)) {
    const record = copy(entry);
    record.omit = entry.omit === true;
    prepared.record = record;
    prepared.hash = fullHash(record);
  }
  return prepared;
}

/**
 * The stored form of an entry nobody else holds (parsed here, or just received
 * from a worker): a shallow copy is enough, the merge copies the entry again
 * where it keeps its fields.
 */
export const ownCopy = (e: ArtifactRecord): ArtifactRecord => ({ ...e });

export interface PreparedFile {
  format: "zelo" | "good";
  entries: PreparedEntry[];
  /** Artifacts of a scan in the scanners' format that the program cannot hold, by reason. */
  skipped: SkipCount[];
  /** Pieces the game could not have given, left out by name. */
  refused: PieceRefusal[];
}

/**
 * Read an artifact file's text (the program's own format or the scanners')
 * and prepare its entries. Throws a `FormatProblemError` naming the first
 * problem when the file is refused.
 */
export function prepareFileText(text: string, known: ReadonlySet<string>): PreparedFile {
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    throw new FormatProblemError({ entry: "", field: "", code: "notJson" });
  }
  // Both formats, as the engine reads them: a key given twice is refused, not the last one kept.
  const repeated = firstRepeatedKey(text);
  if (repeated) throw new FormatProblemError({ entry: repeated.entry, field: repeated.key, code: "repeatedKey" });
  let format: PreparedFile["format"] = "zelo";
  let skipped: SkipCount[] = [];
  let refusedByReader: PieceRefusal[] = [];
  if (looksLikeGood(parsed)) {
    const good = goodToBatch(parsed);
    format = "good";
    skipped = good.skipped;
    refusedByReader = good.refused;
    parsed = good.batch;
  }
  const { entries, refused } = readCheckedBatch(parsed);
  return { format, entries: entries.map((e) => prepareEntry(e, known, ownCopy)), skipped, refused: [...refusedByReader, ...refused] };
}
