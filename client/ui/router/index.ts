import { watch } from "vue";
import { locale } from "../i18n";
import { fixedText } from "../i18n/fixedTexts";
import { createRouter, createWebHashHistory, createWebHistory, type RouteRecordRaw } from "vue-router";
import { data, startDataLayer } from "../../data/dataLayer";
import { openShareLink } from "../../data/transfer/shareLink";
import { WEB_BUILD } from "../../data/webBuild";
import { createNavigationGuard } from "./guards";
import { lazyPage } from "./lazyPage";
import { documentTitle, IMPORT_PATH, PAGE_ROUTES } from "./routeTable";

function records(): RouteRecordRaw[] {
  const pages: RouteRecordRaw[] = PAGE_ROUTES.map((r) => ({
    path: r.path,
    ...(r.alias ? { alias: r.alias } : {}),
    ...(r.name ? { name: r.name } : {}),
    component: lazyPage(r),
    meta: { title: r.title, menuPath: r.menuPath },
  }));
  return [
    ...pages,
    // The guard answers it before anything is shown.
    { path: IMPORT_PATH, component: { render: () => null }, meta: {} },
    { path: "/:unknown(.*)*", redirect: "/intro" },
  ];
}

export function createAppRouter() {
  // A static server answers only the files it has: the web build keeps the page's address in the hash.
  const router = createRouter({ history: WEB_BUILD ? createWebHashHistory() : createWebHistory(), routes: records() });
  router.beforeEach(
    createNavigationGuard({
      setTitle: (title) => {
        document.title = title;
      },
      titleText: fixedText,
      openShareLink: async (query) => {
        // The collection decides whether to ask first: it must be loaded.
        // A storage start-up that failed has been reported already; the link is still opened.
        await startDataLayer().catch(() => undefined);
        return openShareLink(data, query);
      },
    }),
  );
  // A language switch retitles the page shown.
  watch(locale, () => {
    const title = router.currentRoute.value.meta.title as string | undefined;
    document.title = documentTitle(title ? fixedText(title) : title);
  });
  return router;
}
