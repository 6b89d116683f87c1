import { describe, expect, it } from "vitest";
import en from "../../ui/i18n/texts/en";
import zhCn from "../../ui/i18n/texts/zh-cn";
import { lookupText, textPath } from "../../ui/i18n/translator";
import { isGroup, MENU, type MenuItem } from "../../ui/shell/menu";

/** Every dotted path to a text in a table (the generated list aside). */
function paths(node: unknown, prefix = ""): string[] {
  if (typeof node !== "object" || node === null || Array.isArray(node)) return [prefix];
  return Object.entries(node).flatMap(([k, v]) => (k === "a" && prefix === "" ? [] : paths(v, prefix ? `${prefix}.${k}` : k)));
}

const SECTIONS = [
  "nav", "misc", "stat", "ele", "accountPage", "artPage", "kumiPage", "presetPage", "calcPage", "dmg", "res",
  "teamPage", "poPage", "pfName", "pfDesc", "dbPage", "setupPage", "skillType", "buffGenre", "intro", "webName",
];

describe("text tables", () => {
  it("the built-in table has every section", () => {
    for (const s of SECTIONS) expect(zhCn, s).toHaveProperty(s);
  });

  it("every English text has a Chinese one to fall back to", () => {
    const zhPaths = new Set(paths(zhCn));
    const missing = paths(en).filter((p) => !zhPaths.has(p));
    expect(missing).toEqual([]);
  });

  it("the generated lists of both languages are as long as each other", () => {
    expect(en.a.length).toBe(zhCn.a.length);
    expect(en.a.length).toBeGreaterThan(1000);
  });

  // The English texts the product quotes, key by key.
  it.each([
    ["nav.home", "Home"], ["nav.setup", "Settings"], ["nav.account", "Account"], ["nav.repo", "My Repo"],
    ["nav.artifact", "Artifact"], ["nav.artifactGroup", "Artifact Group"], ["nav.preset", "Preset"],
    ["nav.computation", "Computation"], ["nav.calculator", "Calculator"], ["nav.teamOptimize", "Team Optimize"],
    ["nav.potential", "Artifact Potential"], ["nav.bestSet", "Best Set"], ["nav.db", "Zelo DB"], ["nav.other", "Other"],
    ["nav.playground", "Playground"], ["nav.about", "About"], ["nav.help", "Help"], ["nav.exportTools", "Export Tools"],
    ["nav.links", "Other Links"], ["nav.navigation", "Navigation"],
    ["stat.critical", "Crit Rate"], ["accountPage.addAccount", "Add an account"], ["accountPage.newAccount", "New Account"],
    ["accountPage.sureToDelete", "Sure to delete?"], ["accountPage.switching", "Switching accounts"],
    ["accountPage.deleting", "Deleting the account"], ["setupPage.clearConfirm", "Confirm clear local storage?"],
    ["setupPage.clearLocalStorage", "Clear local storage"], ["setupPage.switchingLanguage", "Switching language"],
    ["artPage.onlyLevel16", "Only level 16 and above"], ["artPage.clearConfirm", "continue to clear? Will also clear artifact sets"],
    ["artPage.unlockAll", "Unlock All"], ["artPage.duplicate", "Duplicate artifact detected, continue?"],
    ["artPage.needPreset", "Add a calculation preset to use this"], ["artPage.addArtifact", "Add Artifact"],
    ["artPage.importing", "Importing..."], ["artPage.deleteUnseen", "delete unseen artifacts"],
    ["artPage.backupImportFolder", 'backup the "Import from game" folder'], ["misc.continue", "Continue"],
    ["dbPage.error", " Error "], ["dbPage.tooLittle", "Too little character data"], ["dbPage.noSet", "散件"],
    ["intro.repository", "- Frontend<br>- Zelo DSL<br>- DSL Book"], ["misc.loading", "Loading"], ["misc.error", "Error"],
  ])("%s is %j in English", (key, text) => {
    expect(lookupText(en, textPath([key]))).toBe(text);
  });

  it("every menu entry has a text in both tables", () => {
    const keys = (items: readonly MenuItem[]): string[] => items.flatMap((i) => (isGroup(i) ? [i.text, ...keys(i.items)] : [i.text]));
    for (const k of keys(MENU)) {
      expect(lookupText(zhCn, ["nav", k]), k).toBeTruthy();
      expect(lookupText(en, ["nav", k]), k).toBeTruthy();
    }
  });
});
