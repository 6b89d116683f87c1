import { afterEach, describe, expect, it } from "vitest";
import { configureSettings, settings } from "../../data/settings";
import { computeWorkers } from "../../data/workers/pool";
import { chooseWorkers, storedWorkers, WORKERS_KEY } from "../../ui/shell/workersSetting";

function store(initial: Record<string, string> = {}) {
  const items = new Map(Object.entries(initial));
  return { items, getItem: (k: string) => items.get(k) ?? null, setItem: (k: string, v: string) => void items.set(k, v) };
}

afterEach(() => configureSettings({ computeWorkers: 0 }));

describe("the compute-workers setting", () => {
  it.each([
    [null, 0],
    ["3", 3],
    ["1", 1],
    ["4", 4],
    ["5", 0],
    ["0", 0],
    ["2.5", 0],
    ["many", 0],
  ])("stored %j reads as %i on four cores", (text, n) => {
    expect(storedWorkers(store(text === null ? {} : { [WORKERS_KEY]: text }), 4)).toBe(n);
  });

  it("a choice is kept, bounded by the cores, and is what the runs use", () => {
    const s = store();
    expect(chooseWorkers(s, 3, 4)).toBe(3);
    expect(s.items.get(WORKERS_KEY)).toBe("3");
    expect(settings.computeWorkers).toBe(3);
    expect(computeWorkers()).toBe(3);
    expect(chooseWorkers(s, 9, 4)).toBe(4);
    expect(chooseWorkers(s, 0, 4)).toBe(0);
    expect(storedWorkers(s, 4)).toBe(0);
  });
});
