/**
 * Resolves after the page has had the chance to draw: work started then runs
 * in a task of its own, after the frame. A hidden page draws no frames; the
 * timer keeps it from waiting for one.
 */
export function nextPaint(): Promise<void> {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, 100);
    requestAnimationFrame(() =>
      setTimeout(() => {
        clearTimeout(timer);
        resolve();
      }),
    );
  });
}
