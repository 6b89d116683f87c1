// When a page's kept state reaches the account's page store: a moment after a change, and at
// once when the page goes away (a reload or a closed window must not lose the last change).
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { nextTick, reactive } from "vue";

beforeAll(() => {
  // The page-hide event is the window's; the tests run without a browser.
  (globalThis as { window?: EventTarget }).window ??= new EventTarget();
});

afterEach(() => vi.useRealTimers());

async function setUp(page: string) {
  const { data } = await import("../../data/dataLayer");
  const { keepPageState } = await import("../../ui/shell/keptPage");
  const state = reactive({ n: 0 });
  keepPageState(page, () => state, (stored) => {
    state.n = typeof (stored as { n?: unknown })?.n === "number" ? (stored as { n: number }).n : 0;
  });
  return { data, state };
}

describe("a page's kept state", () => {
  it("is put a moment after the last of several changes", async () => {
    vi.useFakeTimers();
    const { data, state } = await setUp("debounced");
    state.n = 1;
    await nextTick();
    state.n = 2;
    await nextTick();
    expect(data.pages.get("debounced")).toBeUndefined();
    vi.advanceTimersByTime(1000);
    expect(data.pages.get("debounced")).toEqual({ n: 2 });
  });

  it("is put at once when the page is hidden, and only once", async () => {
    vi.useFakeTimers();
    const { data, state } = await setUp("hidden");
    state.n = 7;
    await nextTick();
    window.dispatchEvent(new Event("pagehide"));
    expect(data.pages.get("hidden")).toEqual({ n: 7 });
    data.pages.put("hidden", { n: 8 });
    vi.advanceTimersByTime(1000);
    // The timer's put was the one already done: it does not write the older value again.
    expect(data.pages.get("hidden")).toEqual({ n: 8 });
  });
});
