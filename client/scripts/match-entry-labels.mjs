// Finds, for every damage entry of every character, the game's talent label of
// the value it computes. The engine's characters describe their entries as rows
// of talent parameters in catalogue order (`kRows`, terms such as
// `atk(kSkillP3)`: parameter 3 of the elemental skill), and the game data's
// labels name the parameters they show ("Blood Blossom DMG|{param3:P}"), so a
// row's parameters lead to its label. Writes scripts/meta/entryLabels.json
// ({character: {entry: "group:label[:part]"}}) for generate-meta.mjs and lists
// the entries it cannot place (rows of constants, or parameters no label
// shows); those are named in meta/entryLabelsByHand.mjs.
// Usage: node scripts/match-entry-labels.mjs <gamedata dir>   (from client/)
import { readdirSync, readFileSync, writeFileSync, existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { ENTRY_LABELS_BY_HAND, ENTRY_TEXTS_BY_HAND } from "./meta/entryLabelsByHand.mjs";
import { labelParams } from "./meta/talentLabels.mjs";
import { readGameCharacters } from "./meta/gameCharacters.mjs";

const [gamedataDir] = process.argv.slice(2);
if (!gamedataDir) {
  console.error("usage: node scripts/match-entry-labels.mjs <gamedata dir>");
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, "../..");
const gameCharacters = readGameCharacters(gamedataDir);
const engineCharacters = JSON.parse(readFileSync(join(root, "engine/data/characters.json"), "utf8")).characters;

/** The C++ sources of a character, by the file-name form of its identifier ("HuTao" -> "hu_tao"). */
function sources(id) {
  const file = id.replace(/([a-z0-9])([A-Z])/g, "$1_$2").toLowerCase();
  const base = join(root, "engine/core/characters");
  for (const element of readdirSync(base)) {
    const cpp = join(base, element, `${file}.cpp`);
    if (existsSync(cpp)) {
      const tables = join(base, element, `${file}_tables.h`);
      return readFileSync(cpp, "utf8") + (existsSync(tables) ? readFileSync(tables, "utf8") : "");
    }
  }
  return "";
}

/** The top-level `{...}` rows of the `kRows` array, in order. */
function rowsOf(source) {
  const start = source.search(/kRows\[\]\s*=\s*\{/);
  if (start < 0) return null;
  const rows = [];
  let depth = 0;
  let row = "";
  for (let i = source.indexOf("{", start); i < source.length; i++) {
    const ch = source[i];
    if (ch === "{") depth++;
    if (depth >= 2) row += ch;
    if (ch === "}") {
      depth--;
      if (depth === 1) (rows.push(row), (row = ""));
      if (depth === 0) break;
    }
  }
  return rows;
}

const GROUP = { Normal: "normal", Skill: "skill", Burst: "burst" };

/**
 * The talent parameters a row reads, in the talent of its first parameter
 * constant ("atk(kSkillP3), flat_part(kSkillP4)" -> skill, [param3, param4];
 * "kNormalP3P4x0_4" -> normal, [param3, param4]).
 */
function paramsOf(row) {
  const found = [...row.matchAll(/\bk(Normal|Skill|Burst)P(\d+)((?:P\d+)*)/g)];
  if (!found.length) return null;
  const group = found[0][1];
  const numbers = found
    .filter((m) => m[1] === group)
    .flatMap((m) => [m[2], ...[...m[3].matchAll(/P(\d+)/g)].map((x) => x[1])]);
  return { group: GROUP[group], params: [...new Set(numbers)].map((n) => `param${n}`) };
}

/**
 * The label showing those parameters, the one showing fewest others: all it
 * shows ("group:index"), or one of its several values ("group:index:part").
 */
function labelOf(game, { group, params }) {
  const labels = game.talents?.[group]?.labels?.en ?? [];
  let best = null;
  for (let i = 0; i < labels.length; i++) {
    const shown = labelParams(labels[i]);
    const distinct = [...new Set(shown)];
    if (!params.every((p) => distinct.includes(p))) continue;
    const extra = distinct.length - params.length;
    if (best && best.extra <= extra) continue;
    const whole = extra === 0 || params.length > 1;
    best = { extra, ref: whole ? `${group}:${i}` : `${group}:${i}:${shown.indexOf(params[0]) + 1}` };
  }
  return best?.ref ?? null;
}

const result = {};
const unplaced = [];
for (const c of engineCharacters) {
  const game = gameCharacters[c.id];
  const rows = rowsOf(sources(c.id));
  result[c.id] = {};
  c.entries.forEach((e, i) => {
    const key = `${c.id}.${e.id}`;
    if (key in ENTRY_LABELS_BY_HAND || key in ENTRY_TEXTS_BY_HAND) return;
    const params = rows?.[i] !== undefined ? paramsOf(rows[i]) : null;
    // A sum no label shows (a base and its per-stack bonus) is named by the label of its first part.
    const ref = params && game ? labelOf(game, params) ?? labelOf(game, { ...params, params: params.params.slice(0, 1) }) : null;
    if (ref) result[c.id][e.id] = ref;
    else unplaced.push(`${key}: ${rows ? (params ? `${params.group} ${params.params.join("+")} in no label` : `row ${(rows[i] ?? "missing").trim()}`) : "no rows"}`);
  });
}
writeFileSync(join(here, "meta/entryLabels.json"), JSON.stringify(result, null, 1) + "\n");
console.log(`placed ${Object.values(result).reduce((n, m) => n + Object.keys(m).length, 0)}, left to the hand table ${unplaced.length}`);
for (const u of unplaced) console.log(u);
