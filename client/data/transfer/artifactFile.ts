import type { ArtifactStore } from "../artifact/artifactStore";
import { importArtifactsInSlices, type ImportDeps, type ImportResult } from "../artifact/importArtifacts";
import { diag } from "../log";
import { notifier } from "../notifier";
import { offerDownload } from "./download";

export const ARTIFACT_FILE_NAME = "artifacts_zelo";
export const NO_FILE_CHOSEN = "未选择文件";
export const WRONG_FORMAT = "Wrong format";

export function unknownSetsMessage(n: number): string {
  return `${n} 个圣遗物的套装未知，未导入 / ${n} artifacts of unknown sets were not imported`;
}

/** The artifact file ("Zelo JSON") of the collection, as compact JSON text. */
export function artifactFileText(store: ArtifactStore): string {
  const by = store.savedForm();
  // Key order of the file: version, flower, sand, feather, cup, head.
  return JSON.stringify({ version: "1", flower: by.flower, sand: by.sand, feather: by.feather, cup: by.cup, head: by.head });
}

export function downloadArtifactFile(store: ArtifactStore): void {
  offerDownload(artifactFileText(store), ARTIFACT_FILE_NAME, "application/json");
}

/** What the import dialog hands in: anything with a text() reader. */
export interface TextFile {
  text(): Promise<string>;
}

export interface ImportOptions {
  deleteUnseen: boolean;
  backupImportFolder: boolean;
}

/**
 * Import an artifact file chosen by the user. Every failure is shown through
 * the notifier and changes nothing; the caller closes its overlay and dialog
 * whatever the outcome.
 */
export async function importArtifactFile(
  deps: ImportDeps,
  file: TextFile | null | undefined,
  options: ImportOptions,
): Promise<ImportResult | null> {
  if (!file) {
    notifier().error(NO_FILE_CHOSEN);
    return null;
  }
  let text: string;
  try {
    text = await file.text();
  } catch (e) {
    notifier().error(e instanceof Error ? e.message : String(e));
    return null;
  }
  try {
    const result = await importArtifactsInSlices(deps, JSON.parse(text), options.deleteUnseen, options.backupImportFolder);
    if (result.unknownSet > 0) notifier().warning(unknownSetsMessage(result.unknownSet));
    return result;
  } catch (e) {
    diag().error("artifact import failed:", e);
    notifier().error(WRONG_FORMAT);
    return null;
  }
}
