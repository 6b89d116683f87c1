// The game's talent labels ("Blood Blossom DMG|{param3:P}") as entry names.
// A label showing several values ("Low/High Plunge DMG|{param11:P}/{param12:P}")
// names each value by its part ("Low Plunge DMG", "High Plunge DMG") or, when
// the text has no such parts, by its number ("5-Hit DMG (1)", "五段伤害（1）").

/** The parameter names a label shows, in order ("param5", "param6"). */
export function labelParams(label) {
  const value = label.split("|")[1] ?? "";
  return [...value.matchAll(/\{(param\d+):[^}]*\}/g)].map((m) => m[1]);
}

const isCjk = (s) => /[\u3000-\u9fff]/.test(s);

/**
 * The name of part `part` (1-based; 0 for the whole label) of a label.
 * "P A/B rest" texts give "P A rest" and "P B rest" when the label has as many
 * values as parts; other texts are numbered.
 */
export function labelText(label, part, paramCount) {
  const text = label.split("|")[0].trim();
  if (!part) return text;
  const pieces = text.split("/");
  if (pieces.length === paramCount && pieces.length > 1) {
    const first = pieces[0];
    const last = pieces[pieces.length - 1];
    let prefix;
    let alternatives;
    let tail;
    if (isCjk(last)) {
      // The alternatives end alike ("低空/高空坠地冲击伤害"): the last one ends where the first one's last character recurs.
      const k = Math.max(1, [...last].findIndex((ch) => ch === first[first.length - 1]) + 1) || first.length;
      prefix = first.slice(0, Math.max(0, first.length - k));
      alternatives = [first.slice(first.length - k), ...pieces.slice(1, -1), last.slice(0, k)];
      tail = last.slice(k);
    } else {
      const words = first.split(" ");
      prefix = words.slice(0, -1).join(" ");
      prefix = prefix ? `${prefix} ` : "";
      const head = last.split(" ")[0];
      alternatives = [words[words.length - 1], ...pieces.slice(1, -1), head];
      tail = last.slice(head.length);
    }
    return `${prefix}${alternatives[part - 1]}${tail}`;
  }
  return isCjk(text) ? `${text}（${part}）` : `${text} (${part})`;
}

const KINDS = { dmg: { zh: "伤害", en: " DMG" }, heal: { zh: "治疗量", en: " Healing" } };

/** "passive:N:kind" or "constellation:N:kind": the passive's or constellation's name and the kind of hit. */
function featureLabel(game, [feature, n, kind]) {
  const name = feature === "passive" ? game.talents?.[`passive${n}`]?.name : game.constellations?.[Number(n) - 1]?.name;
  const suffix = KINDS[kind];
  if (!name?.zh || !name?.en || !suffix) return null;
  return { zh: name.zh + suffix.zh, en: name.en + suffix.en };
}

/**
 * An entry's name in both languages from its label reference: "group:index[:part]"
 * (group: "normal", "skill", "burst" or "special"), "passive:N:kind" or
 * "constellation:N:kind"; null when the game data lacks it.
 */
export function entryLabel(game, ref) {
  const fields = ref.split(":");
  if (fields[0] === "passive" || fields[0] === "constellation") return featureLabel(game, fields);
  const [group, index, part] = fields;
  const labels = game.talents?.[group]?.labels;
  const zh = labels?.zh?.[Number(index)];
  const en = labels?.en?.[Number(index)];
  if (!zh || !en) return null;
  const n = Number(part ?? 0);
  return { zh: labelText(zh, n, labelParams(zh).length), en: labelText(en, n, labelParams(en).length) };
}
