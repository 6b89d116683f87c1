// Builds the interface's metadata tables (characters, weapons, target functions,
// buffs) and the generated text list `a` from the engine's catalogue export
// (`zelo-engine catalog`) and the game data folder. The output is committed, so
// the interface builds without the engine binary.
// Usage: node scripts/generate-meta.mjs <catalog.json> <gamedata dir> [out dir] [entry labels]
// (the entry labels default to meta/entryLabels.json, see match-entry-labels.mjs).
// Any option, choice, damage entry or member without a display text in both
// languages stops the generator with the list of them.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { choiceTitle, paramTitle } from "./meta/paramTitles.mjs";
import { distinguishEntries, skillEntryText } from "./meta/skillEntries.mjs";
import { COMMON_BUFFS, RESONANCE_BUFFS, COMMON_TARGETS, characterTargetSuffix, buffPartOf } from "./meta/fixedTexts.mjs";
import { readGameCharacters } from "./meta/gameCharacters.mjs";

const [catalogPath, gamedataDir, outArg, entryLabelsArg] = process.argv.slice(2);
if (!catalogPath || !gamedataDir) {
  console.error("usage: node scripts/generate-meta.mjs <catalog.json> <gamedata dir> [out dir] [entry labels]");
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const outDir = outArg ?? join(here, "../ui/meta/generated");
const entryLabels = JSON.parse(readFileSync(entryLabelsArg ?? join(here, "meta/entryLabels.json"), "utf8"));

const catalog = JSON.parse(readFileSync(catalogPath, "utf8"));
const game = (file) => JSON.parse(readFileSync(join(gamedataDir, file), "utf8"));
const gameCharacters = readGameCharacters(gamedataDir);
// The sets the game added after the rosters sit in newcomers/ beside them.
const gameSets = { ...game("artifact-sets.json"), ...(existsSync(join(gamedataDir, "newcomers/artifact-sets.json")) ? game("newcomers/artifact-sets.json") : {}) };

// The text list `a`: one entry per distinct (zh, en) pair, shared by every table.
const zh = [];
const en = [];
const seen = new Map();
function text(t) {
  const z = (t?.zh ?? "").trim() || (t?.en ?? "").trim();
  const e = (t?.en ?? "").trim() || z;
  if (!z && !e) return null;
  const key = z + "\u0000" + e;
  if (!seen.has(key)) {
    seen.set(key, zh.length);
    zh.push(z);
    en.push(e);
  }
  return seen.get(key);
}

// Every member, option, choice and entry without a display text; reported all at once.
const missing = [];

function params(list, member) {
  return (list ?? []).map((p) => {
    const title = paramTitle(p.name, member);
    if (!title) missing.push(`option ${member}.${p.name}`);
    const out = { name: p.name, title: text(title), type: p.type, default: p.default };
    if (p.min !== null && p.min !== undefined) out.min = p.min;
    if (p.max !== null && p.max !== undefined) out.max = p.max;
    if (p.options) {
      out.options = p.options;
      out.optionTitles = p.options.map((o) => {
        const choice = choiceTitle(o);
        if (!choice) missing.push(`choice "${o}" of ${member}.${p.name}`);
        return text(choice);
      });
    }
    return out;
  });
}

const GROUPS = ["normal", "skill", "burst"];
const characters = {};
const characterNames = {};
for (const c of catalog.characters) {
  characterNames[c.name] = c.display_name;
  const entry = {
    name: c.name,
    nameLocale: text(c.display_name),
    element: c.element,
    weapon: c.weapon,
    star: c.star,
    avatar: `character/${c.name}`,
    splash: "",
  };
  const named = c.skills.map((s) => {
    const name = skillEntryText(c.name, s.id, gameCharacters[c.name], entryLabels);
    if (!name) missing.push(`damage entry ${c.name}.${s.id}`);
    return { id: s.id, group: s.group, text: name };
  });
  const { texts, unresolved } = distinguishEntries(c.name, named);
  for (const id of unresolved) missing.push(`damage entry ${c.name}.${id} (reads like another entry)`);
  GROUPS.forEach((group, i) => {
    entry[`skillName${i + 1}`] = text(c.talent_names?.[i]);
    entry[`skillMap${i + 1}`] = c.skills
      .map((s, k) => ({ s, k }))
      .filter(({ s }) => s.group === group)
      .map(({ s, k }) => ({ index: s.index, text: text(texts[k]) }));
  });
  entry.config = params(c.config, c.name);
  entry.configSkill = params(c.skill_config, c.name);
  characters[c.name] = entry;
}

const weapons = {};
const weaponNames = {};
for (const w of catalog.weapons) {
  weaponNames[w.name] = w.display_name;
  weapons[w.name] = {
    name: w.name,
    internalName: w.name,
    nameLocale: text(w.display_name),
    star: w.star,
    url: `weapon/${w.name}`,
    type: w.type,
    effect: text(w.passive_description),
    configs: w.config?.length ? params(w.config, w.name) : null,
  };
}

function join2(a, sep, b) {
  return { zh: `${a?.zh ?? ""}${sep}${b?.zh ?? ""}`, en: `${a?.en ?? ""}${sep}${b?.en ?? ""}` };
}

const targetFunctions = {};
for (const tf of catalog.target_functions) {
  let name;
  let description;
  if (tf.for === "common") {
    const fixed = COMMON_TARGETS[tf.name];
    if (!fixed) throw new Error(`no text for the common target function ${tf.name}`);
    [name, description] = fixed;
  } else {
    const who = characterNames[tf.for] ?? { zh: tf.for, en: tf.for };
    const suffix = characterTargetSuffix(tf.name.slice(tf.for.length));
    if (!suffix) {
      missing.push(`target function ${tf.name}`);
      continue;
    }
    name = join2(who, "-", suffix.name);
    description = { zh: `${who.zh}：${suffix.description.zh}`, en: `${who.en}: ${suffix.description.en}` };
  }
  targetFunctions[tf.name] = {
    name: tf.name,
    nameLocale: text(name),
    description: text(description),
    tags: [],
    for: tf.for,
    badge: tf.for === "common" ? "" : `character/${tf.for}`,
    config: params(tf.config, tf.name),
  };
}

const characterKeys = Object.keys(gameCharacters).sort((a, b) => b.length - a.length);
function characterBuffTexts(name) {
  const owner = characterKeys.find((k) => name.startsWith(k));
  if (!owner) return { name: null, description: null, owner: undefined };
  const who = characterNames[owner] ?? gameCharacters[owner].name;
  const part = buffPartOf(name.slice(owner.length), gameCharacters[owner]);
  return { name: part ? join2(who, "-", part.name) : who, description: part?.description ?? null, owner };
}

function setByBuff(name) {
  const setName = name.replace(/4$/, "");
  return gameSets[setName] ? [setName, gameSets[setName]] : [null, null];
}

const buffs = {};
for (const b of catalog.buffs) {
  let name;
  let description = null;
  let badge = "";
  if (b.genre === "Common") {
    const fixed = COMMON_BUFFS[b.name];
    if (!fixed) throw new Error(`no text for the common buff ${b.name}`);
    [name, description] = fixed;
  } else if (b.genre === "Resonance") {
    const fixed = RESONANCE_BUFFS[b.name];
    if (!fixed) throw new Error(`no text for the resonance ${b.name}`);
    [name, description] = fixed;
  } else if (b.genre === "Weapon") {
    const w = catalog.weapons.find((x) => x.name === b.name);
    name = w?.display_name ?? null;
    description = w?.passive_description ?? null;
    badge = `weapon/${b.name}`;
  } else if (b.genre === "Artifact") {
    const [setName, set] = setByBuff(b.name);
    name = set ? join2(set.name, "", { zh: "4", en: " 4" }) : null;
    description = set?.effect4 ?? null;
    badge = setName ? `artifact/${setName}` : "";
  } else {
    const t = characterBuffTexts(b.name);
    name = t.name;
    description = t.description;
    badge = t.owner ? `character/${t.owner}` : "";
  }
  if (!name) {
    missing.push(`buff ${b.name}`);
    continue;
  }
  buffs[b.name] = {
    name: b.name,
    nameLocale: text(name),
    description: description ? text(description) : null,
    badge,
    genre: b.genre,
    config: params(b.config, b.name),
  };
}

if (missing.length) {
  console.error(`no display text for:\n  ${missing.join("\n  ")}`);
  process.exit(1);
}

mkdirSync(outDir, { recursive: true });
const write = (file, value) => writeFileSync(join(outDir, file), JSON.stringify(value) + "\n");
write("characters.json", characters);
write("weapons.json", weapons);
write("targetFunctions.json", targetFunctions);
write("buffs.json", buffs);
write("a.zh-cn.json", zh);
write("a.en.json", en);
console.log(
  `characters ${Object.keys(characters).length}, weapons ${Object.keys(weapons).length}, ` +
    `target functions ${Object.keys(targetFunctions).length}, buffs ${Object.keys(buffs).length}, texts ${zh.length}`,
);
