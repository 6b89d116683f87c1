// Set keys that differ from the engine's set names; the table converts both ways.
// Every other set uses its engine name as its key.
const RENAMED: readonly (readonly [string, string])[] = [
  ["adventurer", "Adventurer"], ["archaicPetra", "ArchaicPetra"], ["berserker", "Berserker"],
  ["blizzardStrayer", "BlizzardStrayer"], ["bloodstainedChivalry", "BloodstainedChivalry"],
  ["braveHeart", "BraveHeart"], ["crimsonWitch", "CrimsonWitchOfFlames"], ["defenderWill", "DefendersWill"],
  ["emblemOfSeveredFate", "EmblemOfSeveredFate"], ["gambler", "Gambler"], ["gladiatorFinale", "GladiatorsFinale"],
  ["heartOfDepth", "HeartOfDepth"], ["huskOfOpulentDreams", "HuskOfOpulentDreams"], ["instructor", "Instructor"],
  ["lavaWalker", "Lavawalker"], ["luckyDog", "LuckyDog"], ["maidenBeloved", "MaidenBeloved"],
  ["martialArtist", "MartialArtist"], ["noblesseOblige", "NoblesseOblige"], ["oceanHuedClam", "OceanHuedClam"],
  ["paleFlame", "PaleFlame"], ["prayersForDestiny", "PrayersForDestiny"],
  ["prayersForIllumination", "PrayersForIllumination"], ["prayersForWisdom", "PrayersForWisdom"],
  ["prayersToSpringtime", "PrayersToSpringtime"], ["resolutionOfSojourner", "ResolutionOfSojourner"],
  ["retracingBolide", "RetracingBolide"], ["scholar", "Scholar"], ["shimenawaReminiscence", "ShimenawasReminiscence"],
  ["tenacityOfTheMillelith", "TenacityOfTheMillelith"], ["exile", "TheExile"], ["thunderingFury", "ThunderingFury"],
  ["thunderSmoother", "Thundersoother"], ["tinyMiracle", "TinyMiracle"], ["travelingDoctor", "TravelingDoctor"],
  ["viridescentVenerer", "ViridescentVenerer"], ["wandererTroupe", "WanderersTroupe"],
];

const TO_ENGINE = new Map(RENAMED);
const FROM_ENGINE = new Map(RENAMED.map(([k, e]) => [e, k]));

/** Engine set name of a set key; a name found in neither direction passes through. */
export function setToEngine(key: string): string {
  return TO_ENGINE.get(key) ?? key;
}

/** Set key of an engine set name; a name found in neither direction passes through. */
export function setFromEngine(name: string): string {
  return FROM_ENGINE.get(name) ?? name;
}
