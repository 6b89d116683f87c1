// Addresses of outside parties and optional services. The program ships with
// every one of them empty or off: nothing leaves the machine unless the user's
// build sets it. Pages hide what has no address.
export interface ExternalLink {
  name: string;
  url: string;
  tags: string[];
}

export interface UiSettings {
  /** Page-view analytics: the service's script address and the site key. Both empty: no tag. */
  analyticsScript: string;
  analyticsSiteKey: string;
  /** Remote picture host: "{path}" is replaced by "character/HuTao", "weapon/StaffOfHoma", "artifact/<set>/<slot>". Empty: drawn placeholders. */
  pictureTemplate: string;
  repository: string;
  scannerRepository: string;
  issues: string;
  chatGroup: string;
  forum: string;
  /** Download and project addresses of the export tools, keyed by tool id. */
  exportTools: Record<string, { download: string; project: string }>;
  communityLinks: ExternalLink[];
  /** The scanner plug-in's download page and its makers' signing service. */
  pluginDownload: string;
  pluginSigningService: string;
  /** Parts of the game window's title: the Chinese name as is, the English one ignoring case. */
  gameTitleZh: string;
  gameTitleEn: string;
}

export const uiSettings: UiSettings = {
  analyticsScript: "",
  analyticsSiteKey: "",
  pictureTemplate: "",
  repository: "",
  scannerRepository: "",
  issues: "",
  chatGroup: "",
  forum: "",
  exportTools: {},
  communityLinks: [],
  pluginDownload: "",
  pluginSigningService: "",
  gameTitleZh: "原神",
  gameTitleEn: "Genshin Impact",
};

export function configureUiSettings(values: Partial<UiSettings>): void {
  Object.assign(uiSettings, values);
}

/** A picture address on the remote host, or "" when none is set. */
export function remotePicture(path: string): string {
  const t = uiSettings.pictureTemplate;
  return t && path ? t.replaceAll("{path}", path) : "";
}
