import { nextTick } from "vue";
import { afterEach, describe, expect, it } from "vitest";
import { i18n } from "../../ui/i18n";
import { LANGUAGE_KEY, storedLanguage } from "../../ui/i18n/languageKey";
import { startLanguage } from "../../ui/shell/startLanguage";

function store(initial: Record<string, string> = {}) {
  const m = new Map(Object.entries(initial));
  return { getItem: (k: string) => m.get(k) ?? null, setItem: (k: string, v: string) => void m.set(k, v), map: m };
}

afterEach(async () => {
  await i18n.setLocale("zh-cn");
});

describe("the stored language", () => {
  it.each([
    [{ [LANGUAGE_KEY]: "en" }, "en"],
    [{ [LANGUAGE_KEY]: "zh-cn" }, "zh-cn"],
    [{ [LANGUAGE_KEY]: "fr" }, "zh-cn"],
    [{ [LANGUAGE_KEY]: "" }, "zh-cn"],
    [{}, "zh-cn"],
  ])("%j starts in %s", (content, code) => {
    expect(storedLanguage(store(content))).toBe(code);
  });

  it("a store that refuses to be read starts in Chinese", () => {
    const broken = { getItem: () => { throw new Error("denied"); }, setItem: () => {} };
    expect(storedLanguage(broken)).toBe("zh-cn");
  });
});

describe("start-up language", () => {
  it('"fr" starts in Chinese and is overwritten with "zh-cn"', async () => {
    const s = store({ [LANGUAGE_KEY]: "fr" });
    await startLanguage(s);
    expect(i18n.locale.value).toBe("zh-cn");
    expect(s.map.get(LANGUAGE_KEY)).toBe("zh-cn");
  });

  it("an English start loads the English table, and every later switch is remembered", async () => {
    const s = store({ [LANGUAGE_KEY]: "en" });
    await startLanguage(s);
    expect(i18n.locale.value).toBe("en");
    expect(i18n.t("nav.home")).toBe("Home");
    await i18n.setLocale("zh-cn");
    await nextTick();
    expect(s.map.get(LANGUAGE_KEY)).toBe("zh-cn");
    expect(i18n.t("nav.home")).toBe("首页");
  });
});
