// The extras the passives, constellations and skill states of the Anemo, Geo
// and Dendro characters add to their damage entries. Expected values are
// worked out from the game's numbers (talent level 10 unless a row says
// otherwise) in each row's comment; the graph holds ATK 1000, HP 20000,
// DEF 1000 and mastery 300 unless a row says otherwise.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/character/character.h"
#include "fixtures.h"
#include "recording_builder.h"

namespace zelo {
namespace {

using C = CharacterName;
using F = Factor;
using E = Element;

// One table row: a character at a constellation, one of its damage entries, and the amount that a
// single labelled extra must add to a single factor of it. EachExtraAddsItsNumbers turns the row
// into a character, an option record and a stat graph, fills the entry into a recording builder
// and compares the recorded sum. Rows are filled by position, so a new field belongs at the end
// with a default; anywhere else it would shift the values of the existing rows.
struct Case {
  const char* what;
  C name;
  const char* entry;
  int constellation;
  // Option keys and values for the skill record; flags, counts and ratios are all stored as
  // doubles. Keys left out are not set at all, which is how the rows for a missing state work:
  // Kazuha's C6 expects 0.6 with after_e_or_q and 0 with an empty list.
  std::vector<std::pair<const char*, double>> skill;
  // Must match the recorded label exactly. A row expecting 0 would also pass with a misspelt
  // label, so take its label from a row that expects a number, as the Kazuha, Varka and Jahoda
  // pairs do.
  const char* label;
  // Needed beside the label because one extra can feed several factors: Nahida's second passive
  // adds 0.1 to bonus and 0.03 to critical under the same label.
  F factor;
  // Ratios are fractions, so 0.2 means 20%, while atk and extra_damage take flat amounts such as
  // 1036.8. An expected 0 also demands that the label is absent.
  double expected;
  // Rows that set stats or user values without checking the element must still write std::nullopt
  // here to keep the positions right.
  std::optional<Element> element = std::nullopt;  // the hit's element, when the row checks it
  // Designators change only the named stats and leave the rest at the defaults. Cap rows use this:
  // with mastery 3000, Sayu's C6 would give 0.002 * 3000 = 6, and the row expects the limit of 4.
  testing::Stats stats = {};
  // Added to the graph's UserValue1, whose meaning depends on the character: 2 stands for two
  // Skyladders in Xianyun's heal row, and kHydro for the converting element in Varka's.
  double user_value1 = 0;
  // Added to the graph's UserValue2. The rows for Azure Fang's Oath pass 0.3 here and so have to
  // spell out the 0 of user_value1 before it.
  double user_value2 = 0;
};

// Turns an entry id into the position that fill_damage_entry expects, by a linear search that
// stops at the first match. Looking it up by id keeps the rows valid when entries are reordered.
int index_of(C name, const char* id) {
  const auto& entries = static_data(name).entries;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].id == id) return static_cast<int>(i);
  // ADD_FAILURE records the failure without returning, so it can be used in a function that
  // returns a value, where the fatal FAIL() would not compile.
  ADD_FAILURE() << "no entry " << id;
  // The caller still needs an index, so after an unknown id its row goes on with the first entry;
  // any further mismatch reported for that row follows from this one.
  return 0;
}

// An element as UserValue1 holds it.
constexpr double kHydro = static_cast<double>(Element::Hydro);

