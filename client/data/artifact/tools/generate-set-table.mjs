// Builds artifact-sets.json (the interface's set table) from the game data's
// artifact-sets.json files (the rosters' and the newcomers', in that order) and
// the set-effect option table below.
// Usage: node tools/generate-set-table.mjs <artifact-sets.json>... > artifact-sets.json
import { readFileSync } from "node:fs";
import { paramTitle } from "../../../scripts/meta/paramTitles.mjs";

// Set keys that differ from the engine's names (the rest use the engine name).
const KEYS = {
  Adventurer: "adventurer", ArchaicPetra: "archaicPetra", Berserker: "berserker", BlizzardStrayer: "blizzardStrayer",
  BloodstainedChivalry: "bloodstainedChivalry", BraveHeart: "braveHeart", CrimsonWitchOfFlames: "crimsonWitch",
  DefendersWill: "defenderWill", EmblemOfSeveredFate: "emblemOfSeveredFate", Gambler: "gambler",
  GladiatorsFinale: "gladiatorFinale", HeartOfDepth: "heartOfDepth", HuskOfOpulentDreams: "huskOfOpulentDreams",
  Instructor: "instructor", Lavawalker: "lavaWalker", LuckyDog: "luckyDog", MaidenBeloved: "maidenBeloved",
  MartialArtist: "martialArtist", NoblesseOblige: "noblesseOblige", OceanHuedClam: "oceanHuedClam", PaleFlame: "paleFlame",
  PrayersForDestiny: "prayersForDestiny", PrayersForIllumination: "prayersForIllumination", PrayersForWisdom: "prayersForWisdom",
  PrayersToSpringtime: "prayersToSpringtime", ResolutionOfSojourner: "resolutionOfSojourner", RetracingBolide: "retracingBolide",
  Scholar: "scholar", ShimenawasReminiscence: "shimenawaReminiscence", TenacityOfTheMillelith: "tenacityOfTheMillelith",
  TheExile: "exile", ThunderingFury: "thunderingFury", Thundersoother: "thunderSmoother", TinyMiracle: "tinyMiracle",
  TravelingDoctor: "travelingDoctor", ViridescentVenerer: "viridescentVenerer", WanderersTroupe: "wandererTroupe",
};

const rate = (d = 0) => ({ name: "rate", type: "float", default: d, min: 0, max: 1 });
const float = (name, d, max) => ({ name, type: "float", default: d, min: 0, max });
const RATE_ONLY = [
  "ArchaicPetra", "Berserker", "BloodstainedChivalry", "BraveHeart", "DeepwoodMemories", "GoldenTroupe", "HeartOfDepth",
  "Instructor", "Lavawalker", "MartialArtist", "NoblesseOblige", "RetracingBolide", "ShimenawasReminiscence",
  "TenacityOfTheMillelith", "Thundersoother", "UnfinishedReverie",
];

