import { reactive } from "vue";
import { plainCopy } from "../plainCopy";

export type PageStore = ReturnType<typeof createPageStore>;

/**
 * What the plan, team, potential and best-set pages keep of an account across reloads: each
 * page's set-up and last results, by page name. The pages check what they read back; the store
 * only refuses a value that is not a record of pages.
 */
export function createPageStore() {
  const state = reactive({
    pages: {} as Record<string, unknown>,
    /** Counts loads, so that pages take their state again after a reload or an account switch. */
    loads: 0,
  });
  return {
    state,
    init(record: unknown): void {
      if (record !== null && record !== undefined && (typeof record !== "object" || Array.isArray(record))) {
        throw new Error("the stored page states are not a record keyed by page");
      }
      state.pages = { ...((record ?? {}) as Record<string, unknown>) };
      state.loads++;
    },
    get(page: string): unknown {
      return Object.prototype.hasOwnProperty.call(state.pages, page) ? state.pages[page] : undefined;
    },
    put(page: string, value: unknown): void {
      if (page === "__proto__") throw new Error(`"${page}" cannot be a page name`);
      state.pages[page] = plainCopy(value);
    },
    savedForm(): Record<string, unknown> {
      return plainCopy(state.pages);
    },
  };
}
