// A page's set-up and last results kept per account across reloads and account switches: put
// into the account's page store a moment after they change, taken back at every load.
import { watch } from "vue";
import { data } from "../../data/dataLayer";

const SAVE_DELAY_MS = 400;

/**
 * `restore` gets what is stored for `page` (undefined when nothing is) after every load of the
 * account's data, and must check it; `snapshot` gives what to keep (plain data).
 */
export function keepPageState(page: string, snapshot: () => unknown, restore: (stored: unknown) => void): void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  let restoring = false;
  watch(
    () => data.pages.state.loads,
    () => {
      clearTimeout(timer);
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
      timer = setTimeout(() => {
        // A change made just before an account switch belongs to the account it was made in.
        if (account === data.accounts.state.currentAccountId && !data.loading.value) data.pages.put(page, value);
      }, SAVE_DELAY_MS);
    },
    { deep: true },
  );
}
