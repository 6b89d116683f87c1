import type { Component } from "vue";

/** One page of the interface: its address, title and how its component is loaded. */
export interface PageRoute {
  path: string;
  alias?: string;
  name?: string;
  /** Shown in the document title and in the narrow header (fixed texts, as the product has them). */
  title: string;
  /** The menu entry highlighted while this page is shown. */
  menuPath: string;
  load: () => Promise<Component | { default: Component }>;
  /** Load time limit in ms; absent: none. */
  timeout?: number;
}

export const PRODUCT_NAME = "Zelo";

export const PAGE_ROUTES: readonly PageRoute[] = [
  { path: "/intro", alias: "/", name: "home", title: "首页", menuPath: "/intro", load: () => import("../pages/home/IntroPage.vue") },
  { path: "/setup", name: "setup", title: "设置", menuPath: "/setup", load: () => import("../pages/setup/SetupPage.vue") },
  { path: "/account", name: "account", title: "账号", menuPath: "/account", load: () => import("../pages/account/AccountPage.vue") },
  { path: "/artifacts", name: "artifact", title: "圣遗物", menuPath: "/artifacts", load: () => import("../pages/artifacts/ArtifactsPage.vue") },
  { path: "/artifacts-kumi", title: "圣遗物套装", menuPath: "/artifacts-kumi", load: () => import("../pages/artifacts-kumi/KumiPage.vue") },
  { path: "/presets", title: "计算预设", menuPath: "/presets", load: () => import("../pages/presets/PresetsPage.vue") },
  { path: "/calculate", name: "calculate", title: "泽洛计算器", menuPath: "/calculate", timeout: 60_000, load: () => import("../pages/calculate/CalculatePage.vue") },
  { path: "/team-optimization", title: "整队优化", menuPath: "/team-optimization", timeout: 30_000, load: () => import("../pages/team-optimization/TeamOptimizationPage.vue") },
  { path: "/potential", title: "圣遗物潜力", menuPath: "/potential", timeout: 60_000, load: () => import("../pages/potential/PotentialPage.vue") },
  { path: "/best-set", name: "calcBest", title: "套装优化", menuPath: "/best-set", timeout: 60_000, load: () => import("../pages/best-set/BestSetPage.vue") },
  { path: "/character/:name?", title: "角色", menuPath: "/character", load: () => import("../pages/character/CharacterDBPage.vue") },
  // The page loads its code editor (language and theme registered with it) once it shows.
  { path: "/playground", name: "playground", title: "Playground", menuPath: "/playground", timeout: 60_000, load: () => import("../pages/playground/PlaygroundPage.vue") },
  { path: "/help/export-tools", title: "导出工具汇总", menuPath: "/help/export-tools", load: () => import("../pages/export-tools/ExportToolPage.vue") },
  { path: "/tomodachi", title: "友情链接", menuPath: "/tomodachi", load: () => import("../pages/links/LinksPage.vue") },
];

/** The share-link address: handled by a guard, never shown as a page. */
export const IMPORT_PATH = "/import";

export function documentTitle(title: string | undefined): string {
  return title ? `${title} | ${PRODUCT_NAME}` : PRODUCT_NAME;
}
