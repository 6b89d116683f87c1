import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { check, equal, freshBrowser } from "../harness.mjs";
import { answerMessageBox, chooseOption, open, putStored, shoot, startInEnglish, waitForStored } from "./helpers.mjs";

/** A stored preset for Hu Tao with the given target function. */
export function presetEntry(name, targetFunction = "HuTaoDefault") {
  return {
    name,
    version: 3,
    item: {
      name: "",
      character: { name: "HuTao", level: 90, ascend: false, constellation: 0, skill1: 9, skill2: 9, skill3: 9, params: "NoConfig" },
      weapon: { name: "StaffOfHoma", level: 90, ascend: false, refine: 1, params: "NoConfig" },
      targetFunction: { name: targetFunction, params: "NoConfig", use_dsl: false, dsl_source: "" },
      buffs: [],
      algorithm: "AStar",
    },
  };
}

const SUBS = ["critical", "criticalDamage", "attackPercentage", "elementalMastery"];
const MAIN = { flower: ["lifeStatic", 4780], feather: ["attackStatic", 311], sand: ["attackPercentage", 0.466], cup: ["fireBonus", 0.466], head: ["criticalDamage", 0.622] };

// One roll's range of each sub stat used (five stars): lowest value and how many shown steps fit above it.
const ONE_ROLL = {
  critical: [0.027, 0.001, 13],
  criticalDamage: [0.054, 0.001, 25],
  attackPercentage: [0.041, 0.001, 18],
  lifePercentage: [0.041, 0.001, 18],
  elementalMastery: [17, 1, 7],
};

/**
 * A stored artifact whose sub stats differ with `n` (its crit damage, or the sub stat standing in
 * for it, reads differently for up to 25 pieces), each within one roll, so that the piece is one
 * the game can give at any level.
 */
export function storedArtifact(position, n, level = 20) {
  const [name, value] = MAIN[position];
  const sub = (s, i) => {
    const [low, step, steps] = ONE_ROLL[s];
    return Number((low + step * ((n + i) % steps)).toFixed(3));
  };
  return {
    setName: n % 2 ? "crimsonWitch" : "gladiatorFinale",
    position,
    mainTag: { name, value },
    // A sub stat never repeats the main stat (the engine refuses such a piece).
    normalTags: SUBS.map((s) => (s === name ? "lifePercentage" : s)).map((s, i) => ({ name: s, value: sub(s, s === "criticalDamage" ? 0 : i) })),
    level,
    star: 5,
    omit: false,
  };
}

/** `perSlot` artifacts of every slot, in the stored form (one list per slot). */
export function storedCollection(perSlot, level = () => 20) {
  const out = { flower: [], feather: [], sand: [], cup: [], head: [] };
  let n = 0;
  for (const slot of Object.keys(out)) for (let i = 0; i < perSlot; i++, n++) out[slot].push(storedArtifact(slot, n, level(n)));
  return out;
}

/** Open a page in English with the given presets and artifacts stored for the first account. */
export async function seeded(page, base, path, { presets = [], artifacts = null, kumi = null } = {}) {
  await startInEnglish(page, base, path);
  await waitForStored(page, "zelo_meta", (v) => v && v.version === 1);
  if (presets.length) await putStored(page, "zelo_account_presets_1", Object.fromEntries(presets.map((p) => [p.name, p])));
  if (artifacts) await putStored(page, "zelo_account_artifacts_1", artifacts);
  if (kumi) await putStored(page, "zelo_account_kumi_1", kumi);
  await open(page, base, path);
  await page.getByText("My Repo").first().waitFor();
}

/** Choose an option and wait until the dropdown has gone, so that the next select's options are not confused with it. */
export async function choose(page, selectLocator, optionText) {
  await chooseOption(page, selectLocator, optionText);
  await page.waitForFunction(() => [...document.querySelectorAll(".el-select-dropdown")].every((e) => e.offsetParent === null || getComputedStyle(e).display === "none"));
}

async function download(page, click) {
  const [d] = await Promise.all([page.waitForEvent("download"), click()]);
  return { name: d.suggestedFilename(), value: JSON.parse(readFileSync(await d.path(), "utf8")) };
}

