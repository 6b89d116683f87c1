import type { ArtifactStore } from "../artifact/artifactStore";
import { refusalLine } from "../artifact/artifactCheck";
import { importArtifactText, type ImportDeps, type ImportResult } from "../artifact/importArtifacts";
import { IMPORT_DIR_ID, type KumiStore } from "../kumi/kumiStore";
import { diag } from "../log";
import { notifier } from "../notifier";
import { offerDownload } from "./download";
import { FormatProblemError, problemLine, type FormatProblem } from "./formatProblem";
import { goodFile, type SkipCount } from "./goodFormat";

export const ARTIFACT_FILE_NAME = "artifacts_zelo";
export const GOOD_FILE_NAME = "artifacts_good";
export const NO_FILE_CHOSEN = "未选择文件";
export const WRONG_FORMAT = "Wrong format";

/** The artifact file ("Zelo JSON") of the collection, as compact JSON text. */
export function artifactFileText(store: ArtifactStore): string {
  const by = store.savedForm();
  // Key order of the file: version, flower, sand, feather, cup, head.
  return JSON.stringify({ version: "1", flower: by.flower, sand: by.sand, feather: by.feather, cup: by.cup, head: by.head });
}

export function downloadArtifactFile(store: ArtifactStore): void {
  offerDownload(artifactFileText(store), ARTIFACT_FILE_NAME, "application/json");
}

/** Wearer of each artifact by the combinations of the folder of artifacts imported from the game. */
export function importFolderWearers(kumi: KumiStore): Map<number, string> {
  const out = new Map<number, string>();
  const dir = kumi.itemById(IMPORT_DIR_ID);
  if (!dir?.dir) return out;
  for (const child of dir.children) {
    const item = kumi.itemById(child);
    if (!item || item.dir) continue;
    for (const id of item.artifactIds ?? []) if (id !== null && !out.has(id)) out.set(id, item.title);
  }
  return out;
}

/**
 * The collection in the scanners' format (version 2): every artifact, its
 * wearer taken from the import folder's combinations, else from the wearer
 * the artifact was imported with.
 */
export function goodFileText(deps: ImportDeps): string {
  const wearers = importFolderWearers(deps.kumi);
  const file = goodFile(deps.artifacts.allRecords(), (a) => wearers.get(a.id as number) ?? (typeof a.equip === "string" ? a.equip : ""));
  return JSON.stringify(file);
}

export function downloadGoodFile(deps: ImportDeps): void {
  offerDownload(goodFileText(deps), GOOD_FILE_NAME, "application/json");
}

/** What the import dialog hands in: anything with a text() reader. */
export interface TextFile {
  text(): Promise<string>;
}

export interface ImportOptions {
  deleteUnseen: boolean;
  backupImportFolder: boolean;
}

export interface ImportReport {
  format: "zelo" | "good";
  result: ImportResult;
  /** Artifacts of a readable file that the program cannot hold, by reason. */
  skipped: SkipCount[];
}

export type ImportOutcome =
  | { kind: "noFile" }
  | { kind: "unreadable"; message: string }
  | { kind: "wrongFormat"; problem: FormatProblem }
  | ({ kind: "imported" } & ImportReport);

/**
 * Reads the chosen file and merges it: the program's own file, or one in the
 * scanners' format (told apart by its `format` key). A refused file changes nothing.
 */
export async function readAndImport(
  deps: ImportDeps,
  file: TextFile | null | undefined,
  options: ImportOptions,
): Promise<ImportOutcome> {
  if (!file) return { kind: "noFile" };
  let text: string;
  try {
    text = await file.text();
  } catch (e) {
    return { kind: "unreadable", message: e instanceof Error ? e.message : String(e) };
  }
  try {
    // Read, checked and hashed in a worker; only the merge runs in the page.
    const { format, result, skipped } = await importArtifactText(deps, text, options.deleteUnseen, options.backupImportFolder);
    if (format === "good") return { kind: "imported", format, result, skipped };
    const unknown: SkipCount[] = result.unknownSet > 0 ? [{ reason: "unknownSet", key: "", count: result.unknownSet }] : [];
    return { kind: "imported", format, result, skipped: unknown };
  } catch (e) {
    diag().error("artifact import failed:", e);
    if (e instanceof FormatProblemError) return { kind: "wrongFormat", problem: e.problem };
    return { kind: "wrongFormat", problem: { entry: "", field: "", code: "failed", value: e instanceof Error ? e.message : String(e) } };
  }
}

/** How an outcome is told to the user; the interface words it in its current language. */
export interface ImportWords {
  noFile(): string;
  wrongFormat(problem: FormatProblem): string;
  /** Messages after a merge, each a success or a warning. */
  report(report: ImportReport): { level: "success" | "warning"; text: string }[];
}

/** Words without the interface's text tables (English, with the fixed texts). */
export const PLAIN_IMPORT_WORDS: ImportWords = {
  noFile: () => NO_FILE_CHOSEN,
  wrongFormat: (p) => `${WRONG_FORMAT}: ${problemLine(p)}`,
  report: ({ skipped, result }) => [
    ...skipped.map((s) => ({ level: "warning" as const, text: `${s.count} artifact${s.count === 1 ? "" : "s"} not imported (${s.reason}${s.key ? ` ${s.key}` : ""})` })),
    ...(result.refused ?? []).map((r) => ({ level: "warning" as const, text: `not imported: ${refusalLine(r)}` })),
  ],
};

/**
 * Import an artifact file chosen by the user and tell the outcome through the
 * notifier. Every failure changes nothing; the caller closes its overlay and
 * dialog whatever the outcome.
 */
export async function importArtifactFile(
  deps: ImportDeps,
  file: TextFile | null | undefined,
  options: ImportOptions,
  words: ImportWords = PLAIN_IMPORT_WORDS,
): Promise<ImportResult | null> {
  const outcome = await readAndImport(deps, file, options);
  switch (outcome.kind) {
    case "noFile":
      notifier().error(words.noFile());
      return null;
    case "unreadable":
      notifier().error(outcome.message);
      return null;
    case "wrongFormat":
      notifier().error(words.wrongFormat(outcome.problem));
      return null;
    case "imported":
      for (const m of words.report(outcome)) notifier()[m.level](m.text);
      return outcome.result;
  }
}
