import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { i18n } from "../../ui/i18n";
import { FIXED_TEXTS_EN, fixedText, resultCountText } from "../../ui/i18n/fixedTexts";
import { BEST_SET_OVERLAY_TEXT, COLUMN_TITLES, NO_SET_TEXT } from "../../ui/pages/best-set/bestSet";
import { POTENTIAL_OVERLAY_TEXT } from "../../ui/pages/potential/potential";
import { CHOOSE_PRESET_TEXT, TEAM_OVERLAY_TEXT, TOO_MANY_MEMBERS_TEXT } from "../../ui/pages/team-optimization/team";
import { NO_ARTIFACTS_TEXT } from "../../data/workers/requests";

const CJK = /[\u3000-\u9fff]/;

function sources(dir: string): string[] {
  return readdirSync(dir).flatMap((f) => {
    const path = join(dir, f);
    if (statSync(path).isDirectory()) return sources(path);
    return /\.(vue|ts)$/.test(f) ? [path] : [];
  });
}

describe("texts the product fixes in Chinese", () => {
  afterEach(async () => i18n.setLocale("zh-cn"));

  it("every one passed to fixedText in the interface's sources has an English text", () => {
    const uiDir = new URL("../../ui", import.meta.url).pathname;
    const literals = sources(uiDir).flatMap((f) => [...readFileSync(f, "utf8").matchAll(/fixedText\(\s*["']([^"']+)["']\s*\)/g)].map((m) => m[1]!));
    expect(literals.length).toBeGreaterThan(5);
    const constants = [BEST_SET_OVERLAY_TEXT, NO_SET_TEXT, ...Object.values(COLUMN_TITLES), POTENTIAL_OVERLAY_TEXT, CHOOSE_PRESET_TEXT, TEAM_OVERLAY_TEXT, TOO_MANY_MEMBERS_TEXT, NO_ARTIFACTS_TEXT];
    const missing = [...literals, ...constants].filter((zh) => !(zh in FIXED_TEXTS_EN));
    expect(missing).toEqual([]);
    for (const en of Object.values(FIXED_TEXTS_EN)) expect(en, en).not.toMatch(CJK);
  });

  it("shows the Chinese text in Chinese mode and the English one in English mode", async () => {
    expect(fixedText("泽洛占卜中")).toBe("泽洛占卜中");
    expect(resultCountText(3)).toBe("共计算3组圣遗物搭配");
    await i18n.setLocale("en");
    expect(fixedText("泽洛占卜中")).toBe("Zelo is working it out");
    expect(fixedText("a text it does not know")).toBe("a text it does not know");
    expect([resultCountText(1), resultCountText(3)]).toEqual(["1 artifact combination computed", "3 artifact combinations computed"]);
  });
});
