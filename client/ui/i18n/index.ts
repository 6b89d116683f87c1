// The interface's one text lookup: "zh-cn" built in, "en" loaded on first use.
import zhCn from "./texts/zh-cn";
import { createTranslator, type TextTable } from "./translator";
import { DEFAULT_LANGUAGE, type LanguageCode } from "./languageKey";

export const i18n = createTranslator<LanguageCode>({
  fallbackCode: DEFAULT_LANGUAGE,
  fallback: zhCn as TextTable,
  load: async (code) => {
    if (code !== "en") throw new Error(`no text table for language ${code}`);
    return (await import("./texts/en")).default as TextTable;
  },
});

export const { t, ta, locale, setLocale } = i18n;

/** A text given in both languages (set names and effects of the set table). */
export function localText(text: { zh: string; en: string } | null | undefined): string {
  if (!text) return "";
  return (locale.value === "en" ? text.en : text.zh) || text.zh || text.en;
}
