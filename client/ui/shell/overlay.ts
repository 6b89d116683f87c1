import { ElLoading } from "element-plus";
import { createVNode, render, type AppContext } from "vue";
import { CancelledError } from "../../data/workers/launch";
import CancellableOverlay from "./CancellableOverlay.vue";

/** Run `work` behind a full-window blocking overlay with a text; the overlay closes however it ends. */
export async function withOverlay<T>(text: string, work: () => Promise<T> | T): Promise<T> {
  const overlay = ElLoading.service({ fullscreen: true, lock: true, text });
  try {
    return await work();
  } finally {
    overlay.close();
  }
}

let appContext: AppContext | null = null;

/** The application's context, so that the overlay's components find the kit and its locale. */
export function setOverlayContext(context: AppContext): void {
  appContext = context;
}

/**
 * Run a long computation behind a blocking overlay with a "Cancel" button. Cancelling aborts the
 * signal handed to `work` (the worker launchers end their worker on it) and rejects with a
 * `CancelledError` at once, whatever `work` still does: the caller then changes nothing.
 */
export async function withCancellableOverlay<T>(text: string, work: (signal: AbortSignal) => Promise<T>): Promise<T> {
  const abort = new AbortController();
  const host = document.createElement("div");
  document.body.appendChild(host);
  const cancelled = new Promise<never>((_, reject) => {
    abort.signal.addEventListener("abort", () => reject(new CancelledError()), { once: true });
  });
  const vnode = createVNode(CancellableOverlay, { text, onCancel: () => abort.abort() });
  vnode.appContext = appContext;
  render(vnode, host);
  try {
    return await Promise.race([work(abort.signal), cancelled]);
  } finally {
    render(null, host);
    host.remove();
  }
}
