import type { RouteLocationNormalized, RouteLocationRaw } from "vue-router";
import { documentTitle, IMPORT_PATH } from "./routeTable";

export interface GuardDeps {
  setTitle(title: string): void;
  /** Opens a share link and names the route to continue to. */
  openShareLink(query: Record<string, unknown>): Promise<"artifact" | "home">;
}

/** Every navigation: the document title first, then the share-link guard for "/import". */
export function createNavigationGuard(deps: GuardDeps) {
  return async (to: RouteLocationNormalized): Promise<true | RouteLocationRaw> => {
    deps.setTitle(documentTitle(to.meta.title as string | undefined));
    if (to.path === IMPORT_PATH) {
      const name = await deps.openShareLink(to.query as Record<string, unknown>);
      return { name, replace: true };
    }
    return true;
  };
}
