import { check, equal, freshBrowser } from "../harness.mjs";
import { startPluginStandIn } from "../pluginStandIn.mjs";
import { shoot, startInEnglish, waitForCount } from "./helpers.mjs";

export const scannerCases = [
  {
    name: "scanner dialog: connect, update check, options, scan and import; reopening skips the connection",
    async run({ base, shots }) {
      const plugin = await startPluginStandIn();
      const b = await freshBrowser();
      const { page } = b;
      try {
        await startInEnglish(page, base, "/artifacts");
        await page.locator('[data-test="tool-scan"]').click();
        const dialog = page.locator(".el-dialog:visible", { hasText: "Scan Artifacts with NIMBRA WebUI" });
        await dialog.waitFor();
        await dialog.getByText("Start Scan").waitFor();
        await shoot(page, shots, "scanner-options");
        equal(plugin.log.http.slice(0, 2), ["GET /", "POST /token"], "HTTP requests while connecting");
        equal(plugin.log.api.slice(0, 2), ["GET /api/windows", "POST /api/upgrade/Nimbra"], "websocket calls while connecting");

        await dialog.getByText("Start Scan").click();
        await dialog.locator("textarea").waitFor();
        await page.waitForFunction(() => document.querySelector(".el-dialog textarea")?.value.includes("[NIMBRA DONE]"));
        const output = await dialog.locator("textarea").inputValue();
        equal(output.split("\n"), [
          "[NIMBRA STAT] running",
          "scanned 1 artifact",
          "[NIMBRA STAT] exit",
          "[NIMBRA PROG] Fetching the artifact data...",
          "[NIMBRA DONE] The scan is complete; you may close this window and the helper plug-in.",
        ], "scan output");
        equal(plugin.log.argv, ["--min-star 5 "], "argv sent");
        check(plugin.log.api.includes("PATCH /api/windows/5"), "the game window was not activated");
        equal(plugin.log.badAuth, [], "requests without the right bearer token");
        await shoot(page, shots, "scanner-done");

        await dialog.locator(".el-dialog__headerbtn").click();
        await dialog.waitFor({ state: "hidden" });
        await page.locator('[data-test="slot-tab-head"]').click();
        await waitForCount(page, 1);

        // Opened again: the authorised connection is reused, the dialog starts at the update check.
        await page.locator('[data-test="tool-scan"]').click();
        await dialog.getByText("Start Scan").waitFor();
        equal(plugin.log.http.filter((r) => r === "POST /token").length, 1, "token requests");
        equal(plugin.log.http.filter((r) => r === "GET /").length, 1, "checks");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
        await plugin.close();
      }
    },
  },
];