// Each row checks one factor under one label, so other extras on the same entry do not disturb it.
// Where an extra replaces a multiplier, the row expects only the difference: Fushoudan raises
// 135.83% to 153.72% of itself, so 1.3583 * (1.5372 - 1), about 0.7297, is added beside the
// entry's own multiplier. Rows labelled 技能倍率 check that own multiplier instead. Several extras
// have a second row with one condition removed, which pins down when they apply.
const Case kCases[] = {
    {"Aether C6 on an absorbed burst hit",
     C::AetherAnemo,
     "Q2Pyro",
     6,
     {},
     "六命：纠缠的信风",
     F::res_minus,
     0.2,
     E::Pyro},
    {"Venti C6 on the burst", C::Venti, "Q1", 6, {}, "六命：抗争的暴风", F::res_minus, 0.2},
    {"Venti C5 does not shred", C::Venti, "Q1", 5, {}, "六命：抗争的暴风", F::res_minus, 0},
    {"Jean C1 Gale Blade", C::Jean, "E1", 1, {}, "一命：流转剑脊的暴风", F::bonus, 0.4},
    // C6 after skill or burst: Anemo, and 0.2% per point of mastery 300.
    {"Kazuha C6 infusion and bonus",
     C::KaedeharaKazuha,
     "Normal1",
     6,
     {{"after_e_or_q", 1}},
     "六命：血赤叶红",
     F::bonus,
     0.6,
     E::Anemo},
    {"Kazuha C6 needs the skill state",
     C::KaedeharaKazuha,
     "Normal1",
     6,
     {},
     "六命：血赤叶红",
     F::bonus,
     0,
     E::Physical},
    {"Kazuha Midare Ranzan is Anemo",
     C::KaedeharaKazuha,
     "PlungingE2",
     0,
     {},
     "技能倍率",
     F::atk_ratio,
     3.2346,
     E::Anemo},
    // Burst P1 at level 10: 95.2% to normal attacks; first passive at four steps: 25%.
    {"Xiao burst bonus", C::Xiao, "Normal1", 0, {{"after_q", 1}}, "魈：靖妖傩舞", F::bonus, 0.952, E::Anemo},
    {"Xiao talent 1", C::Xiao, "E1", 0, {{"after_q", 1}, {"talent1_stack", 4}}, "天赋1：降魔·平妖大圣", F::bonus, 0.25},
    {"Xiao talent 2", C::Xiao, "E1", 0, {{"talent2_stack", 3}}, "天赋2：坏劫·国土碾尘", F::bonus, 0.45},
    // Kuugo: Fushoudan at skill level 10 is 153.72% of the normal hit (135.83%).
    {"Wanderer Kuugo: Fushoudan",
     C::Wanderer,
     "Normal1",
     0,
     {{"e_enabled", 1}},
     "流浪者：空居·不生断",
     F::atk_ratio,
     1.3583 * (1.5372 - 1)},
    {"Wanderer Kuugo: Toufukai",
     C::Wanderer,
     "Charged1",
     0,
     {{"e_enabled", 1}},
     "流浪者：空居·刀风界",
     F::atk_ratio,
     2.3774 * (1.4298 - 1)},
    // 4% per point below the cap: 100 - 80 = 20 points.
    {"Wanderer C2", C::Wanderer, "Q1", 2, {{"e_enabled", 1}, {"sdpoints", 80}}, "二命：二番·箙岛廓白浪", F::bonus, 0.8},
    {"Wanderer C2 cap with Hydro",
     C::Wanderer,
     "Q1",
     2,
     {{"e_enabled", 1}, {"e_hydro", 1}, {"sdpoints", 60}},
     "二命：二番·箙岛廓白浪",
     F::bonus,
     2.0},
    {"Wanderer C1 Descent arrows", C::Wanderer, "Dash1", 1, {}, "一命：初番·茂风流羽行", F::atk_ratio, 0.25},
    {"Sayu C2 press kick", C::Sayu, "E2", 2, {}, "二命：理清逃跑路线", F::bonus, 0.033},
    {"Sayu C6 Daruma hit", C::Sayu, "Q2", 6, {}, "六命：呼呼大睡时间", F::atk_ratio, 0.002 * 300},
    {"Sayu C6 Daruma heal", C::Sayu, "QHeal2", 6, {}, "六命：呼呼大睡时间", F::extra_damage, 3 * 300},
    {"Sayu C6 Daruma hit cap",
     C::Sayu,
     "Q2",
     6,
     {},
     "六命：呼呼大睡时间",
     F::atk_ratio,
     4.0,
     std::nullopt,
     {.em = 3000}},
    // Declension P2 at level 10: 102.38% per stack; Conviction P3: 204.77%.
    {"Heizou four Declension stacks", C::ShikanoinHeizou, "E4", 0, {}, "鹿野院平藏：变格", F::atk_ratio, 4 * 1.0238},
    {"Heizou Conviction", C::ShikanoinHeizou, "E4", 0, {}, "鹿野院平藏：正论", F::atk_ratio, 2.0477},
    {"Heizou two stacks", C::ShikanoinHeizou, "E2", 0, {}, "鹿野院平藏：变格", F::atk_ratio, 2 * 1.0238},
    {"Heizou C6 crit", C::ShikanoinHeizou, "E3", 6, {}, "六命：奇想天开捕物帐", F::critical, 0.12},
    {"Heizou C6 Conviction crit damage",
     C::ShikanoinHeizou,
     "E4",
     6,
     {},
     "六命：奇想天开捕物帐",
     F::critical_damage,
     0.32},
    // Hurricane Guard: 32% of base ATK 1000 on Anemo hits only.
    {"Faruzan Hurricane Guard", C::Faruzan, "E1", 0, {{"talent2_ratio", 1}}, "天赋2：七窟遗智", F::extra_damage, 320},
    {"Faruzan Hurricane Guard skips physical hits",
     C::Faruzan,
     "Normal1",
     0,
     {{"talent2_ratio", 1}},
     "天赋2：七窟遗智",
     F::extra_damage,
     0},
    {"Xianyun C4 heal after two Skyladders",
     C::Xianyun,
     "E5",
     0,
     {},
     "技能倍率",
     F::atk_ratio,
     0.8,
     std::nullopt,
     {},
     2},
    {"Xianyun C6 wave after two Skyladders", C::Xianyun, "E3", 6, {}, "六命：知是留云僊", F::critical_damage, 0.35},
    // Radiant Shadow at three stacks (two chosen, one from C2): 65%.
    {"Chasca Shining Shell",
     C::Chasca,
     "E4Pyro",
     2,
     {{"element_count", 2}},
     "天赋1：子弹的戏法",
     F::bonus,
     0.65,
     E::Pyro},
    {"Chasca C6", C::Chasca, "E3", 6, {{"c6_rate", 0.5}}, "六命：相决，斗争的荣光", F::critical_damage, 0.6},
    {"Lanyan talent 2 on the ring", C::Lanyan, "E1", 0, {}, "天赋2：苍翎镇邪敕符", F::em_ratio, 3.09},
    {"Lanyan talent 2 on an absorbed ring",
     C::Lanyan,
     "E1Hydro",
     0,
     {},
     "天赋2：苍翎镇邪敕符",
     F::em_ratio,
     1.545,
     E::Hydro},
    {"Lanyan talent 2 on the burst", C::Lanyan, "Q1", 0, {}, "天赋2：苍翎镇邪敕符", F::em_ratio, 7.74},
    {"Albedo C2", C::Albedo, "QFatalBlossom", 2, {}, "二命：显生之宙", F::def_ratio, 1.2},
    // Burst P2 at level 10: 103.68% of DEF 1000 as ATK.
    {"Itto Raging Oni King",
     C::AratakiItto,
     "Normal1",
     0,
     {{"after_q", 1}},
     "荒泷一斗：怒目鬼王",
     F::atk,
     1036.8,
     E::Geo},
    {"Itto talent 2", C::AratakiItto, "KesagiriFinal", 0, {}, "天赋2：赤鬼之血", F::def_ratio, 0.35},
    {"Itto talent 2 skips Saichimonji", C::AratakiItto, "Saichimonji", 0, {}, "天赋2：赤鬼之血", F::def_ratio, 0},
    {"Gorou talent 2 on the skill", C::Gorou, "E1", 0, {}, "天赋2：报恩之守", F::def_ratio, 1.56},
    {"Gorou talent 2 on the burst", C::Gorou, "Q2", 0, {}, "天赋2：报恩之守", F::def_ratio, 0.156},
    // Burst P3 at level 10: 72% of DEF 1000, plus 50% at C6.
    {"Noelle Sweeping Time", C::Noelle, "Normal1", 0, {{"after_q", 1}}, "诺艾尔：大扫除", F::atk, 720, E::Geo},
    {"Noelle C6", C::Noelle, "Normal1", 6, {{"after_q", 1}}, "六命：要一尘不染才行", F::atk, 500},
    {"Zhongli talent 2 on attacks", C::Zhongli, "Normal1", 0, {}, "天赋2：炊金馔玉", F::hp_ratio, 0.0139},
    {"Zhongli talent 2 on the skill", C::Zhongli, "E3", 0, {}, "天赋2：炊金馔玉", F::hp_ratio, 0.019},
    {"Zhongli talent 2 on the burst", C::Zhongli, "Q1", 0, {}, "天赋2：炊金馔玉", F::hp_ratio, 0.33},
    {"Navia talent 1", C::Navia, "Charged1", 0, {{"after_e", 1}}, "天赋1：不明流通渠道", F::bonus, 0.4, E::Geo},
    // Five shrapnel stacks: all eleven shards double the shot (skill P1 at level 10: 710.64%), 2 x 15% beyond three.
    {"Navia eleven shards",
     C::Navia,
     "E1Total",
     0,
     {{"shard_count", 5}, {"strike11", 1}},
     "纳维娅：十一发玫瑰晶弹全数命中",
     F::atk_ratio,
     7.1064},
    {"Navia shards beyond three", C::Navia, "E1", 0, {{"shard_count", 5}}, "纳维娅：裂晶弹片", F::bonus, 0.3},
    {"Navia C2", C::Navia, "E1", 2, {{"shard_count", 5}}, "二命：总指挥的乘胜追击", F::critical, 0.36},
    {"Navia C6", C::Navia, "E1Total", 6, {{"shard_count", 5}}, "六命：刺玫会长的灵活手腕", F::critical_damage, 0.9},
    {"Chiori C6", C::Chiori, "Normal3", 6, {}, "六命：万理一空", F::def_ratio, 2.35},
    {"Chiori C6 skips charged attacks", C::Chiori, "Charged1", 6, {}, "六命：万理一空", F::def_ratio, 0},
    {"Kachina talent 2", C::Kachina, "E2", 0, {}, "天赋2：坚岩之重", F::def_ratio, 0.2},
    {"Xilonen C6 Blade Roller",
     C::Xilonen,
     "Normal4",
     6,
     {{"nightsoul", 1}},
     "六命：献予永夜的狂欢舞",
     F::def_ratio,
     3.0,
     E::Geo},
    {"Xilonen Nightsoul plunge",
     C::Xilonen,
     "Plunging3",
     6,
     {{"nightsoul", 1}},
     "六命：献予永夜的狂欢舞",
     F::def_ratio,
     3.0,
     E::Geo},
    {"Xilonen plain plunge", C::Xilonen, "Plunging3", 6, {}, "六命：献予永夜的狂欢舞", F::def_ratio, 0, E::Physical},
    {"Alhaitham Projection Attack", C::Alhaitham, "E3", 0, {}, "天赋2：谜林道破", F::bonus, 0.3},
    {"Alhaitham talent 2 cap", C::Alhaitham, "Q1", 0, {}, "天赋2：谜林道破", F::bonus, 1.0, std::nullopt, {.em = 1500}},
    {"Alhaitham rush has no talent 2", C::Alhaitham, "E1", 0, {}, "天赋2：谜林道破", F::bonus, 0},
    {"Alhaitham mirrors infuse",
     C::Alhaitham,
     "Charged11",
     0,
     {{"under_e", 1}},
     "技能倍率",
     F::atk_ratio,
     1.0923,
     E::Dendro},
    {"Baizhu C6", C::Baizhu, "Q1", 6, {}, "六命：真邪合离", F::hp_ratio, 0.08},
    {"Kaveh Painted Dome", C::Kaveh, "Plunging1", 0, {{"after_q", 1}}, "技能倍率", F::atk_ratio, 1.4744, E::Dendro},
    // Burst P1 / P2 at level 10: 26.78% / 40.18%; C1 counts one more Pyro member.
    {"Nahida one Pyro member",
     C::Nahida,
     "E3",
     0,
     {{"q_bonus", 1}, {"q_bonus_count", 1}},
     "纳西妲：心景幻成",
     F::bonus,
     0.2678},
    {"Nahida C1 one Pyro member",
     C::Nahida,
     "E3",
     1,
     {{"q_bonus", 1}, {"q_bonus_count", 1}},
     "纳西妲：心景幻成",
     F::bonus,
     0.4018},
    // Mastery 300 is 100 beyond 200: 10% damage, 3% crit.
    {"Nahida talent 2 bonus", C::Nahida, "E3", 0, {}, "天赋2：慧明缘觉智论", F::bonus, 0.1},
    {"Nahida talent 2 crit", C::Nahida, "E3", 0, {}, "天赋2：慧明缘觉智论", F::critical, 0.03},
    {"Nahida talent 2 caps",
     C::Nahida,
     "E3",
     0,
     {},
     "天赋2：慧明缘觉智论",
     F::critical,
     0.24,
     std::nullopt,
     {.em = 1200}},
    // 0.4% / 0.3% per 1,000 of HP 20000.
    {"Kirara talent 2 on the skill", C::Kirara, "E3", 0, {}, "天赋2：应时惑目之灵", F::bonus, 0.08},
    {"Kirara talent 2 on the burst", C::Kirara, "Q2", 0, {}, "天赋2：应时惑目之灵", F::bonus, 0.06},
    // 15% per 1,000 ATK: ATK 2000 gives 30%; ATK 3000 gives 45%, capped at 36%.
    {"Emilie talent 2",
     C::Emilie,
     "E1",
     0,
     {{"enemy_burn", 1}},
     "天赋2：精馏",
     F::bonus,
     0.3,
     std::nullopt,
     {.atk = 2000}},
    {"Emilie talent 2 cap",
     C::Emilie,
     "Q1",
     0,
     {{"enemy_burn", 1}},
     "天赋2：精馏",
     F::bonus,
     0.36,
     std::nullopt,
     {.atk = 3000}},
    {"Emilie C1 on the Cologne", C::Emilie, "Talent1", 1, {}, "一命：淡香浸析", F::bonus, 0.2},
    {"Emilie C6", C::Emilie, "Normal2", 6, {{"use_c6", 1}}, "六命：茉洁香迹", F::atk_ratio, 3.0, E::Dendro},
    {"Kinich Hunter's Experience", C::Kinich, "E2", 0, {{"hunters_exp", 2}}, "天赋2：焰灵的契约", F::atk_ratio, 6.4},
    {"Kinich bounce with Hunter's Experience",
     C::Kinich,
     "E2_C6",
     0,
     {{"hunters_exp", 1}},
     "天赋2：焰灵的契约",
     F::atk_ratio,
     3.2},
    {"Kinich first Cannon", C::Kinich, "E2_C2", 0, {}, "二命：星虎之掌", F::bonus, 1.0},
    {"Kinich C1", C::Kinich, "E2", 1, {}, "一命：七鹦之喙", F::critical_damage, 1.0},
    {"Kinich C4", C::Kinich, "Q2", 4, {}, "四命：蜂鸟之羽", F::bonus, 0.7},
    // Second passive: 0.15% skill and 0.1% burst damage per point of mastery 300.
    {"Dendro Traveler skill from mastery", C::AetherDendro, "E1", 0, {}, "天赋2：繁庑的丛草", F::bonus, 0.45},
    {"Dendro Traveler burst from mastery", C::AetherDendro, "Q2", 0, {}, "天赋2：繁庑的丛草", F::bonus, 0.3},
    {"Dendro Traveler attacks gain nothing", C::AetherDendro, "Normal1", 0, {}, "天赋2：繁庑的丛草", F::bonus, 0},
    // Varka keeps the converting element in UserValue1 and Azure Fang's Oath in UserValue2.
    {"Varka's first value of a pair is the party element",
     C::Varka,
     "SNormal21",
     0,
     {},
     "技能倍率",
     F::atk_ratio,
     0.5927,
     E::Hydro,
     {},
     kHydro},
    {"Varka's second value stays Anemo",
     C::Varka,
     "SNormal22",
     0,
     {},
     "技能倍率",
     F::atk_ratio,
     1.1008,
     E::Anemo,
     {},
     kHydro},
    {"Varka's burst first slash converts",
     C::Varka,
     "Q1",
     0,
     {},
     "技能倍率",
     F::atk_ratio,
     6.0653,
     E::Hydro,
     {},
     kHydro},
    {"Varka's plain strikes are Physical",
     C::Varka,
     "Normal2",
     0,
     {},
     "技能倍率",
     F::atk_ratio,
     0.4742 + 0.8806,
     E::Physical,
     {},
     kHydro},
    // Skill P3 at talent 10: 161.75%; 140% of it is 40% more.
    {"Varka Dawn Wind's March 140%",
     C::Varka,
     "SNormal1",
     0,
     {{"talent1_party", 1}},
     "法尔伽：原本伤害",
     F::atk_ratio,
     0.4 * 1.6175},
    // Skill P14 at talent 10: 316.37%.
    {"Varka Dawn Wind's March 220%",
     C::Varka,
     "FourWinds1",
     0,
     {{"talent1_party", 2}},
     "法尔伽：原本伤害",
     F::atk_ratio,
     1.2 * 3.1637},
    {"Varka's March leaves the plain attacks",
     C::Varka,
     "Charged",
     0,
     {{"talent1_party", 2}},
     "法尔伽：原本伤害",
     F::atk_ratio,
     0},
    // Azure Devour: 2 × 168.48% (skill P16); C1 doubles it on top of the 140%.
    {"Varka C1 Lyrical Libation",
     C::Varka,
     "AzureDevour1",
     1,
     {{"talent1_party", 1}, {"lyrical_libation", 1}},
     "法尔伽：原本伤害",
     F::atk_ratio,
     1.4 * 2 * 1.6848},
    {"Varka Lyrical Libation needs C1",
     C::Varka,
     "AzureDevour1",
     0,
     {{"lyrical_libation", 1}},
     "法尔伽：原本伤害",
     F::atk_ratio,
     0},
    {"Varka Azure Fang's Oath on a charged attack",
     C::Varka,
     "Charged",
     0,
     {},
     "法尔伽天赋2：风帜的先引",
     F::bonus,
     0.3,
     std::nullopt,
     {},
     0,
     0.3},
    {"Varka Azure Fang's Oath on Four Winds' Ascension",
     C::Varka,
     "FourWinds2",
     0,
     {},
     "法尔伽天赋2：风帜的先引",
     F::bonus,
     0.3,
     std::nullopt,
     {},
     0,
     0.3},
    {"Varka Azure Fang's Oath leaves the burst",
     C::Varka,
     "Q2",
     0,
     {},
     "法尔伽天赋2：风帜的先引",
     F::bonus,
     0,
     std::nullopt,
     {},
     0,
     0.3},
    // Skill P2 at talent 10: 368.21%.
    {"Prune Clang Clang! in Cryo", C::Prune, "E2Cryo", 0, {}, "技能倍率", F::atk_ratio, 3.6821, E::Cryo},
    {"Prune Banehunter Oathhammer in Hydro", C::Prune, "Talent1Hydro", 0, {}, "技能倍率", F::atk_ratio, 1.5, E::Hydro},
    {"Ifa Tonicshot is Anemo", C::Ifa, "E1", 0, {}, "技能倍率", F::atk_ratio, 2.4005, E::Anemo},
    // Meowballs deal the flask's element: Meowball 230.4% ATK at level 10.
    {"Jahoda Meowball in Electro", C::Jahoda, "E4", 0, {{"flask_element", 0}}, "技能倍率", F::atk_ratio, 2.304, E::Electro},
    {"Jahoda Meowball in Hydro", C::Jahoda, "E4", 0, {{"flask_element", 6}}, "技能倍率", F::atk_ratio, 2.304, E::Hydro},
    // First passive, Pyro: the robots deal 130% of their 31.08% ATK.
    {"Jahoda Pyro robots", C::Jahoda, "Q2", 0, {{"robot_element", 1}}, "天赋1：索酬的巧计（火）", F::atk_ratio, 0.3 * 0.3108},
    {"Jahoda Hydro party spares the robots' damage", C::Jahoda, "Q2", 0, {{"robot_element", 2}}, "天赋1：索酬的巧计（火）",
     F::atk_ratio, 0},
    {"Jahoda Pyro robots spare the burst", C::Jahoda, "Q1", 0, {{"robot_element", 1}}, "天赋1：索酬的巧计（火）",
     F::atk_ratio, 0},
    // Hydro: the robots heal 120%: 143.77% ATK + 1101.7063, and the extra heal 55.3% ATK + 423.746.
    {"Jahoda Hydro robot heal", C::Jahoda, "QHeal1", 0, {{"robot_element", 2}}, "天赋1：索酬的巧计（水）", F::atk_ratio,
     0.2 * 1.4377},
    {"Jahoda Hydro robot heal flat part", C::Jahoda, "QHeal1", 0, {{"robot_element", 2}}, "天赋1：索酬的巧计（水）",
     F::extra_damage, 0.2 * 1101.7063},
    {"Jahoda Hydro extra heal", C::Jahoda, "QHeal2", 0, {{"robot_element", 2}}, "天赋1：索酬的巧计（水）", F::atk_ratio,
     0.2 * 0.553},
    {"Jahoda Electro party heals as given", C::Jahoda, "QHeal1", 0, {{"robot_element", 3}}, "天赋1：索酬的巧计（水）",
     F::atk_ratio, 0},
};

