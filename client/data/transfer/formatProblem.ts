/**
 * Why an imported file was refused, as data: the interface words it in the
 * current language, the diagnostic log in English.
 */
export interface FormatProblem {
  /** The first bad entry ("artifacts[3]", "flower[0]"), or "" for the file itself. */
  entry: string;
  /** The field of the entry, or of the file, that is wrong. */
  field: string;
  code: ProblemCode;
  /** The offending value, where showing it helps. */
  value?: string;
  /** Upper bound of a range (levels). */
  max?: number;
}

export type ProblemCode =
  | "notJson"
  | "notObject"
  | "noSlotLists"
  | "notList"
  | "missing"
  | "notSlot"
  | "notStat"
  | "notStatList"
  | "tooManySubs"
  | "level"
  | "rarity"
  | "notBoolean"
  | "notText"
  | "notFormat"
  | "version"
  | "unknownStat"
  | "notMain"
  | "notNumber"
  | "fraction"
  | "repeatedKey"
  | "failed";

/** English wording of each problem; `{field}`, `{value}` and `{max}` are filled in. */
export const PROBLEM_TEXTS_EN: Readonly<Record<ProblemCode, string>> = {
  notJson: "the text is not JSON",
  notObject: "{field} is not an object",
  noSlotLists: "the file has no slot lists",
  notList: "{field} is not a list",
  missing: "{field} is missing",
  notSlot: "{field} {value} is not a slot",
  notStat: "{field} is not a stat value",
  notStatList: "{field} is not a list of stat values",
  tooManySubs: "{field} has more than four sub stats",
  level: "{field} {value} is not an integer from 0 to {max}",
  rarity: "{field} {value} is not an integer from 1 to 5",
  notBoolean: "{field} is not true or false",
  notText: "{field} is not a text",
  notFormat: "{field} is {value}, not \"GOOD\"",
  version: "{field} {value} is not 1 or 2",
  unknownStat: "{field} {value} is not a stat key",
  notMain: "{field} {value} is never a main stat",
  notNumber: "{field} is not a number above 0",
  fraction: "{field} {value} is a fraction; percentages are written in percent (3.9 for 3.9%)",
  repeatedKey: "{field} is given twice",
  // Any other failure of a merge: its own message.
  failed: "{value}",
};

/** Fills `{field}`, `{value}`, `{max}` and `{entry}` of a text. */
export function fillProblem(text: string, p: FormatProblem): string {
  return text.replace(/\{(field|value|max|entry)\}/g, (_m, name: keyof FormatProblem) => String(p[name] ?? ""));
}

/** "entry: reason", or the reason alone for a problem of the whole file. */
export function problemLine(p: FormatProblem, texts: Readonly<Record<ProblemCode, string>> = PROBLEM_TEXTS_EN): string {
  const reason = fillProblem(texts[p.code], p);
  return p.entry ? `${p.entry}: ${reason}` : reason;
}

/** A file refused as a whole; nothing was changed. */
export class FormatProblemError extends Error {
  constructor(readonly problem: FormatProblem) {
    super(`Wrong format: ${problemLine(problem)}`);
    this.name = "FormatProblemError";
  }
}

/**
 * A value's compact JSON text, written only as far as `limit` characters:
 * iterative, so that a value nested a hundred thousand deep is neither
 * recursed through nor written out whole (as the command line writes it).
 */
function shortJson(v: unknown, limit: number): string {
  type Frame = { items: [string | null, unknown][]; at: number; close: string };
  const open: Frame[] = [];
  let out = "";
  const write = (x: unknown) => {
    if (Array.isArray(x)) {
      out += "[";
      open.push({ items: x.map((e) => [null, e]), at: 0, close: "]" });
    } else if (typeof x === "object" && x !== null) {
      out += "{";
      open.push({ items: Object.entries(x), at: 0, close: "}" });
    } else out += JSON.stringify(x) ?? "null";
  };
  write(v);
  while (open.length > 0 && out.length <= limit) {
    const f = open[open.length - 1]!;
    if (f.at === f.items.length) {
      out += f.close;
      open.pop();
      continue;
    }
    if (f.at > 0) out += ",";
    const [key, item] = f.items[f.at++]!;
    if (key !== null) out += `${JSON.stringify(key)}:`;
    write(item);
  }
  return out;
}

/** A value as it may be quoted in a message: kept to 40 characters, cut between characters (code points). */
export function quoted(v: unknown): string {
  if (v === undefined) return "undefined";
  const chars = Array.from(shortJson(v, 200));
  return chars.length > 40 ? `${chars.slice(0, 37).join("")}...` : chars.join("");
}
