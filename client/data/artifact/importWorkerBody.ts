import { FormatProblemError, type FormatProblem } from "../transfer/formatProblem";
import type { SkipCount } from "../transfer/goodFormat";
import { prepareFileText, type PreparedEntry, type PreparedFile } from "./prepareImport";

/** What the page asks: the file's text and the full hash texts of the records stored now. */
export interface PrepareRequest {
  text: string;
  known: string[];
}

/** The answers, in order: the entries in parts, then the end or the refusal. */
export type PrepareAnswer =
  | { type: "entries"; entries: PreparedEntry[] }
  | { type: "done"; format: PreparedFile["format"]; skipped: SkipCount[]; refused: PreparedFile["refused"] }
  | { type: "problem"; problem: FormatProblem };

/** Entries per message: each part is taken in by the page in a short task of its own. */
export const ENTRIES_PER_MESSAGE = 250;

/** The worker's whole job, apart from its messaging (tests run it in place). */
export function answerPrepare(request: PrepareRequest, post: (answer: PrepareAnswer) => void): void {
  let file: PreparedFile;
  try {
    file = prepareFileText(request.text, new Set(request.known));
  } catch (e) {
    const problem: FormatProblem =
      e instanceof FormatProblemError ? e.problem : { entry: "", field: "", code: "failed", value: e instanceof Error ? e.message : String(e) };
    post({ type: "problem", problem });
    return;
  }
  for (let i = 0; i < file.entries.length; i += ENTRIES_PER_MESSAGE) {
    post({ type: "entries", entries: file.entries.slice(i, i + ENTRIES_PER_MESSAGE) });
  }
  post({ type: "done", format: file.format, skipped: file.skipped, refused: file.refused });
}
