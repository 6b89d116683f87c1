import { check, equal, freshBrowser } from "../harness.mjs";
import { programVersion } from "../../../scripts/programVersion.mjs";
import { chooseOption, gotoInApp, open, shoot } from "./helpers.mjs";

export const shellCases = [
  {
    name: "first start: home page in Chinese, empty default account, language key written",
    async run({ base, shots }) {
      const b = await freshBrowser();
      try {
        await open(b.page, base, "/");
        equal(await b.page.title(), "首页 | Zelo", "document title");
        // The version is the program's own (what `zelo --version` prints), on the home page and in the footer.
        await b.page.getByText(`Zelo V${programVersion()}`).waitFor();
        equal((await b.page.locator('[data-test="footer-version"]').innerText()).trim(), `Zelo ${programVersion()}`, "footer");
        await b.page.getByText("账号 / default").waitFor();
        equal(await b.page.evaluate(() => localStorage.getItem("zelo-lang")), "zh-cn", "zelo-lang");
        await shoot(b.page, shots, "home");
        await open(b.page, base, "/artifacts");
        await b.page.getByText("圣遗物（0）").waitFor();
        equal(await b.page.title(), "圣遗物 | Zelo", "artifacts title");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: 'a stored "fr" starts in Chinese and is replaced by "zh-cn"',
    async run({ base }) {
      const b = await freshBrowser();
      try {
        await open(b.page, base, "/intro");
        await b.page.evaluate(() => localStorage.setItem("zelo-lang", "fr"));
        await open(b.page, base, "/intro");
        await b.page.getByText("我的仓库").waitFor();
        equal(await b.page.evaluate(() => localStorage.getItem("zelo-lang")), "zh-cn", "zelo-lang");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "language switch on the settings page survives a reload",
    async run({ base, shots }) {
      const b = await freshBrowser();
      try {
        await open(b.page, base, "/setup");
        await chooseOption(b.page, b.page.locator(".setup-page .el-select"), "English");
        await b.page.getByText("Account / default").waitFor();
        equal(await b.page.evaluate(() => localStorage.getItem("zelo-lang")), "en", "zelo-lang after the switch");
        await shoot(b.page, shots, "settings");
        await b.page.reload();
        await b.page.getByText("My Repo").waitFor();
        equal(await b.page.locator(".setup-page .el-select").innerText(), "English", "language shown after the reload");
        await b.page.getByText("Clear local storage").waitFor();
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "narrow window: header and drawer replace the side bar; choosing an entry closes the drawer",
    async run({ base, shots }) {
      const b = await freshBrowser({ width: 600, height: 900 });
      try {
        await open(b.page, base, "/intro");
        check(!(await b.page.locator('[data-test="side-bar"]').isVisible()), "the side bar is shown on a narrow window");
        await b.page.locator('[data-test="header-bar"]').waitFor();
        await b.page.locator('[data-test="menu-button"]').click();
        const drawer = b.page.locator(".el-drawer:visible");
        await drawer.getByText("导航").waitFor();
        await shoot(b.page, shots, "narrow-drawer");
        await drawer.getByText("圣遗物", { exact: true }).click();
        await b.page.waitForURL(/\/artifacts$/);
        await drawer.waitFor({ state: "hidden" });
        equal((await b.page.locator(".header-title").innerText()).trim(), "圣遗物", "header title");
        await b.page.locator('[data-test="toolbar-narrow"]').waitFor();
        await shoot(b.page, shots, "narrow-artifacts");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "share-link addresses never show a page: other types go home, an unreachable service opens the artifacts",
    async run({ base }) {
      const b = await freshBrowser();
      try {
        await open(b.page, base, "/import?type=preset&code=abc");
        await b.page.waitForURL(/\/intro$/);
        await open(b.page, base, "/import?type=artifact&code=abc");
        await b.page.waitForURL(/\/artifacts$/);
        equal(await b.page.title(), "圣遗物 | Zelo", "title after the share link");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "the character database works without a web service: stats, talents and constellations in both languages",
    async run({ base, shots }) {
      const b = await freshBrowser();
      try {
        await open(b.page, base, "/character/HuTao");
        const sheet = b.page.locator('[data-test="character-sheet"]');
        await sheet.waitFor();
        const last = sheet.locator('[data-test="sheet-stats"] tbody tr').last();
        check((await last.innerText()).replace(/\s+/g, " ").trim() === "90 15552 106 876", `level-90 row ${JSON.stringify(await last.innerText())}`);
        equal(await sheet.locator('[data-test="sheet-constellation"]').count(), 6, "constellations");
        await sheet.getByText("赤团开时斜飞去").waitFor();
        equal(await b.page.locator('[data-test="db-error"], [data-test="character-usage"]').count(), 0, "nothing that needs the service");
        await b.page.evaluate(() => localStorage.setItem("zelo-lang", "en"));
        await b.page.reload();
        await b.page.locator('[data-test="character-sheet"]').getByText("Crimson Bouquet").waitFor();
        await b.page.locator('[data-test="character-sheet"]').getByText("Base HP").waitFor();
        await shoot(b.page, shots, "character-db");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "every page opens with its title",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const pages = [
        ["/intro", "首页", "home"],
        ["/account", "账号", "account"],
        ["/artifacts-kumi", "圣遗物套装", "kumi"],
        ["/presets", "计算预设", "presets"],
        ["/calculate", "泽洛计算器", "calculate"],
        ["/team-optimization", "整队优化", "team-optimization"],
        ["/potential", "圣遗物潜力", "potential"],
        ["/best-set", "套装优化", "best-set"],
        ["/playground", "Playground", "playground"],
        ["/help/export-tools", "导出工具汇总", "export-tools"],
        ["/tomodachi", "友情链接", "links"],
      ];
      try {
        await open(b.page, base, "/intro");
        for (const [path, title, shot] of pages) {
          await gotoInApp(b.page, path);
          await b.page.waitForFunction((t) => document.title === `${t} | Zelo`, title);
          if (path === "/calculate") await b.page.locator('[data-test="calculate-page"]:visible').waitFor();
          if (path === "/playground") await b.page.locator('[data-test="playground-page"]:visible').waitFor();
          await shoot(b.page, shots, shot);
        }
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
  {
    name: "a lazy page shows Loading while its bundle is on the way and Error when it cannot be loaded (in Chinese: 加载中, 出错了)",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        let release;
        const held = new Promise((r) => (release = r));
        await page.route(/\/assets\/PotentialPage-[^/]*\.js$/, async (route) => {
          await held;
          await route.continue();
        });
        await page.route(/\/assets\/BestSetPage-[^/]*\.js$/, (route) => route.abort());
        await open(page, base, "/intro");
        const go = (path) => gotoInApp(page, path);

        await go("/potential");
        await page.locator('[data-test="page-loading"]', { hasText: "加载中" }).waitFor();
        await shoot(page, shots, "page-loading");
        release();
        await page.locator('[data-test="potential-page"]:visible').waitFor();

        await go("/best-set");
        await page.locator('[data-test="page-error"]', { hasText: "出错了" }).waitFor();
        await shoot(page, shots, "page-error");
      } finally {
        await b.close();
      }
    },
  },
];