export const presetCases = [
  {
    name: "presets: cards, export one and all, delete, import (and Wrong format), the empty page, opening the plan page",
    async run({ base, shots, scratch }) {
      const b = await freshBrowser();
      const { page } = b;
      try {
        await seeded(page, base, "/presets", { presets: [presetEntry("Hu"), presetEntry("Atk", "MaxATK")] });
        const cards = page.locator('[data-test="preset-card"]');
        await cards.nth(1).waitFor();
        equal(await page.locator('[data-test="preset-name"]').allInnerTexts(), ["Hu", "Atk"], "cards in listing order");
        await shoot(page, shots, "presets");

        const one = await download(page, () => cards.nth(0).locator('[data-test="preset-export"]').click());
        check(/^Hu(\.json)?$/.test(one.name), `single export file name ${one.name}`);
        // Stored items are brought up to the catalogue at load, so only the identity is compared.
        equal(one.value.map((p) => [p.name, p.version, p.item.character.name, p.item.targetFunction.name]), [["Hu", 3, "HuTao", "HuTaoDefault"]], "single export");
        const all = await download(page, () => page.locator('[data-test="preset-export-all"]').click());
        check(/^Preset(\.json)?$/.test(all.name), `export-all file name ${all.name}`);
        equal(all.value.map((p) => p.name), ["Hu", "Atk"], "export-all entries");

        // Deleting asks first; the cards follow once confirmed.
        await cards.nth(1).locator('[data-test="preset-delete"]').click();
        await answerMessageBox(page, 'Delete preset "Atk"?', "Cancel");
        equal(await cards.count(), 2, "cards after declining");
        await cards.nth(1).locator('[data-test="preset-delete"]').click();
        await answerMessageBox(page, 'Delete preset "Atk"?', "Delete");
        await page.waitForFunction(() => document.querySelectorAll('[data-test="preset-card"]').length === 1);

        const good = join(scratch, "presets.json");
        const bad = join(scratch, "object.json");
        // The file's "Hu" replaces the stored one (a changed weapon level tells them apart).
        const changed = all.value.map((p) => (p.name === "Hu" ? { ...p, item: { ...p.item, weapon: { ...p.item.weapon, level: 80 } } } : p));
        writeFileSync(good, JSON.stringify(changed));
        writeFileSync(bad, JSON.stringify({ Hu: presetEntry("Hu") }));
        await page.locator('[data-test="preset-import"]').click();
        const dialog = page.locator(".el-dialog:visible", { hasText: "Import presets" });
        await dialog.locator('[data-test="preset-import-file"]').setInputFiles(bad);
        await dialog.getByText("object.json").waitFor();
        await dialog.locator('[data-test="preset-import-confirm"]').click();
        await page.locator(".el-message--error", { hasText: "Wrong format" }).waitFor();
        check(await dialog.isVisible(), "the dialog stays open after a refused file");
        equal(await cards.count(), 1, "a refused file adds nothing");
        await shoot(page, shots, "presets-import-wrong-format");

        await dialog.locator('[data-test="preset-import-file"]').setInputFiles(good);
        await dialog.getByText("presets.json").waitFor();
        await dialog.locator('[data-test="preset-import-confirm"]').click();
        await dialog.waitFor({ state: "hidden" });
        await page.waitForFunction(() => document.querySelectorAll('[data-test="preset-card"]').length === 2);
        await waitForStored(page, "zelo_account_presets_1", (v) => v && v.Hu && v.Hu.item.weapon.level === 80 && v.Atk);

        for (let i = 0; i < 2; i++) {
          await cards.first().locator('[data-test="preset-delete"]').click();
          await answerMessageBox(page, "Delete preset", "Delete");
        }
        await page.locator('[data-test="presets-empty"]', { hasText: "Please go to" }).waitFor();
        const text = await page.locator('[data-test="presets-empty"]').innerText();
        check(text.includes("Calculator") && text.includes("page to add new presets"), `empty text ${JSON.stringify(text)}`);
        await shoot(page, shots, "presets-empty");

        // A card opens the plan page with its preset's name.
        await seeded(page, base, "/presets", { presets: [presetEntry("Hu")] });
        await cards.first().click();
        await page.waitForURL((u) => u.pathname === "/calculate" && u.searchParams.get("preset") === "Hu");
        equal(b.errors, [], "page errors");
      } finally {
        await b.close();
      }
    },
  },
];
