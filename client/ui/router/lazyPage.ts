import { defineAsyncComponent, type Component } from "vue";
import PageError from "../shell/PageError.vue";
import PageLoading from "../shell/PageLoading.vue";
import type { PageRoute } from "./routeTable";

const cache = new Map<PageRoute, Component>();

/**
 * The page's component, loaded on first visit: a loading placeholder meanwhile,
 * "Error" when the bundle fails or outlasts its time limit.
 */
export function lazyPage(route: PageRoute): Component {
  let c = cache.get(route);
  if (!c) {
    c = defineAsyncComponent({
      loader: route.load as () => Promise<Component>,
      loadingComponent: PageLoading,
      errorComponent: PageError,
      delay: 0,
      timeout: route.timeout,
    });
    cache.set(route, c);
  }
  return c;
}
