// The interface language lives in the page-local string store under "zelo-lang".
export const LANGUAGE_KEY = "zelo-lang";
export const LANGUAGES = ["zh-cn", "en"] as const;
export type LanguageCode = (typeof LANGUAGES)[number];
export const DEFAULT_LANGUAGE: LanguageCode = "zh-cn";

export function isLanguageCode(v: unknown): v is LanguageCode {
  return typeof v === "string" && (LANGUAGES as readonly string[]).includes(v);
}

export interface StringStore {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

/** The stored language, or the default for anything else (a missing key, "fr"...). */
export function storedLanguage(store: StringStore | undefined): LanguageCode {
  let v: string | null = null;
  try {
    v = store?.getItem(LANGUAGE_KEY) ?? null;
  } catch {
    // Storage refused (private mode, quota): start in the default language.
  }
  return isLanguageCode(v) ? v : DEFAULT_LANGUAGE;
}

export function rememberLanguage(store: StringStore | undefined, code: LanguageCode): void {
  try {
    store?.setItem(LANGUAGE_KEY, code);
  } catch {
    // Nothing to keep the choice in; the interface still switches.
  }
}
