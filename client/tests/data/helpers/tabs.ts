import { createDataContext, type DataContext } from "../../../data/account/context";
import { startStorage } from "../../../data/account/startStorage";
import { tableOnlyCatalogue } from "../../../data/preset/catalogue";
import { Backend } from "../../../data/storage/backend";
import { FileBackend } from "../../../data/storage/fileBackend";
import { LocalBackend } from "../../../data/storage/localBackend";
import type { TabChannel, TabMessage } from "../../../data/storage/tabChannel";
import { MemoryPageStorage } from "./context";

/**
 * Channels between pages of one test, delivered a turn later as a BroadcastChannel
 * does; `delivering = false` loses every message (a tab that hears nothing).
 */
export function tabHub(delivering = true) {
  const listeners = new Set<{ channel: object; listener: (m: TabMessage) => void }>();
  return {
    channel(): TabChannel {
      const channel = {};
      return {
        post(message) {
          if (!delivering) return;
          for (const l of listeners) if (l.channel !== channel) setTimeout(() => l.listener(structuredClone(message)), 0);
        },
        listen(listener) {
          const entry = { channel, listener };
          listeners.add(entry);
          return () => listeners.delete(entry);
        },
      };
    },
  };
}

export interface Page {
  ctx: DataContext;
  stop: () => void;
}

/** Pages of the program on one key-value store (the test's IndexedDB), started one after another. */
export async function openPages(n: number, hub = tabHub()): Promise<Page[]> {
  const pages: Page[] = [];
  for (let i = 0; i < n; i++) {
    const backend = new Backend(new LocalBackend(), new FileBackend(async () => null));
    const ctx = createDataContext(backend, new MemoryPageStorage(), () => tableOnlyCatalogue(), hub.channel());
    pages.push({ ctx, stop: await startStorage(ctx) });
  }
  await settlePages(pages);
  return pages;
}

/** Let watchers, writes and the merges that other pages' messages start run to the end. */
export async function settlePages(pages: readonly Page[]): Promise<void> {
  for (let round = 0; round < 4; round++) {
    await new Promise((r) => setTimeout(r, 0));
    for (const p of pages) await p.ctx.backend.allReady();
  }
}
