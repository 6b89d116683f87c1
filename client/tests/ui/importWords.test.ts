import { afterEach, describe, expect, it } from "vitest";
import type { ImportReport } from "../../data/transfer/artifactFile";
import type { FormatProblem } from "../../data/transfer/formatProblem";
import { PROBLEM_TEXTS_EN, type ProblemCode } from "../../data/transfer/formatProblem";
import { i18n } from "../../ui/i18n";
import artImportEn from "../../ui/i18n/texts/artImport.en";
import artImportZh from "../../ui/i18n/texts/artImport.zh-cn";
import en from "../../ui/i18n/texts/en";
import zhCn from "../../ui/i18n/texts/zh-cn";
import { importWords, wrongFormatText } from "../../ui/pages/artifacts/importWords";

afterEach(async () => {
  await i18n.setLocale("zh-cn");
});

const report = (over: Partial<ImportReport> = {}): ImportReport => ({
  format: "good",
  result: { add: 45, upgrade: 1, skip: 2, remove: 0, unknownSet: 0, refused: [] },
  skipped: [],
  ...over,
});

const problem: FormatProblem = { entry: "flower[0]", field: "normalTags", code: "notStatList" };

describe("the import dialog's messages", () => {
  it("words every problem in both languages, with every place filled", () => {
    const codes = Object.keys(PROBLEM_TEXTS_EN) as ProblemCode[];
    // Both tables carry the section.
    expect(en.artImport).toBe(artImportEn);
    expect(zhCn.artImport).toBe(artImportZh);
    for (const table of [artImportEn.problem, artImportZh.problem] as Record<string, string>[]) {
      expect(Object.keys(table).sort()).toEqual([...codes].sort());
    }
  });

  it.each([
    ["en", "Wrong format: flower[0]: normalTags is not a list of stat values"],
    ["zh-cn", "格式错误: flower[0]: normalTags 不是属性值列表"],
  ] as const)("in %s: the wrong-format word of the language, then the entry and the reason", async (code, text) => {
    await i18n.setLocale(code);
    expect(wrongFormatText(problem)).toBe(text);
    expect(wrongFormatText({ entry: "artifacts[2]", field: "level", code: "level", value: "24", max: 20 })).not.toMatch(/\{|\}/);
  });

  it.each([
    ["en", 1, "1 artifact of an unknown set was not imported (FutureSet)"],
    ["en", 3, "3 artifacts of unknown sets were not imported (FutureSet, OtherSet)"],
    ["zh-cn", 1, "1 个圣遗物的套装未知，未导入 (FutureSet)"],
  ] as const)("in %s, %i left out of unknown sets reads in one language with its plural", async (code, n, text) => {
    await i18n.setLocale(code);
    const skipped = n === 1
      ? [{ reason: "unknownSet" as const, key: "FutureSet", count: 1 }]
      : [{ reason: "unknownSet" as const, key: "FutureSet", count: 2 }, { reason: "unknownSet" as const, key: "OtherSet", count: 1 }];
    expect(importWords.report(report({ skipped }))).toContainEqual({ level: "warning", text });
  });

  it("gives the own file and the scan the same summary line, then what each left out", async () => {
    await i18n.setLocale("en");
    const own = { result: { add: 3, upgrade: 0, skip: 1, remove: 0, unknownSet: 1, refused: [] }, skipped: [{ reason: "unknownSet" as const, key: "", count: 1 }] };
    expect(importWords.report(report({ format: "zelo", ...own }))).toEqual([
      { level: "success", text: "3 added, 0 upgraded, 1 unchanged" },
      { level: "warning", text: "1 artifact of an unknown set was not imported" },
    ]);
    expect(importWords.report(report({ format: "good", ...own }))).toEqual(importWords.report(report({ format: "zelo", ...own })));
    expect(
      importWords.report(report({ result: { add: 45, upgrade: 1, skip: 2, remove: 3, unknownSet: 0, refused: [] }, skipped: [{ reason: "rarity", key: "2", count: 2 }] })),
    ).toEqual([
      { level: "success", text: "45 added, 1 upgraded, 2 unchanged, 3 removed" },
      { level: "warning", text: "2 artifacts of rarity 2 were not imported: the game's main-stat values for them are not known" },
    ]);
    await i18n.setLocale("zh-cn");
    expect(importWords.report(report())[0]!.text).toBe("新增 45 个，升级 1 个，未变 2 个");
  });
});
