// Display texts of the characters' damage entries: the game's own talent label
// of the value the entry computes (entryLabels.json, found from the engine's
// numbers by match-entry-labels.mjs, or ENTRY_LABELS_BY_HAND), with the variant
// the entry's identifier adds (an element, a constellation, a count).
import { ENTRY_LABELS_BY_HAND, ENTRY_NOTES_BY_HAND, ENTRY_TEXTS_BY_HAND } from "./entryLabelsByHand.mjs";
import { entryLabel } from "./talentLabels.mjs";

const t = (zh, en) => ({ zh, en });
const ELEMENTS = {
  Pyro: t("火", "Pyro"), Hydro: t("水", "Hydro"), Cryo: t("冰", "Cryo"), Electro: t("雷", "Electro"),
  Anemo: t("风", "Anemo"), Geo: t("岩", "Geo"), Dendro: t("草", "Dendro"), Physical: t("物理", "Physical"),
};

/** What an identifier adds to its label: "Q1Pyro" is the Pyro variant, "E1_C6" the constellation-6 one. */
function variantOf(id) {
  const notes = [];
  let m;
  if ((m = /(Pyro|Hydro|Cryo|Electro|Anemo|Geo|Dendro|Physical)$/.exec(id))) notes.push(ELEMENTS[m[1]]);
  if ((m = /_?C(\d)(\d*)$/.exec(id.replace(/(Pyro|Hydro|Cryo|Electro)$/, "")))) notes.push(t(`${m[1]}命`, `C${m[1]}`));
  if ((m = /Times(\d+)$/.exec(id))) notes.push(t(`×${m[1]}`, `×${m[1]}`));
  return notes;
}

function withNotes(label, notes) {
  if (!notes.length) return label;
  return t(`${label.zh}（${notes.map((n) => n.zh).join("，")}）`, `${label.en} (${notes.map((n) => n.en).join(", ")})`);
}

/**
 * The entry's name in both languages, or null when nothing names it. `matched`
 * is the table match-entry-labels.mjs writes ({character: {entry: reference}}).
 */
export function skillEntryText(character, id, game, matched) {
  const own = ENTRY_TEXTS_BY_HAND[`${character}.${id}`];
  if (own) return own;
  const ref = ENTRY_LABELS_BY_HAND[`${character}.${id}`] ?? matched?.[character]?.[id];
  if (!ref || !game) return null;
  const label = entryLabel(game, ref);
  // A constellation's own hit needs no constellation note.
  const notes = ref.startsWith("constellation:") ? variantOf(id).filter((n) => !/^C\d$/.test(n.en)) : variantOf(id);
  return label && withNotes(label, notes);
}

// What tells apart entries that share a label, read from the part of their
// identifiers that differs ("Normal31"/"Normal32": "1"/"2"; "Plunging1"/"PlungingE1": ""/"E").
const DIFFERENCES = [
  [/^$/, () => null],
  [/^E$/, () => t("元素战技后", "after the Elemental Skill")],
  [/^(E|Q|Normal|Charged|Plunging)\d*$/, () => null],
  [/^\d+$/, (m) => t(m[0], m[0])],
  [/^Talent(\d)$/, (m) => t(`天赋${m[1]}`, `Passive ${m[1]}`)],
  [/^WithTalent$/, () => t("天赋加成", "with the passive")],
  [/^Total$/, () => t("总计", "total")],
  [/^Mul(\d)$/, (m) => t(`×${m[1]}`, `×${m[1]}`)],
  [/^Passion$/, () => t("炽热激情", "Fiery Passion")],
];

function commonPrefix(ids) {
  let n = 0;
  while (ids.every((id) => id[n] !== undefined && id[n] === ids[0][n])) n++;
  // Keep a number whole: "Normal31"/"Normal3" share "Normal3", but "E12"/"E13" share "E1" only up to the digits' start.
  return n;
}

function commonSuffix(ids, prefix) {
  let n = 0;
  while (ids.every((id) => id.length - n > prefix && id[id.length - 1 - n] === ids[0][ids[0].length - 1 - n])) n++;
  return n;
}

/**
 * Makes a character's entry texts distinct within each talent ({id, group,
 * text} in entry order): entries sharing a text get a note,
 * from ENTRY_NOTES_BY_HAND or from how their identifiers differ. Returns the
 * texts (same order) and the identifiers it could not tell apart.
 */
export function distinguishEntries(character, entries) {
  const out = entries.map((e) => e.text);
  const unresolved = [];
  const groups = new Map();
  // The interface lists entries under their talent's name, so only texts within one talent must differ.
  entries.forEach((e, i) => {
    if (!e.text) return;
    const key = `${e.group}\u0000${e.text.en}`;
    groups.set(key, [...(groups.get(key) ?? []), i]);
  });
  for (const members of groups.values()) {
    if (members.length < 2) continue;
    const ids = members.map((i) => entries[i].id);
    const start = commonPrefix(ids);
    const end = commonSuffix(ids, start);
    for (const i of members) {
      const own = ENTRY_NOTES_BY_HAND[`${character}.${entries[i].id}`];
      const middle = entries[i].id.slice(start, entries[i].id.length - end);
      const rule = DIFFERENCES.find(([shape]) => shape.test(middle));
      const note = own !== undefined ? own : rule ? rule[1](rule[0].exec(middle)) : undefined;
      if (note === undefined) unresolved.push(entries[i].id);
      else if (note) out[i] = withNotes(out[i], [note]);
    }
    const texts = members.map((i) => out[i].en);
    if (new Set(texts).size < texts.length) unresolved.push(...ids.filter((_, k) => texts.indexOf(texts[k]) !== k));
  }
  return { texts: out, unresolved: [...new Set(unresolved)] };
}