// 4-piece options of each set (ObsidianCodex alone also has a 2-piece option).
const CONFIG4 = {
  ...Object.fromEntries(RATE_ONLY.map((s) => [s, [rate()]])),
  ArchaicPetra: [{ name: "element", type: "element4", default: "Electro" }, rate()],
  DesertPavilionChronicle: [rate(1)],
  EchoesOfAnOffering: [rate(0.5053283764473575)],
  BlizzardStrayer: [float("critical_bonus", 0, 0.4)],
  CrimsonWitchOfFlames: [float("level", 0, 3)],
  FragmentOfHarmonicWhimsy: [float("level", 0, 3)],
  HuskOfOpulentDreams: [float("level", 0, 4)],
  LongNightsOath: [float("level", 0, 5)],
  FlowerOfParadiseLost: [float("stack", 4, 4)],
  VourukashasGlow: [float("stack", 4, 5)],
  MarechausseeHunter: [float("stack", 0, 3)],
  VermillionHereafter: [float("rate_q", 0, 1), float("stack", 0, 4)],
  GildedDreams: [
    { name: "same_count", type: "int", default: 0, min: 0, max: 3 },
    { name: "diff_count", type: "int", default: 0, min: 0, max: 3 },
    rate(),
  ],
  NymphsDream: [float("w1", 0, 1), float("w2", 0, 1), float("w3", 1, 1), rate(1)],
  PaleFlame: [float("avg_level", 0, 2), float("full_rate", 0, 1)],
  SongOfDaysPast: [{ name: "regeneration", type: "intInput", default: 0, min: 0, max: 15000 }, rate()],
  NighttimeWhispersInTheEchoingWoods: [float("rate1", 0, 1), float("rate2", 0, 1)],
  FinaleOfTheDeepGalleries: [float("rate1", 0, 1), float("rate2", 0, 1)],
  // The engine's record holds eight booleans, in the order Pyro, Electro, Dendro, Cryo, Anemo, Geo, Hydro, Physical.
  ScrollOfTheHeroOfCinderCity: [
    { name: "elements", type: "element8multi", default: [false, false, false, false, false, false, false, false] },
    float("rate1", 0, 1),
    float("rate2", 0, 1),
  ],
  ObsidianCodex: [float("set4_rate", 0, 1)],
  ADayCarvedFromRisingWinds: [rate(1)],
  AubadeOfMorningstarAndMoon: [rate(1)],
  // `active_element`: the active party member's element, which Secret Rite adds to the wearer's.
  CelestialGift: [rate(1), { name: "active_element", type: "element8", default: "Electro" }],
  DisenchantmentInDeepShadow: [rate()],
  // `other_moon_rate`: uptime of the other set's Gleaming Moon effect from a party member.
  NightOfTheSkysUnveiling: [rate(1), float("other_moon_rate", 0, 1)],
  SilkenMoonsSerenade: [rate(1), float("other_moon_rate", 0, 1)],
};
const CONFIG2 = { ObsidianCodex: [float("set2_rate", 0, 1)] };

const SLOT_KEYS = { flower: "flower", feather: "feather", sand: "sand", goblet: "cup", head: "head" };
const text = (t) => ({ en: t?.en ?? "", zh: t?.zh ?? "" });

// Option titles come from the interface's one title table (both languages).
const untitled = [];
function titled(setName, options) {
  return options.map((o) => {
    const title = paramTitle(o.name, setName);
    if (!title) untitled.push(`${setName}.${o.name}`);
    return { ...o, title };
  });
}

if (process.argv.length < 3) {
  console.error("usage: generate-set-table.mjs <artifact-sets.json>...");
  process.exit(2);
}
const source = {};
for (const path of process.argv.slice(2)) {
  for (const [name, set] of Object.entries(JSON.parse(readFileSync(path, "utf8")))) {
    if (name in source) {
      console.error(`set ${name} is in two game data files`);
      process.exit(1);
    }
    source[name] = set;
  }
}
const table = {};
for (const [engineName, set] of Object.entries(source)) {
  const key = KEYS[engineName] ?? engineName;
  const entry = {
    eng: key,
    name2: engineName,
    name: text(set.name),
    minStar: Math.min(...set.rarity),
    maxStar: Math.max(...set.rarity),
    effect2: text(set.effect2),
    effect4: text(set.effect4),
  };
  if (set.effect1?.en) entry.effect1 = text(set.effect1);
  for (const [slot, k] of Object.entries(SLOT_KEYS)) {
    if (set.pieces?.[slot]) entry[k] = { text: text(set.pieces[slot]) };
  }
  entry.config2 = titled(engineName, CONFIG2[engineName] ?? []);
  entry.config4 = titled(engineName, CONFIG4[engineName] ?? []);
  table[key] = entry;
}
if (untitled.length) {
  console.error(`no title for the set options: ${untitled.join(", ")}`);
  process.exit(1);
}
process.stdout.write(JSON.stringify(table, null, 1) + "\n");
