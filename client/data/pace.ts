/** How long work shares the page: it runs for `sliceMs`, then lets the page draw and react. */
export interface Pace {
  sliceMs: number;
  now: () => number;
  pause: () => Promise<void>;
}

/** A task well under the 50 ms a page may block before it feels stuck; the rest of the turn draws. */
export const PAGE_PACE: Pace = {
  sliceMs: 8,
  now: () => performance.now(),
  pause: () => new Promise((resolve) => setTimeout(resolve, 0)),
};

/** A step to await after each unit of work: it pauses once the current slice has run its time. */
export function pacer(pace: Pace): () => Promise<void> {
  let sliceStart = pace.now();
  return async () => {
    if (pace.now() - sliceStart < pace.sliceMs) return;
    await pace.pause();
    sliceStart = pace.now();
  };
}
