import { check, equal, freshBrowser } from "../harness.mjs";
import { gotoInApp, shoot } from "./helpers.mjs";
import { chooseCharacter } from "./names.mjs";
import { presetEntry, seeded, storedCollection } from "./presets.mjs";

export const controlsCases = [
  {
    name: "controls: the plan page shows a loading state until the engine has loaded",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        // Hold the engine's WebAssembly until the loading state has been seen.
        let release;
        const held = new Promise((r) => (release = r));
        await b.context.route(/\.wasm$/, async (route) => {
          await held;
          await route.continue().catch(() => {});
        });
        await seeded(page, base, "/intro");
        await gotoInApp(page, "/calculate");
        const table = page.locator('[data-test="damage-table"]');
        await table.getByText("Loading the calculation engine…").waitFor();
        equal(await table.getAttribute("data-loading"), "true", "table marked as loading");
        await page.locator('[data-test="stats-loading"]').getByText("Loading the calculation engine…").waitFor();
        await shoot(page, shots, "plan-loading");
        release();
        await b.context.unrouteAll({ behavior: "ignoreErrors" });
        await page.waitForFunction(() => !document.querySelector('[data-test="damage-table"]')?.hasAttribute("data-loading"), null, { timeout: 60_000 });
        await page.waitForFunction(() => {
          const el = document.querySelector('[data-test="attribute-panel"] [data-field="atk"] [data-test="panel-value"]');
          return el && /^\d+$/.test(el.textContent.trim());
        }, null, { timeout: 60_000 });
        // The component kit may keep its mask in the page, hidden, after loading ends.
        await table.getByText("Loading the calculation engine…").waitFor({ state: "hidden", timeout: 10_000 });
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "controls: the plan page's option sliders are at least 160 px wide, long integer ranges included",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await seeded(page, base, "/intro");
        await gotoInApp(page, "/calculate");
        await page.locator('[data-test="character-picker"]').waitFor();
        // Nahida's objective has a 0 to 1500 integer option beside short ones.
        await chooseCharacter(page, "Dendro", "Nahida");
        const widths = await page.evaluate(() =>
          [...document.querySelectorAll('[data-test="calculate-page"] [data-test="param-editor"] .el-slider__runway')]
            .filter((r) => r.offsetParent !== null)
            .map((r) => ({ param: r.closest('[data-test="param-editor"]').dataset.param, width: r.getBoundingClientRect().width, stops: r.querySelectorAll(".el-slider__stop").length })),
        );
        check(widths.length >= 5, `${widths.length} sliders`);
        for (const w of widths) {
          check(w.width >= 160, `${w.param}: runway ${w.width} px`);
          check(w.stops <= 20, `${w.param}: ${w.stops} stops cover the runway`);
        }
        await shoot(page, shots, "plan-sliders");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "controls: potential weight sliders are at least 160 px wide and follow a drag",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await seeded(page, base, "/potential");
        const sliders = page.locator('[data-test="potential-weight"]');
        await sliders.first().waitFor();
        const count = await sliders.count();
        check(count >= 10, `${count} weight sliders`);
        for (let i = 0; i < count; i++) {
          const box = await sliders.nth(i).locator(".el-slider__runway").boundingBox();
          check(box && box.width >= 160, `slider ${i} runway ${box?.width} px`);
        }
        // Drag the first handle from its place to near the runway's right end.
        const first = sliders.first();
        const input = first.locator(".el-slider__input input");
        const before = Number(await input.inputValue());
        const runway = await first.locator(".el-slider__runway").boundingBox();
        const handle = await first.locator(".el-slider__button").boundingBox();
        await page.mouse.move(handle.x + handle.width / 2, handle.y + handle.height / 2);
        await page.mouse.down();
        const target = before > 0.5 ? runway.x + runway.width * 0.1 : runway.x + runway.width * 0.9;
        await page.mouse.move(target, runway.y + runway.height / 2, { steps: 8 });
        await page.mouse.up();
        const after = Number(await input.inputValue());
        check(after !== before, `dragging moved the weight: ${before} -> ${after}`);
        await shoot(page, shots, "potential-sliders");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "controls: the Recommend drawer has a capitalised title and says when it has nothing to show",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        // Every stored artifact is levelled, so nothing is left to recommend.
        await seeded(page, base, "/artifacts", { presets: [presetEntry("Hu")], artifacts: storedCollection(2) });
        await page.locator('[data-test="tool-recommend"]').click();
        const drawer = page.locator('[data-test="recommend-drawer"]');
        await drawer.locator('[data-test="recommend-empty"]').waitFor({ timeout: 60_000 });
        check((await drawer.innerText()).includes("Nothing to recommend"), "empty-state text");
        equal((await page.locator(".el-drawer__title:visible").innerText()).trim(), "Recommend", "drawer title");
        await shoot(page, shots, "recommend-empty");
      } finally {
        await b.close();
      }
    },
  },
];
