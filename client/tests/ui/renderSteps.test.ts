// A page shown in steps: one step per drawn frame, none past the last, none after it goes.
import { describe, expect, it } from "vitest";
import { renderSteps, type AfterPaint } from "../../ui/shell/renderSteps";

/** Frames drawn by hand: `draw()` runs what waits for the frame, as the browser would after painting. */
function handFrames() {
  let waiting: (() => void)[] = [];
  let cancelled = 0;
  const wait: AfterPaint = (run) => {
    waiting.push(run);
    return () => {
      cancelled += 1;
      waiting = waiting.filter((r) => r !== run);
    };
  };
  return {
    wait,
    draw() {
      const now = waiting;
      waiting = [];
      now.forEach((r) => r());
    },
    get waiting() {
      return waiting.length;
    },
    get cancelled() {
      return cancelled;
    },
  };
}

describe("steps of a page's mount", () => {
  it("rise by one per frame from 0 and stop at the last step", () => {
    for (const steps of [1, 3, 8]) {
      const f = handFrames();
      const s = renderSteps(steps, f.wait);
      expect(s.shown.value).toBe(0);
      s.start();
      const seen: number[] = [];
      for (let i = 0; i < steps + 3; i++) {
        f.draw();
        seen.push(s.shown.value);
      }
      expect(seen).toEqual([...Array.from({ length: steps }, (_, i) => i + 1), steps, steps, steps]);
      expect(f.waiting).toBe(0);
    }
  });

  it("start twice waits for one frame at a time, not two", () => {
    const f = handFrames();
    const s = renderSteps(4, f.wait);
    s.start();
    s.start();
    expect(f.waiting).toBe(1);
    f.draw();
    expect(s.shown.value).toBe(1);
  });

  it("stop cancels the step waiting and no later frame moves the count", () => {
    const f = handFrames();
    const s = renderSteps(5, f.wait);
    s.start();
    f.draw();
    f.draw();
    s.stop();
    expect([f.cancelled, f.waiting]).toEqual([1, 0]);
    f.draw();
    expect(s.shown.value).toBe(2);
  });

  it("no steps at all shows everything at once and waits for nothing", () => {
    const f = handFrames();
    const s = renderSteps(0, f.wait);
    s.start();
    expect([s.shown.value, f.waiting]).toEqual([0, 0]);
  });
});
