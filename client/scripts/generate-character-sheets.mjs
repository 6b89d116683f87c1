// Builds the character database's sheets: per character of the engine's roster, its base stats
// at the level breakpoints (the engine's own table) and its talents, passives and
// constellations in Chinese and English (the game data folder). The output is committed, so the
// interface builds without the game data; a character the game data lacks gets stats only.
// Usage: node scripts/generate-character-sheets.mjs <gamedata dir> [out file]
import { readFileSync, writeFileSync, existsSync } from "node:fs";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";

const [gamedataDir, outArg] = process.argv.slice(2);
if (!gamedataDir) {
  console.error("usage: node scripts/generate-character-sheets.mjs <gamedata dir> [out file]");
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const out = outArg ?? join(here, "../ui/meta/generated/characterSheets.json");
const roster = JSON.parse(readFileSync(join(here, "../../engine/data/characters.json"), "utf8")).characters;
const read = (file) => (existsSync(join(gamedataDir, file)) ? JSON.parse(readFileSync(join(gamedataDir, file), "utf8")) : {});
const game = { ...read("newcomers/characters.json"), ...read("characters.json") };

const text = (t) => ({ zh: t?.zh ?? "", en: t?.en ?? "" });
const entry = (e) => ({ name: text(e?.name), description: text(e?.description) });
const TALENTS = ["normal", "skill", "burst", "special"];
const PASSIVES = ["passive1", "passive2", "passive3", "passive4"];

const sheets = {};
const missing = [];
for (const c of roster) {
  const g = game[c.id];
  if (!g) missing.push(c.id);
  sheets[c.id] = {
    stats: { hp: c.hp, atk: c.atk, def: c.def },
    talents: g ? TALENTS.filter((k) => g.talents?.[k]).map((k) => ({ kind: k, ...entry(g.talents[k]) })) : [],
    passives: g ? PASSIVES.filter((k) => g.talents?.[k]).map((k) => entry(g.talents[k])) : [],
    constellations: g ? (g.constellations ?? []).map(entry) : [],
  };
}
writeFileSync(out, JSON.stringify(sheets));
console.log(`${Object.keys(sheets).length} sheets written to ${out}${missing.length ? `; no game texts for ${missing.join(", ")}` : ""}`);
