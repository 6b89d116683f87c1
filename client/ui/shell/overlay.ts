import { ElLoading } from "element-plus";
import { createVNode, render, shallowRef, watch, type AppContext } from "vue";
import { CancelledError } from "../../data/workers/launch";
import type { RunProgress } from "../../data/workers/progress";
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
 * Progress handed to `report` shows as a bar with the elapsed time and the best value so far.
 */
export async function withCancellableOverlay<T>(
  text: string,
  work: (signal: AbortSignal, report: (progress: RunProgress) => void) => Promise<T>,
): Promise<T> {
  const abort = new AbortController();
  const host = document.createElement("div");
  document.body.appendChild(host);
  const cancelled = new Promise<never>((_, reject) => {
    abort.signal.addEventListener("abort", () => reject(new CancelledError()), { once: true });
  });
  const progress = shallowRef<RunProgress | null>(null);
  const show = () => {
    const vnode = createVNode(CancellableOverlay, { text, progress: progress.value, onCancel: () => abort.abort() });
    vnode.appContext = appContext;
    render(vnode, host);
  };
  show();
  const stop = watch(progress, show);
  try {
    return await Promise.race([work(abort.signal, (p) => (progress.value = p)), cancelled]);
  } finally {
    stop();
    render(null, host);
    host.remove();
  }
}
