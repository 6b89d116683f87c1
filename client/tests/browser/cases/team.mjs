import { check, equal, freshBrowser } from "../harness.mjs";
import { shoot } from "./helpers.mjs";
import { choose, presetEntry, seeded, storedCollection } from "./presets.mjs";

const cardTexts = (block) => block.locator('[data-test="artifact-card"]').allInnerTexts();

export const teamCases = [
  {
    name: "team: two members with the same preset get disjoint artifacts; member limits, missing preset, Show Stats, lock",
    async run({ base, shots }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await seeded(page, base, "/team-optimization", { presets: [presetEntry("Hu")], artifacts: storedCollection(2) });
        await page.locator('[data-test="team-no-solution"]').waitFor();

        // No preset chosen: refused.
        await page.locator('[data-test="team-start"]').click();
        await page.locator(".el-message--error", { hasText: "Choose a preset" }).waitFor();

        // Eight members at most; the only member cannot be deleted.
        const members = page.locator('[data-test="team-member"]');
        await members.first().locator('[data-test="team-member-delete"]').click();
        equal(await members.count(), 1, "the only member stays");
        for (let i = 0; i < 7; i++) await page.locator('[data-test="team-add"]').click();
        equal(await members.count(), 8, "members after adding seven");
        await page.locator('[data-test="team-add"]').click();
        await page.locator(".el-message--error", { hasText: "At most 8 members" }).waitFor();
        equal(await members.count(), 8, "a ninth member is refused");
        while ((await members.count()) > 2) await members.last().locator('[data-test="team-member-delete"]').click();

        for (let i = 0; i < 2; i++) {
          await choose(page, members.nth(i).locator('[data-test="team-member-preset"]'), "Hu");
          await members.nth(i).locator('[data-test="team-member-weight"] input').fill(i === 0 ? "1" : "0.5");
          await members.nth(i).locator('[data-test="team-member-weight"] input').blur();
        }
        await shoot(page, shots, "team-members");
        await page.locator('[data-test="team-start"]').click();
        const results = page.locator('[data-test="team-result-member"]');
        await results.nth(1).waitFor({ timeout: 120_000 });
        equal(await results.count(), 2, "member blocks");
        const first = await cardTexts(results.nth(0));
        const second = await cardTexts(results.nth(1));
        equal([first.length, second.length], [5, 5], "cards per member");
        check(first.every((c) => !second.includes(c)), "the two members share an artifact");
        check(Number(await page.locator('[data-test="team-solution"] input').inputValue()) === 1, "solution 1 is shown");
        await shoot(page, shots, "team-solution");

        await results.nth(1).locator('[data-test="team-show-stats"]').click();
        const drawer = page.locator(".el-drawer:visible", { hasText: "Stats" });
        await drawer.locator('[data-test="attribute-panel"]').waitFor();
        const atk = await drawer.locator('[data-field="atk"] [data-test="panel-value"]').innerText();
        check(Number(atk) > 1000, `member 2 ATK ${atk}`);
        await shoot(page, shots, "team-stats");
        await drawer.locator(".el-drawer__close-btn").click();
        await drawer.waitFor({ state: "hidden" });

        // The lock toggle excludes the artifact in the store.
        await results.nth(0).locator('[data-test="artifact-lock"]').first().click();
        await results.nth(0).locator(".artifact-card.omitted").waitFor();
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