// Jahoda's second constellation tracks a second element at Ascendant Gleam
// only, and the first passive must be unlocked.
TEST(AnemoGeoDendroExtras, JahodaC2SecondElementNeedsAscendantGleam) {
  // The first row meets all the conditions, and each later row breaks exactly one of them: the
  // Moonsign level, the constellation or the character level. A failing row therefore points at
  // the condition that was not honoured.
  struct Row {
    Moonsign moonsign;
    int constellation, level;
    // Share of the robots' 31.08% ATK that the Pyro effect adds: 0.3 gives 0.3 * 0.3108 = 0.09324.
    double pyro_share;
  };
  // The elements spell out Row because the loop deduces its list type from them; bare braces would
  // not compile.
  for (const Row& r : {Row{Moonsign::AscendantGleam, 2, 90, 0.3}, Row{Moonsign::NascentGleam, 2, 90, 0.0},
                       Row{Moonsign::AscendantGleam, 1, 90, 0.0}, Row{Moonsign::AscendantGleam, 2, 20, 0.0}}) {
    SCOPED_TRACE(std::string(kMoonsignNames[static_cast<int>(r.moonsign)]) + " C" + std::to_string(r.constellation) +
                 " level " + std::to_string(r.level));
    // Built directly because testing::character takes no party state and ascends by default. With
    // ascend false the level 20 character lacks the first passive, while the level 90 one still
    // has it, as its 0.3 shows. The three 9s stand for talent level 10, which the 31.08% depends
    // on.
    const CharacterCommon c = create_character(C::Jahoda, r.level, false, r.constellation, 9, 9, 9,
                                               PartyState{.moonsign = r.moonsign});
    SimpleGraph g = testing::stat_graph();
    // A fresh builder for each row, so that sums do not carry over from the row before.
    testing::RecordingBuilder b;
    // Hydro is the most common element; Pyro comes second.
    fill_damage_entry(c, g, index_of(C::Jahoda, "Q2"),
                      testing::options_of(C::Jahoda, {{"robot_element", 2}, {"c2_element", 1}}), b);
    // The label is the Pyro one although the robots are set to Hydro. In kCases robot_element 2
    // alone gives 0 under it, so the 0.3 here has to come from c2_element.
    EXPECT_NEAR(b.sum(F::atk_ratio, "天赋1：索酬的巧计（火）"), r.pyro_share * 0.3108, 1e-12);
  }
}

