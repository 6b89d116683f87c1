import { watch } from "vue";
import { i18n } from "../i18n";
import { rememberLanguage, storedLanguage, type StringStore } from "../i18n/languageKey";

/**
 * Start in the stored language ("zh-cn" for anything else) and keep the key in
 * step with every switch, right away too, so that it always exists.
 */
export async function startLanguage(store: StringStore | undefined): Promise<void> {
  const code = storedLanguage(store);
  if (code !== i18n.locale.value) {
    try {
      await i18n.setLocale(code);
    } catch (e) {
      console.error("loading the language table failed:", e);
    }
  }
  watch(i18n.locale, (c) => rememberLanguage(store, c), { immediate: true });
}
