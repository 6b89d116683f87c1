import type { EngineProgress } from "../engine/api";

/** The progress of one run, however many workers share it. */
export interface RunProgress {
  /** 0 to 1; never goes back, and 1 only once every share has finished. */
  fraction: number;
  /** Candidates evaluated by every share together. */
  evaluations: number;
  /** The best value any share has found so far, or null. */
  best: number | null;
  /** Since the run started, by the page's clock. */
  elapsedSeconds: number;
}

/**
 * Adds up the reports of a run's shares. The fraction is the mean of the
 * shares' own fractions, each of which only grows, so the whole never goes
 * back even while shares report their planned work at different times.
 */
export class ShareProgress {
  private readonly fractions: number[];
  private readonly evaluations: number[];
  private best: number | null = null;
  private readonly start: number;
  private last = 0;

  constructor(
    shares: number,
    private readonly now: () => number = () => performance.now(),
  ) {
    this.fractions = new Array<number>(Math.max(shares, 1)).fill(0);
    this.evaluations = new Array<number>(Math.max(shares, 1)).fill(0);
    this.start = now();
  }

  update(share: number, p: EngineProgress): RunProgress {
    if (share >= 0 && share < this.fractions.length) {
      const f = p.planned > 0 ? Math.min(p.done / p.planned, 1) : 1;
      this.fractions[share] = Math.max(this.fractions[share]!, f);
      this.evaluations[share] = Math.max(this.evaluations[share]!, p.evaluations);
      if (p.best !== null && Number.isFinite(p.best) && (this.best === null || p.best > this.best)) this.best = p.best;
    }
    return this.snapshot();
  }

  /**
   * A share has answered: it counts as finished even when its engine call
   * reports nothing on the way (the answer may still raise the best). Null
   * when the share had already reported its end, so that no end is told twice.
   */
  finish(share: number, best: number | null = null): RunProgress | null {
    if (share < 0 || share >= this.fractions.length) return null;
    const wasDone = this.fractions[share] === 1;
    this.fractions[share] = 1;
    if (best !== null && Number.isFinite(best) && (this.best === null || best > this.best)) this.best = best;
    return wasDone ? null : this.snapshot();
  }

  snapshot(): RunProgress {
    const mean = this.fractions.reduce((a, b) => a + b, 0) / this.fractions.length;
    // Every share at its end makes exactly 1, not a sum that rounds below it.
    const fraction = this.fractions.every((f) => f === 1) ? 1 : Math.min(mean, 1 - Number.EPSILON);
    this.last = Math.max(this.last, fraction);
    return {
      fraction: this.last,
      evaluations: this.evaluations.reduce((a, b) => a + b, 0),
      best: this.best,
      elapsedSeconds: (this.now() - this.start) / 1000,
    };
  }
}
