import type { RouteLocationNormalized, RouteLocationRaw } from "vue-router";
import { documentTitle, IMPORT_PATH } from "./routeTable";

export interface GuardDeps {
  setTitle(title: string): void;
  /** A route title in the current language (the titles are fixed in Chinese); as it is when absent. */
  titleText?: (title: string) => string;
  /** Opens a share link and names the route to continue to. */
  openShareLink(query: Record<string, unknown>): Promise<"artifact" | "home">;
}

/** Every navigation: the document title first, then the share-link guard for "/import". */
export function createNavigationGuard(deps: GuardDeps) {
  return async (to: RouteLocationNormalized): Promise<true | RouteLocationRaw> => {
    const title = to.meta.title as string | undefined;
    deps.setTitle(documentTitle(title && deps.titleText ? deps.titleText(title) : title));
    if (to.path === IMPORT_PATH) {
      const name = await deps.openShareLink(to.query as Record<string, unknown>);
      return { name, replace: true };
    }
    return true;
  };
}
