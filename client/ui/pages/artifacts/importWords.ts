// The import dialog's messages in the current language.
import type { ImportReport, ImportWords } from "../../../data/transfer/artifactFile";
import { NO_FILE_CHOSEN } from "../../../data/transfer/artifactFile";
import { refusalLine } from "../../../data/artifact/artifactCheck";
import type { FormatProblem } from "../../../data/transfer/formatProblem";
import type { SkipCount } from "../../../data/transfer/goodFormat";
import { locale, t } from "../../i18n";

/** Fills `{name}` places of a text. */
export function fill(text: string, values: Readonly<Record<string, string | number | undefined>>): string {
  return text.replace(/\{(\w+)\}/g, (whole, name: string) => (values[name] === undefined ? whole : String(values[name])));
}

/** The text of `key` for a count: ".one" for exactly one in English, ".other" otherwise. */
function counted(key: string, n: number): string {
  const form = locale.value === "en" && n === 1 ? "one" : "other";
  return t(`${key}.${form}`);
}

export function problemText(p: FormatProblem): string {
  const reason = fill(t(`artImport.problem.${p.code}`), { field: p.field, value: p.value, max: p.max });
  return p.entry ? `${p.entry}: ${reason}` : reason;
}

export function wrongFormatText(p: FormatProblem): string {
  return `${t("artImport.wrongFormat")}: ${problemText(p)}`;
}

export function skippedText(s: SkipCount, keys: readonly string[]): string {
  const text = fill(counted(`artImport.skipped.${s.reason}`, s.count), { n: s.count, key: s.key });
  return keys.length > 0 && s.reason !== "rarity" ? `${text} (${keys.join(", ")})` : text;
}

/** One line per reason: the keys of one reason (set keys, pieces) are listed together. */
function skippedLines(skipped: readonly SkipCount[]): string[] {
  const lines: string[] = [];
  for (const reason of ["unknownSet", "slot"] as const) {
    const of = skipped.filter((s) => s.reason === reason);
    if (of.length === 0) continue;
    const count = of.reduce((n, s) => n + s.count, 0);
    lines.push(skippedText({ reason, key: "", count }, of.map((s) => s.key).filter((k) => k !== "")));
  }
  for (const s of skipped.filter((x) => x.reason === "rarity")) lines.push(skippedText(s, []));
  return lines;
}

export function summaryText({ result }: ImportReport): string {
  const base = fill(t("artImport.summary"), { added: result.add, upgraded: result.upgrade, unchanged: result.skip });
  return result.remove > 0 ? base + fill(t("artImport.removed"), { n: result.remove }) : base;
}

export const importWords: ImportWords = {
  noFile: () => NO_FILE_CHOSEN,
  wrongFormat: wrongFormatText,
  report(report) {
    // Both formats report the same summary, then what was left out.
    const out: ReturnType<ImportWords["report"]> = [{ level: "success", text: summaryText(report) }];
    for (const line of skippedLines(report.skipped)) out.push({ level: "warning", text: line });
    const refused = report.result.refused ?? [];
    if (refused.length > 0) {
      // Each piece by name and reason, so that the player can find it in the file.
      const lead = fill(counted("artImport.refused", refused.length), { n: refused.length });
      out.push({ level: "warning", text: [lead, ...refused.map(refusalLine)].join("\n") });
    }
    return out;
  },
};
