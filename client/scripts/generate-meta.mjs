// Builds the interface's metadata tables (characters, weapons, target functions,
// buffs) and the generated text list `a` from the engine's catalogue export
// (`zelo-engine catalog`) and the game data folder. The output is committed, so
// the interface builds without the engine binary.
// Usage: node scripts/generate-meta.mjs <catalog.json> <gamedata dir> [out dir]
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { paramTitle } from "./meta/paramTitles.mjs";
import { skillEntryText } from "./meta/skillEntries.mjs";
import { COMMON_BUFFS, RESONANCE_BUFFS, COMMON_TARGETS, characterTargetSuffix, buffPartOf } from "./meta/fixedTexts.mjs";

const [catalogPath, gamedataDir, outArg] = process.argv.slice(2);
if (!catalogPath || !gamedataDir) {
  console.error("usage: node scripts/generate-meta.mjs <catalog.json> <gamedata dir> [out dir]");
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const outDir = outArg ?? join(here, "../ui/meta/generated");

const catalog = JSON.parse(readFileSync(catalogPath, "utf8"));
const game = (file) => JSON.parse(readFileSync(join(gamedataDir, file), "utf8"));
const gameCharacters = game("characters.json");
const gameSets = game("artifact-sets.json");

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

function params(list) {
  return (list ?? []).map((p) => {
    const out = { name: p.name, title: text(paramTitle(p.name)), type: p.type, default: p.default };
    if (p.min !== null && p.min !== undefined) out.min = p.min;
    if (p.max !== null && p.max !== undefined) out.max = p.max;
    if (p.options) out.options = p.options;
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
  GROUPS.forEach((group, i) => {
    entry[`skillName${i + 1}`] = text(c.talent_names?.[i]);
    entry[`skillMap${i + 1}`] = c.skills
      .filter((s) => s.group === group)
      .map((s) => ({ index: s.index, text: text(skillEntryText(s.id)) }));
  });
  entry.config = params(c.config);
  entry.configSkill = params(c.skill_config);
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
    configs: w.config?.length ? params(w.config) : null,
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
    config: params(tf.config),
  };
}

const characterKeys = Object.keys(gameCharacters).sort((a, b) => b.length - a.length);
function characterBuffTexts(name) {
  const owner = characterKeys.find((k) => name.startsWith(k));
  if (!owner) return { name: { zh: name, en: name }, description: null, owner: undefined };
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
    name = w?.display_name ?? { zh: b.name, en: b.name };
    description = w?.passive_description ?? null;
    badge = `weapon/${b.name}`;
  } else if (b.genre === "Artifact") {
    const [setName, set] = setByBuff(b.name);
    name = set ? join2(set.name, "", { zh: "4", en: " 4" }) : { zh: b.name, en: b.name };
    description = set?.effect4 ?? null;
    badge = setName ? `artifact/${setName}` : "";
  } else {
    const t = characterBuffTexts(b.name);
    name = t.name;
    description = t.description;
    badge = t.owner ? `character/${t.owner}` : "";
  }
  buffs[b.name] = {
    name: b.name,
    nameLocale: text(name),
    description: description ? text(description) : null,
    badge,
    genre: b.genre,
    config: params(b.config),
  };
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
