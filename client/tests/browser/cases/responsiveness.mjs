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

/** The mark at the start of the import's work in the page's timeline (traces show it). */
export const IMPORT_MARK = "zelo-import";

/**
 * Import `path` through the import dialog; resolves with the milliseconds from
 * the confirm click until the breadcrumb shows `count`. Long tasks are
 * recorded from the click on (`collectLongTasks` returns them): opening the
 * dialog is not the import's work.
 */
export async function timedImport(page, path, count) {
  await page.locator('[data-test="tool-import"]').click();
  const dialog = page.locator(".el-dialog:visible", { hasText: "Import artifacts" });
  await dialog.waitFor();
  await dialog.locator('[data-test="import-file"]').setInputFiles(path);
  await dialog.getByText(path.split("/").pop()).waitFor();
  // The test driver installs its script in the page at its first wait for a
  // condition: done here, before recording, as it would be a long task of its own.
  await page.waitForFunction(() => true);
  await recordLongTasks(page);
  const start = await page.evaluate((mark) => performance.mark(mark).startTime, IMPORT_MARK);
  await dialog.locator('[data-test="import-confirm"]').click();
  const end = await page.waitForFunction(
    (n) => {
      const el = [...document.querySelectorAll('[data-test="artifact-count"]')].find((e) => e.offsetParent !== null);
      return el && new RegExp(`（${n}）|\\(${n}\\)|：${n}$`).test(el.textContent.trim()) ? performance.now() : false;
    },
    count,
    { polling: "raf", timeout: 120_000 },
  );
  return (await end.jsonValue()) - start;
}

/** The mark at a slot switch's click in the page's timeline. */
export const SLOT_SWITCH_MARK = "zelo-slot-switch";

/** Click a slot tab and wait until its cards are drawn; the milliseconds to the next frame after. */
export async function timedSlotSwitch(page, slot) {
  return page.evaluate(async ([slot, mark]) => {
    const tab = document.querySelector(`[data-test="slot-tab-${slot}"]`);
    const start = performance.mark(mark).startTime;
    tab.click();
    for (;;) {
      await new Promise((r) => requestAnimationFrame(r));
      const card = document.querySelector('[data-test="artifact-list"] [data-test="artifact-title"]');
      if (card && document.querySelector(`#tab-${slot}.is-active, [data-test="slot-tab-${slot}"]`)) break;
    }
    // The frame after the change is the one the user sees.
    await new Promise((r) => requestAnimationFrame(r));
    return performance.now() - start;
  }, [slot, SLOT_SWITCH_MARK]);
}

/**
 * Wait until the key-value store holds `count` artifacts under `key`: the
 * import's save belongs to its work. Checked every quarter second by counting
 * records in the stored text, without parsing it, so that the waiting itself
 * adds no long task to the page.
 */
export async function waitForSavedCount(page, key, count, timeoutMs = 120_000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const stored = await page.evaluate(async (key) => {
      const db = await new Promise((resolve, reject) => {
        const r = indexedDB.open("zelo");
        r.onsuccess = () => resolve(r.result);
        r.onerror = () => reject(r.error);
      });
      try {
        if (!db.objectStoreNames.contains("keyval")) return -1;
        const value = await new Promise((resolve, reject) => {
          const r = db.transaction("keyval").objectStore("keyval").get(key);
          r.onsuccess = () => resolve(r.result);
          r.onerror = () => reject(r.error);
        });
        if (typeof value !== "string") return -1;
        let n = 0;
        for (let at = value.indexOf('"setName"'); at >= 0; at = value.indexOf('"setName"', at + 1)) n++;
        return n;
      } finally {
        db.close();
      }
    }, key);
    if (stored === count) return;
    if (Date.now() > end) throw new Error(`the store holds ${stored} artifacts, not ${count}`);
    await new Promise((r) => setTimeout(r, 250));
  }
}