// The expectations are non-fatal, so one failing row does not hide the rows after it; the trace
// names the row in each message.
TEST(AnemoGeoDendroExtras, EachExtraAddsItsNumbers) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.what);
    // Level 90, ascended and with talents at 10, so only the constellation varies. No party state
    // is passed, which is why the Moonsign cases have a test of their own.
    const CharacterCommon c = testing::character(k.name, k.constellation);
    // options_of takes an initializer list, which cannot be made from the row's vector at run
    // time, so the record starts empty and the loop below fills it.
    ConfigValue skill = testing::options_of(k.name, {});
    for (const auto& [key, v] : k.skill) skill.values.set(key, {v});
    SimpleGraph g = testing::stat_graph(k.stats);
    // Both user values go in before the entry is filled, since extras may read them from the
    // graph. Adding the default 0 changes nothing for the other rows.
    g.add_value(AttributeName::UserValue1, "test", k.user_value1);
    g.add_value(AttributeName::UserValue2, "test", k.user_value2);
    testing::RecordingBuilder b;
    // One call gives both results: the extras are recorded in b, and the returned hit carries the
    // element after any infusion or conversion.
    const HitSpec hit = fill_damage_entry(c, g, index_of(k.name, k.entry), skill, b);
    // The tolerance absorbs rounding in expected values written as products.
    EXPECT_NEAR(b.sum(k.factor, k.label), k.expected, 1e-9);
    // The exact comparison works because these rows hold a literal 0. The sum alone would accept
    // an extra recorded with the value 0, so the label must be absent too. The check ignores the
    // factor, so a 0 row cannot be used for a label that the entry lists under another factor.
    if (k.expected == 0) {
      EXPECT_FALSE(b.has(k.label)) << "an extra that does not apply is not listed";
    }
    // Tests whether an element was given, not its value, so an enumerator equal to 0 is still
    // compared.
    if (k.element) {
      EXPECT_EQ(hit.element, *k.element);
    }
  }
}

}  // namespace
}  // namespace zelo
