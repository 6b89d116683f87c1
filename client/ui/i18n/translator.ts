import { ref, type Ref } from "vue";

export type TextTable = { readonly [section: string]: unknown };
export type TextKey = string | number;

/** The keys joined into one path: strings split at ".", numbers index lists. */
export function textPath(keys: readonly TextKey[]): TextKey[] {
  const out: TextKey[] = [];
  for (const k of keys) {
    if (typeof k === "number") out.push(k);
    else for (const part of k.split(".")) if (part !== "") out.push(part);
  }
  return out;
}

/** A usable text at the path, or undefined when the path is missing or ends in an empty text. */
export function lookupText(table: TextTable | undefined, path: readonly TextKey[]): string | undefined {
  let node: unknown = table;
  for (const k of path) {
    if (node === null || typeof node !== "object") return undefined;
    // Own keys only: a text key must never reach an object's prototype.
    if (!Object.prototype.hasOwnProperty.call(node, k)) return undefined;
    node = (node as Record<TextKey, unknown>)[k];
  }
  if (typeof node === "string") return node === "" ? undefined : node;
  if (typeof node === "number") return String(node);
  return undefined;
}

export interface TranslatorOptions<Code extends string> {
  fallbackCode: Code;
  fallback: TextTable;
  /** Loads the table of a language that is not built in. */
  load(code: Code): Promise<TextTable>;
}

export interface Translator<Code extends string> {
  locale: Ref<Code>;
  t(key: TextKey, ...more: TextKey[]): string;
  ta(index: number | null | undefined): string;
  setLocale(code: Code): Promise<void>;
  isLoaded(code: Code): boolean;
}

/**
 * Text lookup in the current language, falling back to the built-in table,
 * then to the first key itself. The current language is reactive, so every
 * text shown through `t` follows a switch.
 */
export function createTranslator<Code extends string>(opts: TranslatorOptions<Code>): Translator<Code> {
  const tables = new Map<Code, TextTable>([[opts.fallbackCode, opts.fallback]]);
  const pending = new Map<Code, Promise<TextTable>>();
  const locale = ref(opts.fallbackCode) as Ref<Code>;

  function t(key: TextKey, ...more: TextKey[]): string {
    const path = textPath([key, ...more]);
    return lookupText(tables.get(locale.value), path) ?? lookupText(opts.fallback, path) ?? String(key);
  }

  function ta(index: number | null | undefined): string {
    return index === null || index === undefined ? "" : t("a", index);
  }

  async function setLocale(code: Code): Promise<void> {
    if (!tables.has(code)) {
      let loading = pending.get(code);
      if (!loading) {
        loading = opts.load(code).finally(() => pending.delete(code));
        pending.set(code, loading);
      }
      tables.set(code, await loading);
    }
    locale.value = code;
  }

  return { locale, t, ta, setLocale, isLoaded: (code) => tables.has(code) };
}
