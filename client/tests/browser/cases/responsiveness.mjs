// Page work measured in the page itself: the longest task while a large file
// imports (PerformanceObserver "longtask"), and the time of a slot switch.

/** Start recording long tasks; `collectLongTasks` returns them. */
export async function recordLongTasks(page) {
  await page.evaluate(() => {
    window.__longTasks = [];
    window.__frames = 0;
    const observer = new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.__longTasks.push(e.duration);
    });
    observer.observe({ type: "longtask" });
    window.__longTaskObserver = observer;
    const frame = () => {
      window.__frames++;
      if (window.__longTaskObserver) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

/** Stop recording: the long tasks' durations (ms) and the frames drawn meanwhile. */
export async function collectLongTasks(page) {
  return page.evaluate(async () => {
    // Entries are delivered after their task: give the observer a turn.
    await new Promise((r) => setTimeout(r, 50));
    window.__longTaskObserver.takeRecords().forEach((e) => window.__longTasks.push(e.duration));
    window.__longTaskObserver.disconnect();
    window.__longTaskObserver = null;
    return { tasks: window.__longTasks, frames: window.__frames };
  });
}

/**
 * Import `path` through the import dialog; resolves with the milliseconds from
 * the confirm click until the breadcrumb shows `count`.
 */
export async function timedImport(page, path, count) {
  await page.locator('[data-test="tool-import"]').click();
  const dialog = page.locator(".el-dialog:visible", { hasText: "Import artifacts" });
  await dialog.waitFor();
  await dialog.locator('[data-test="import-file"]').setInputFiles(path);
  await dialog.getByText(path.split("/").pop()).waitFor();
  const start = await page.evaluate(() => performance.now());
  await dialog.locator('[data-test="import-confirm"]').click();
  const end = await page.waitForFunction(
    (n) => {
      const el = [...document.querySelectorAll('[data-test="artifact-count"]')].find((e) => e.offsetParent !== null);
      return el && new RegExp(`（${n}）|：${n}$`).test(el.textContent.trim()) ? performance.now() : false;
    },
    count,
    { polling: "raf", timeout: 120_000 },
  );
  return (await end.jsonValue()) - start;
}

/** Click a slot tab and wait until its cards are drawn; the milliseconds to the next frame after. */
export async function timedSlotSwitch(page, slot) {
  return page.evaluate(async (slot) => {
    const tab = document.querySelector(`[data-test="slot-tab-${slot}"]`);
    const start = performance.now();
    tab.click();
    for (;;) {
      await new Promise((r) => requestAnimationFrame(r));
      const card = document.querySelector('[data-test="artifact-list"] [data-test="artifact-title"]');
      if (card && document.querySelector(`#tab-${slot}.is-active, [data-test="slot-tab-${slot}"]`)) break;
    }
    // The frame after the change is the one the user sees.
    await new Promise((r) => requestAnimationFrame(r));
    return performance.now() - start;
  }, slot);
}
