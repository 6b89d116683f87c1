// A page's set-up and last results kept per account across reloads and account switches: put
// into the account's page store a moment after they change, taken back at every load.
import { getCurrentInstance, onBeforeUnmount, watch } from "vue";
import { data } from "../../data/dataLayer";

const SAVE_DELAY_MS = 400;

/**
 * `restore` gets what is stored for `page` (undefined when nothing is) after every load of the
 * account's data, and must check it; `snapshot` gives what to keep (plain data).
 */
export function keepPageState(page: string, snapshot: () => unknown, restore: (stored: unknown) => void): void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  let restoring = false;
  /** The put a change is waiting for, so that it can be done at once. */
  let pending: (() => void) | null = null;
  const flush = () => {
    clearTimeout(timer);
    const put = pending;
    pending = null;
    put?.();
  };
  watch(
    () => data.pages.state.loads,
    () => {
      clearTimeout(timer);
      pending = null;
      restoring = true;
      try {
        restore(data.pages.get(page));
      } finally {
        restoring = false;
      }
    },
    { immediate: true },
  );
  watch(
    snapshot,
    (value) => {
      if (restoring) return;
      clearTimeout(timer);
      const account = data.accounts.state.currentAccountId;
      pending = () => {
        // A change made just before an account switch belongs to the account it was made in.
        if (account === data.accounts.state.currentAccountId && !data.loading.value) data.pages.put(page, value);
      };
      timer = setTimeout(flush, SAVE_DELAY_MS);
    },
    { deep: true },
  );
  // A change made in the last moment before a reload, a closed window or leaving the page is kept too.
  window.addEventListener("pagehide", flush);
  const stop = () => {
    window.removeEventListener("pagehide", flush);
    flush();
  };
  if (getCurrentInstance()) onBeforeUnmount(stop);
}
