// Damage entries whose label match-entry-labels.mjs cannot find in the engine's
// rows (a character written without rows, or a hit of a passive or a
// constellation, whose number is a constant), named here.
// ENTRY_LABELS_BY_HAND: "Character.Entry" -> a label reference:
//   "group:index[:part]"        a talent label (group: normal, skill, burst)
//   "passive:N:kind"            the name of passive N with "DMG" or "Healing" (kind: dmg, heal)
//   "constellation:N:kind"      likewise for constellation N
// ENTRY_TEXTS_BY_HAND: "Character.Entry" -> a text in both languages, for what the game data does not name.
export const ENTRY_LABELS_BY_HAND = {
  "HuTao.Normal1": "normal:0",
  "HuTao.Normal2": "normal:1",
  "HuTao.Normal3": "normal:2",
  "HuTao.Normal4": "normal:3",
  "HuTao.Normal51": "normal:4:1",
  "HuTao.Normal52": "normal:4:2",
  "HuTao.Normal6": "normal:5",
  "HuTao.Charged": "normal:6",
  "HuTao.Plunging1": "normal:8",
  "HuTao.Plunging2": "normal:9:1",
  "HuTao.Plunging3": "normal:9:2",
  "HuTao.ElementalSkillBloodBlossom": "skill:2",
  "HuTao.ElementalBurst1": "burst:0",
  "HuTao.ElementalBurstLow1": "burst:1",
  // Duststalker Bolts come with the first passive.
  "Cyno.E3": "passive:1:dmg",
  "KaedeharaKazuha.PlungingPyro": "passive:1:dmg",
  "KaedeharaKazuha.PlungingHydro": "passive:1:dmg",
  "KaedeharaKazuha.PlungingCryo": "passive:1:dmg",
  "KaedeharaKazuha.PlungingElectro": "passive:1:dmg",
  "Tighnari.ChargedC6": "constellation:6:dmg",
  // The Descent arrows of the second passive.
  "Wanderer.Dash1": "passive:2:dmg",
  "Yanfei.DmgTalent2": "passive:2:dmg",
  "Xianyun.E5": "constellation:4:heal",
  "Emilie.Talent1": "passive:1:dmg",
  "Kinich.E2_C6": "constellation:6:dmg",
  "Aino.Q_C2": "constellation:2:dmg",
  // The collapse that closes the Geo Traveler's normal attacks.
  "AetherGeo.Talent2": "passive:2:dmg",
  // Evilsbane Blade's strike.
  "Lohen.NormalC2": "constellation:2:dmg",
  // Arcane Projection: Unity of the first constellation.
  "Nicole.QC1": "constellation:1:dmg",
  // Aedon's strike of the second constellation.
  "Illuga.Q_C2": "constellation:2:dmg",
  "Ifa.E1_C6": "constellation:6:dmg",
  "Sandrone.CannonC4": "constellation:4:dmg",
  "Sandrone.ClusterC6": "constellation:6:dmg",
  "Sandrone.ClusterStellarC6": "constellation:6:dmg",
  "Varka.E_C2": "constellation:2:dmg",
  // Prune's Banehunter Oathhammer comes with the first passive, its ricochet with C4.
  ...Object.fromEntries(["Pyro", "Hydro", "Electro", "Cryo"].flatMap((e) => [
    [`Prune.Talent1${e}`, "passive:1:dmg"],
    [`Prune.E2C4${e}`, "constellation:4:dmg"],
  ])),
  "Ineffa.Talent1": "passive:1:dmg",
  "Ineffa.QC2": "constellation:2:dmg",
  "Ineffa.C6": "constellation:6:dmg",
  "Flins.NormalC2": "constellation:2:dmg",
};

// The sixth constellations' Lunar-Bloom hits, named from their texts.
const h = (zh, en) => ({ zh, en });
export const ENTRY_TEXTS_BY_HAND = {
  "Lauma.E4_C6": h("霜林圣域额外月绽放伤害（6命）", "Frostgrove Sanctuary extra Lunar-Bloom DMG (C6)"),
  "Lauma.Normal_C6": h("普通攻击转化的月绽放伤害（6命）", "Normal Attack as Lunar-Bloom DMG (C6)"),
  "Nefer.EPhantasm2_C6": h("幻戏自身二段月绽放伤害（6命）", "Phantasm Performance 2-Hit Lunar-Bloom DMG (Nefer, C6)"),
  "Nefer.EPhantasmEnd_C6": h("幻戏结束时额外月绽放伤害（6命）", "Phantasm Performance closing Lunar-Bloom DMG (C6)"),
};

// Notes that tell apart entries sharing a label, where their identifiers alone
// do not say what differs: "Character.Entry" -> a note in both languages (null: none).
const n = (zh, en) => ({ zh, en });
export const ENTRY_NOTES_BY_HAND = {
  "Beidou.E1": null,
  "Sandrone.ClusterC6": null,
  "Sandrone.ClusterStellarC6": n("星超导", "Stellar-Conduct"),
  "Beidou.E2": n("受击1次", "1 hit taken"),
  "Beidou.E3": n("受击2次", "2 hits taken"),
  ...Object.fromEntries([0, 1, 2, 3, 4].map((k) => [`ShikanoinHeizou.E${k}`, k ? n(`${k}层变格`, `${k} Declension stack${k > 1 ? "s" : ""}`) : null])),
  ...Object.fromEntries([0, 1, 2, 3, 4].map((k) => [`Mualani.A_Stack${k}`, k ? n(`${k}层巨浪`, `${k} Wave Momentum stack${k > 1 ? "s" : ""}`) : null])),
};
