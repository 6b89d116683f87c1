// A page too large to mount in one task shows its parts in steps: a count that rises by one per
// drawn frame after the page mounts, which the template's blocks compare with their step.
import { onBeforeUnmount, onMounted, ref, type Ref } from "vue";

/** Runs `run` once, after the next frame has been drawn; the function returned cancels it. */
export type AfterPaint = (run: () => void) => () => void;

/** A hidden page draws no frames: the steps go on without them after this long. */
const HIDDEN_PAGE_MS = 100;

export const afterPaint: AfterPaint = (run) => {
  let done = false;
  let frame = 0;
  const once = () => {
    if (done) return;
    done = true;
    clearTimeout(fallback);
    cancelAnimationFrame(frame);
    run();
  };
  // The frame callback comes before the drawing: the step itself waits for the task after it.
  frame = requestAnimationFrame(() => setTimeout(once, 0));
  const fallback = setTimeout(once, HIDDEN_PAGE_MS);
  return () => {
    done = true;
    clearTimeout(fallback);
    cancelAnimationFrame(frame);
  };
};

/** A promise of `afterPaint`: resolved in the task after the next drawn frame. */
export const nextPaint = (wait: AfterPaint = afterPaint): Promise<void> => new Promise((resolve) => void wait(resolve));

/** The count of steps shown: 0 at first, then one more after each frame, up to `steps`. */
export function renderSteps(steps: number, wait: AfterPaint): { shown: Ref<number>; start(): void; stop(): void } {
  const shown = ref(0);
  let cancel: (() => void) | null = null;
  const next = () => {
    cancel = null;
    if (shown.value >= steps) return;
    cancel = wait(() => {
      shown.value += 1;
      next();
    });
  };
  return {
    shown,
    start: () => {
      if (!cancel) next();
    },
    stop: () => {
      cancel?.();
      cancel = null;
    },
  };
}

/** `renderSteps` bound to the component: started once it is mounted, stopped when it goes. */
export function useRenderSteps(steps: number, wait: AfterPaint = afterPaint): Ref<number> {
  const s = renderSteps(steps, wait);
  onMounted(s.start);
  onBeforeUnmount(s.stop);
  return s.shown;
}
