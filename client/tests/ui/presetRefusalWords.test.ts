import { afterEach, describe, expect, it } from "vitest";
import catalogueJson from "../data/fixtures/catalogue.json";
import { catalogueFromJson } from "../../data/preset/catalogue";
import { MAX_FORMULA_BYTES, PRESET_PROBLEM_TEXTS_EN } from "../../data/preset/presetCheck";
import { importPresetFile } from "../../data/preset/presetFile";
import { createPresetStore } from "../../data/preset/presetStore";
import { i18n } from "../../ui/i18n";
import guardEn from "../../ui/i18n/texts/guard.en";
import guardZh from "../../ui/i18n/texts/guard.zh-cn";
import { presetRefusalWords } from "../../ui/pages/presets/presetRefusalWords";
import { soundFile } from "../data/helpers/presetFiles";
import { recordNotifications } from "../data/helpers/recordingNotifier";

const catalogue = catalogueFromJson(catalogueJson);

afterEach(async () => {
  await i18n.setLocale("zh-cn");
});

/** The message shown for a file's text, in the language set now. */
function messageFor(text: string): string {
  const rec = recordNotifications();
  const store = createPresetStore(() => catalogue);
  store.init(null);
  expect(importPresetFile(store, text, presetRefusalWords)).toBe(false);
  expect(store.count.value).toBe(0);
  expect(rec.errors).toHaveLength(1);
  return rec.errors[0]!;
}

const broken = (change: (file: any) => void) => {
  const file: any = soundFile();
  change(file);
  return JSON.stringify(file);
};

const placesOf = (text: string) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]).sort();

describe("a refused preset file's message", () => {
  it("has every reason in both languages, with the same places to fill", () => {
    const codes = Object.keys(PRESET_PROBLEM_TEXTS_EN).sort();
    expect(Object.keys(guardEn.presetProblem).sort()).toEqual(codes);
    expect(Object.keys(guardZh.presetProblem).sort()).toEqual(codes);
    for (const code of codes) {
      const zh = (guardZh.presetProblem as Record<string, string>)[code]!;
      expect(placesOf(zh), code).toEqual(placesOf((PRESET_PROBLEM_TEXTS_EN as Record<string, string>)[code]!));
      // Chinese wording, not the English one left in place.
      expect(zh, code).toMatch(/[\u4e00-\u9fff]/);
    }
  });

  it.each<[string, string, string, string]>([
    ["not JSON", "{", "Wrong format: the file: is not JSON", "格式错误：文件：不是 JSON"],
    ["not a list", JSON.stringify({ name: "a" }), "Wrong format: the file: is not a list of presets", "格式错误：文件：不是预设列表"],
    [
      "a refinement out of range",
      broken((f) => (f[1].item.weapon.refine = 9)),
      'Wrong format: entry 2 ("b"): item.weapon.refine: 9 is not a whole number from 1 to 5',
      "格式错误：第 2 项（「b」）：item.weapon.refine：9 不是 1 到 5 之间的整数",
    ],
    [
      "a talent level",
      broken((f) => (f[0].item.character.skill2 = 15)),
      'Wrong format: entry 1 ("a"): item.character.skill2: 15 is not a whole number from 0 to 14 (talent level 1 to 15)',
      "格式错误：第 1 项（「a」）：item.character.skill2：15 不是 0 到 14 之间的整数（天赋等级 1 到 15）",
    ],
    [
      "a character level",
      broken((f) => (f[0].item.character.level = 97)),
      'Wrong format: entry 1 ("a"): item.character.level: 97 is not a character level (1 to 90, 95 or 100)',
      "格式错误：第 1 项（「a」）：item.character.level：97 不是角色等级（1 到 90、95 或 100）",
    ],
    [
      "an option above its range",
      broken((f) => (f[0].item.weapon.params.StaffOfHoma.be50_rate = 2)),
      'Wrong format: entry 1 ("a"): item.weapon.params.StaffOfHoma.be50_rate: 2 is outside 0 to 1',
      "格式错误：第 1 项（「a」）：item.weapon.params.StaffOfHoma.be50_rate：2 超出 0 到 1 的范围",
    ],
    [
      "an unknown algorithm",
      broken((f) => (f[1].item.algorithm = "Greedy")),
      'Wrong format: entry 2 ("b"): item.algorithm: is not one of AStar, Naive, Heuristic',
      "格式错误：第 2 项（「b」）：item.algorithm：不是 AStar, Naive, Heuristic 之一",
    ],
    [
      "crit rate on a sand",
      broken((f) => (f[0].item.filter.sandMainStats = ["critical"])),
      'Wrong format: entry 1 ("a"): item.filter.sandMainStats[0]: "critical" is not a main stat of that slot',
      "格式错误：第 1 项（「a」）：item.filter.sandMainStats[0]：\"critical\" 不是该部位的主词条",
    ],
    [
      "a formula too long",
      broken((f) => (f[0].item.dslSource = "x".repeat(MAX_FORMULA_BYTES + 1))),
      `Wrong format: entry 1 ("a"): item.dslSource: is longer than ${MAX_FORMULA_BYTES} bytes`,
      `格式错误：第 1 项（「a」）：item.dslSource：超过 ${MAX_FORMULA_BYTES} 字节`,
    ],
    [
      "an entry without a name",
      broken((f) => delete f[0].name),
      "Wrong format: entry 1: name: is not a text",
      "格式错误：第 1 项：name：不是文本",
    ],
    [
      "four other Lunar contributors",
      broken((f) => (f[0].item.character.party = { contributors: [1, 2, 3, 4] })),
      'Wrong format: entry 1 ("a"): item.character.party.contributors: is not a list of at most 3 contributors',
      "格式错误：第 1 项（「a」）：item.character.party.contributors：不是至多 3 名贡献者的列表",
    ],
  ])("for %s names the entry and the reason in English and in Chinese", async (_what, text, english, chinese) => {
    await i18n.setLocale("en");
    expect(messageFor(text)).toBe(english);
    await i18n.setLocale("zh-cn");
    expect(messageFor(text)).toBe(chinese);
  });
});
