import type { ImportDeps } from "../artifact/importArtifacts";
import { importArtifactsInSlices } from "../artifact/importArtifacts";
import { diag } from "../log";
import { notifier } from "../notifier";
import { settings } from "../settings";
import { WEB_BUILD } from "../webBuild";
import type { ArtifactStore } from "../artifact/artifactStore";
import { artifactFileText } from "./artifactFile";
import { serviceCall } from "./webService";

export const SHARE_CREATING_TITLE = "Creating";
export const SHARE_CREATING_TEXT = "Zelo is creating share link";
export const SHARE_DIALOG_TITLE = "分享";
export const SHARE_DIALOG_TEXT = "Use share link to import artifacts, expires in 1 day";
export const SHARE_COPIED = "Copied!";
export const IMPORT_CONFIRM_TEXT = "检测到本地存在圣遗物，是否继续导入";

/**
 * Where the page's addresses start: the host's root for the window and
 * `--serve`; for the web build its folder on the host, the pages after the hash.
 */
export function pageAddressBase(page: { origin: string; pathname: string }, web: boolean): string {
  return web ? `${page.origin}${page.pathname.replace(/\/[^/]*$/, "")}/#` : page.origin;
}

function productAddress(): string {
  if (settings.productAddress) return settings.productAddress.replace(/\/+$/, "");
  return typeof location === "undefined" ? "" : pageAddressBase(location, WEB_BUILD);
}

/** Upload the collection and return the share link, or null (no message) when that fails. */
export async function createShareLink(store: ArtifactStore): Promise<string | null> {
  notifier().notify(SHARE_CREATING_TITLE, SHARE_CREATING_TEXT, 2000);
  try {
    const res = await serviceCall({
      method: "POST",
      path: "repo/create",
      body: artifactFileText(store),
      contentType: "text/plain",
    });
    if (res.status !== 200) return null;
    const code = ((await res.json()) as { code?: unknown }).code;
    if (typeof code !== "string" || code === "") return null;
    return `${productAddress()}/import?type=artifact&code=${encodeURIComponent(code)}`;
  } catch (e) {
    diag().error("creating a share link failed:", e);
    return null;
  }
}

/**
 * The navigation guard's work for "/import": fetch and import a shared file.
 * Returns the name of the route to continue to.
 */
export async function openShareLink(
  deps: ImportDeps & { artifacts: ArtifactStore },
  query: Record<string, unknown>,
): Promise<"artifact" | "home"> {
  const { type, code } = query;
  if (type !== "artifact" || typeof code !== "string" || code === "") return "home";
  try {
    // The code is outside input: encoded, it stays one path segment.
    const res = await serviceCall({ method: "GET", path: "repo/" + encodeURIComponent(code) });
    if (res.status !== 200) throw new Error(`share code ${code}: status ${res.status}`);
    const content = ((await res.json()) as { content?: unknown }).content;
    if (typeof content !== "string") throw new Error(`share code ${code}: no content`);
    const batch: unknown = JSON.parse(content);
    const proceed =
      deps.artifacts.artifactsCount.value === 0 ||
      (await notifier().confirm(IMPORT_CONFIRM_TEXT, { title: "注意", confirmText: "是", cancelText: "否", kind: "warning" }));
    if (proceed) await importArtifactsInSlices(deps, batch, true, false);
  } catch (e) {
    diag().error("opening a share link failed:", e);
  }
  return "artifact";
}
