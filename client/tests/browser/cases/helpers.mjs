import { check } from "../harness.mjs";

/** Open a page and wait until the application has replaced the start text. */
export async function open(page, base, path) {
  await page.goto(base + path);
  await page.locator("#app-loading").waitFor({ state: "detached" });
}

/** Store English as the language before the application reads it. */
export async function startInEnglish(page, base, path) {
  await open(page, base, "/intro");
  await page.evaluate(() => localStorage.setItem("zelo-lang", "en"));
  await open(page, base, path);
  await page.getByText("My Repo").first().waitFor();
}

export async function chooseOption(page, selectLocator, optionText) {
  await selectLocator.click();
  await page.locator(".el-select-dropdown__item:visible", { hasText: optionText }).first().click();
}

export async function answerMessageBox(page, expectedText, button) {
  const box = page.locator(".el-message-box:visible");
  await box.waitFor();
  const text = await box.innerText();
  check(text.includes(expectedText), `message box says ${JSON.stringify(text)}, not ${JSON.stringify(expectedText)}`);
  await box.getByRole("button", { name: button, exact: true }).click();
  await box.waitFor({ state: "hidden" });
}

/** The count shown in the breadcrumb, "圣遗物（3）" or "Artifact (3)". */
export async function artifactCount(page) {
  const text = await page.locator('[data-test="artifact-count"]:visible').innerText();
  const m = /（(\d+)）|\((\d+)\)|：(\d+)/.exec(text);
  check(m, `no count in ${JSON.stringify(text)}`);
  return Number(m[1] ?? m[2] ?? m[3]);
}

export async function waitForCount(page, n) {
  await page.waitForFunction(
    (n) => {
      const el = [...document.querySelectorAll('[data-test="artifact-count"]')].find((e) => e.offsetParent !== null);
      return el && new RegExp(`（${n}）|\\(${n}\\)|：${n}$`).test(el.textContent.trim());
    },
    n,
  );
}

export async function shoot(page, dir, name) {
  await page.screenshot({ path: `${dir}/${name}.png`, fullPage: false });
}

/** The key-value store's value for `key` (JSON text read back), with whether the store exists yet. */
export function readStored(page, key) {
  return page.evaluate(async (key) => {
    const db = await new Promise((resolve, reject) => {
      const r = indexedDB.open("zelo");
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
    try {
      if (!db.objectStoreNames.contains("keyval")) return { exists: false, value: null };
      const value = await new Promise((resolve, reject) => {
        const r = db.transaction("keyval").objectStore("keyval").get(key);
        r.onsuccess = () => resolve(r.result);
        r.onerror = () => reject(r.error);
      });
      // A value stored as text is JSON text of the value.
      return { exists: true, value: typeof value === "string" ? JSON.parse(value) : value };
    } finally {
      db.close();
    }
  }, key);
}

/** Wait until the key-value store holds a value for `key` that `test` accepts (stores write asynchronously). */
export async function waitForStored(page, key, test, { timeout = 30_000 } = {}) {
  // Each reading is awaited before the next: the stores write some time after a change.
  const deadline = Date.now() + timeout;
  let last;
  for (;;) {
    const { exists, value } = await readStored(page, key);
    last = JSON.stringify(value ?? null).slice(0, 300);
    if (exists && test(value)) return;
    if (Date.now() > deadline) throw new Error(`stored ${key} never passed ${test}; last ${last}`);
    await page.waitForTimeout(100);
  }
}

/** Put a value into the key-value store directly (for data no page can make yet, such as presets). */
export async function putStored(page, key, value) {
  await page.evaluate(
    async ({ key, value }) => {
      const db = await new Promise((resolve, reject) => {
        const r = indexedDB.open("zelo");
        r.onsuccess = () => resolve(r.result);
        r.onerror = () => reject(r.error);
      });
      await new Promise((resolve, reject) => {
        const tx = db.transaction("keyval", "readwrite");
        tx.objectStore("keyval").put(value, key);
        tx.oncomplete = resolve;
        tx.onerror = () => reject(tx.error);
      });
      db.close();
    },
    { key, value },
  );
}

/** Navigation inside the application, as a user would, through the router: stores and kept-alive pages stay. */
export function gotoInApp(page, path) {
  return page.evaluate((p) => {
    history.pushState({}, "", p);
    dispatchEvent(new PopStateEvent("popstate"));
  }, path);
}
