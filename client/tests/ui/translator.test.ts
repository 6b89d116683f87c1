import { describe, expect, it } from "vitest";
import { createTranslator, lookupText, textPath } from "../../ui/i18n/translator";

const zh = { stat: { critical: "暴击率", empty: "空" }, misc: { hint: "提示" }, a: ["甲", "乙"] };
const en = { stat: { critical: "Crit Rate", empty: "" }, a: ["A", ""] };

function translator(load = async () => en) {
  return createTranslator<"zh-cn" | "en">({ fallbackCode: "zh-cn", fallback: zh, load });
}

describe("text paths", () => {
  it.each([
    [["stat", "critical"], ["stat", "critical"]],
    [["stat.critical"], ["stat", "critical"]],
    [["a", 1], ["a", 1]],
    [["misc..hint"], ["misc", "hint"]],
  ])("%j joins to %j", (keys, path) => {
    expect(textPath(keys)).toEqual(path);
  });

  it("never reaches an object's prototype", () => {
    expect(lookupText(zh, ["stat", "constructor"])).toBeUndefined();
    expect(lookupText(zh, ["__proto__"])).toBeUndefined();
  });
});

describe("t and ta", () => {
  it("looks up the current language, falls back to the built-in table, then to the first key", async () => {
    const tr = translator();
    expect(tr.t("stat", "critical")).toBe("暴击率");
    await tr.setLocale("en");
    expect(tr.t("stat", "critical")).toBe("Crit Rate");
    expect(tr.t("stat.critical")).toBe("Crit Rate");
    // Missing in English: the Chinese text.
    expect(tr.t("misc.hint")).toBe("提示");
    // Empty in English: the Chinese text of the same key.
    expect(tr.t("stat", "empty")).toBe("空");
    // Missing everywhere: the first key as given.
    expect(tr.t("nope.deep", "more")).toBe("nope.deep");
  });

  it("ta indexes the generated list and gives nothing for no index", async () => {
    const tr = translator();
    await tr.setLocale("en");
    expect(tr.ta(0)).toBe("A");
    expect(tr.ta(1)).toBe("乙");
    expect(tr.ta(null)).toBe("");
    expect(tr.ta(undefined)).toBe("");
  });

  it("loads a table once, however many switches wait for it", async () => {
    let loads = 0;
    const tr = translator(async () => {
      loads++;
      return en;
    });
    await Promise.all([tr.setLocale("en"), tr.setLocale("en")]);
    await tr.setLocale("zh-cn");
    await tr.setLocale("en");
    expect(loads).toBe(1);
    expect(tr.locale.value).toBe("en");
  });

  it("stays in the current language when a table fails to load, and can try again", async () => {
    let fail = true;
    const tr = translator(async () => {
      if (fail) throw new Error("offline");
      return en;
    });
    await expect(tr.setLocale("en")).rejects.toThrow("offline");
    expect(tr.locale.value).toBe("zh-cn");
    fail = false;
    await tr.setLocale("en");
    expect(tr.locale.value).toBe("en");
  });
});
