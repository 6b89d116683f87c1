// The extras that passives, constellations and skill options add to the
// Electro and Cryo members' damage entries, each read from the calculator's
// breakdown under its label and worked out by hand from the game's numbers
// (talent level 10 unless a case says otherwise).
#include <gtest/gtest.h>

#include <algorithm>

#include "core/characters/cryo/citlali_tables.h"
#include "core/characters/cryo/kamisato_ayaka_tables.h"
#include "core/characters/cryo/lohen_tables.h"
#include "core/characters/cryo/skirk_tables.h"
#include "core/characters/cryo/wriothesley_tables.h"
#include "core/characters/electro/clorinde_tables.h"
#include "core/characters/electro/cyno_tables.h"
#include "core/characters/electro/raiden_shogun_tables.h"
#include "core/characters/electro/varesa_tables.h"
#include "engine/characters/electro_cryo/fixture.h"

namespace zelo {
namespace {

using C = CharacterName;
using F = Factor;
using testing::Member;
using testing::options;

// Each row pairs a member with one damage entry and names the single breakdown line to check. The
// rows run through one loop that builds the member's attributes, fills the entry, computes the hit
// and compares the value found under the label. The later tests use the same path for what a table
// row can't express: the element of a hit, and amounts that depend on the member's ATK or on a
// cap. Each hit is computed on a graph of its own, so rows and tests share no state and can run in
// any order.
struct Case {
  const char* what;
  // Options placed in the member's own config go through the character setup and can change the
  // attributes. Those in skill below reach only the filling of the entry. An option must sit on
  // the side that reads it, which is why Skirk's party option is here and her stack counts are in
  // skill.
  Member member;
  // Position in the member's list of damage entries, counted from zero. Bare numbers in the table
  // depend on the order of that list, so inserting an entry shifts them.
  int index;
  ConfigValue skill;
  // Selects which breakdown is searched. The same label can appear under different factors:
  // Varesa's C4 is a bonus in the table but extra damage in the last test.
  F factor;
  // Must match the breakdown's text exactly, because a label that isn't found reads as 0. Rows
  // expecting 0.0 therefore rely on a sibling row with the same label and a nonzero value to prove
  // the spelling.
  const char* label;
  // Only the part recorded under the label, not the factor's total. For Wriothesley's fists that
  // is the increase over the normal multiplier, (1.7031 - 1) * 1.0548, about 0.7416.
  double expected;
};

// The 9 is a zero-based talent level, so it means level 10. Level, ascension, buffs and party keep
// the defaults of Member.
Member m(C n, int constellation = 0, ConfigValue config = {}) { return Member{n, constellation, 9, std::move(config)}; }

const Case kCases[] = {
    // Aloy, two Coils: the skill's 2-Coil normal-attack bonus, 19.04 % at level 10.
    {"Aloy coils", m(C::Aloy), 0, options("Aloy", {{"coil_count", 2}}), F::bonus, "埃洛伊：冰尘雪野", 0.1904},
    {"Aloy rushing ice", m(C::Aloy), 0, options("Aloy", {{"coil_count", 4}}), F::bonus, "埃洛伊：冰尘雪野", 0.476},
    {"Aloy strong strike", m(C::Aloy), 0, options("Aloy", {{"coil_count", 4}}), F::bonus, "天赋2：强力攻击", 0.35},
    {"Cyno judication", m(C::Cyno), cyno::E1, options("Cyno", {{"under_judication", 1}}), F::bonus,
     "天赋1：落羽的裁择", 0.35},
    {"Cyno pathclearer mastery", m(C::Cyno), cyno::QNormal1, {}, F::em_ratio, "天赋2：九弓的执命", 1.5},
    {"Cyno bolt mastery", m(C::Cyno), cyno::E3, {}, F::em_ratio, "天赋2：九弓的执命", 2.5},
    {"Diona C2", m(C::Diona, 2), 10, {}, F::bonus, "二命：猫爪冰摇", 0.15},
    {"Diona C2 locked", m(C::Diona, 1), 10, {}, F::bonus, "二命：猫爪冰摇", 0.0},
    // Eula, ten stacks at 148.24 % each.
    {"Eula lightfall", m(C::Eula), 17, options("Eula", {{"lightfall_stack", 10}}), F::atk_ratio, "凝浪之光剑：能量层数",
     10 * 1.4824},
    {"Fischl C2", m(C::Fischl, 2), 11, {}, F::atk_ratio, "二命：圣裁影羽", 2.0},
    {"Fischl C4", m(C::Fischl, 4), 12, {}, F::atk_ratio, "四命：皇女幻绮谭", 2.22},
    {"Freminet talent 2", m(C::Freminet), 11, options("Freminet", {{"talent2_rate", 1}}), F::bonus,
     "天赋2：并流式冷凝机关", 0.4},
    {"Freminet C1", m(C::Freminet, 1), 18, {}, F::critical, "一命：深水与泡沫之梦", 0.15},
    {"Freminet C1 not on thrust", m(C::Freminet, 1), 9, {}, F::critical, "一命：深水与泡沫之梦", 0.0},
    {"Ganyu talent 1", m(C::Ganyu), 8, options("Ganyu", {{"talent1_rate", 1}}), F::critical, "天赋1：唯此一心", 0.2},
    {"Ayaka C6", m(C::KamisatoAyaka, 6), kamisato_ayaka::Charged, options("KamisatoAyaka", {{"use_c6", 1}}), F::bonus,
     "六命：间水月", 2.98},
    {"Kuki heal mastery", m(C::KukiShinobu), 11, {}, F::em_ratio, "天赋2：安心之所", 0.75},
    {"Kuki ring mastery", m(C::KukiShinobu), 12, {}, F::em_ratio, "天赋2：安心之所", 0.25},
    {"Layla shooting star", m(C::Layla), 9, {}, F::hp_ratio, "天赋2：勿扰沉眠", 0.015},
    {"Layla C6", m(C::Layla, 6), 10, {}, F::bonus, "六命：曜光灵炬", 0.4},
    // Raiden, 60 Resolve: 6.9984 % per stack on Musou no Hitotachi, 1.3071 % on Musou Isshin hits.
    {"Raiden resolve slash", m(C::RaidenShogun), raiden_shogun::Q1, options("RaidenShogun", {{"resolve_stack", 60}}),
     F::atk_ratio, "奥义·梦想真说：愿力", 60 * 0.07},
    {"Raiden resolve hits", m(C::RaidenShogun), raiden_shogun::QNormal1,
     options("RaidenShogun", {{"resolve_stack", 60}}), F::atk_ratio, "奥义·梦想真说：愿力", 60 * 0.0131},
    {"Raiden eye", m(C::RaidenShogun), raiden_shogun::Q1, options("RaidenShogun", {{"under_e", 1}}), F::bonus,
     "神变·恶曜开眼", 90 * 0.003},
    {"Raiden C2", m(C::RaidenShogun, 2), raiden_shogun::QCharged11, {}, F::def_penetration, "二命：斩铁断金", 0.6},
    // Skirk: 62 Serpent's Subtlety count 12 points at 34.782 % (rounded 0.3478); 22 points at C2.
    {"Skirk subtlety", m(C::Skirk), skirk::BurstSlash, options("Skirk", {{"cunning_stacks", 62}}), F::atk_ratio,
     "极恶技·灭：蛇之狡谋", 12 * 0.3478},
    {"Skirk subtlety C2", m(C::Skirk, 2), skirk::BurstFinalSlash, options("Skirk", {{"cunning_stacks", 100}}),
     F::atk_ratio, "极恶技·灭：蛇之狡谋", 22 * 0.3478},
    // Three Death's Crossing stacks: Seven-Phase Flash hits at 170 % (Skill1: 262.5599 % at level 10).
    {"Skirk crossing", m(C::Skirk), skirk::Skill1, options("Skirk", {{"death_crossing_stacks", 3}}), F::atk_ratio,
     "天赋2：万流归寂", 0.7 * 2.6256},
    {"Skirk party skill level", m(C::Skirk, 0, options("Skirk", {{"team_has_hydro_cryo", 1}})), skirk::Skill1, {},
     F::atk_ratio, "技能倍率", 2.8109},
    {"Skirk rifts", m(C::Skirk), skirk::Skill2, options("Skirk", {{"seven_phase_mode", 1}, {"void_rift_count", 3}}),
     F::bonus, "极恶技·灭：虚境裂隙", 0.2},
    // Wriothesley: Chilling Penalty fists at 170.312 % of normal damage (1-hit 105.4782 %).
    {"Wriothesley penalty", m(C::Wriothesley), wriothesley::Normal1,
     options("Wriothesley", {{"under_chilling_penalty", 1}}), F::atk_ratio, "冰牙突驰", (1.7031 - 1) * 1.0548},
    {"Wriothesley rebuke", m(C::Wriothesley), wriothesley::ChargedTalent1, {}, F::bonus, "天赋1：公理终有辩诉之日", 0.5},
    {"Wriothesley rebuke C1", m(C::Wriothesley, 1), wriothesley::ChargedTalent1, {}, F::bonus,
     "天赋1：公理终有辩诉之日", 2.0},
    {"Wriothesley C6", m(C::Wriothesley, 6), wriothesley::ChargedTalent1, {}, F::critical_damage,
     "六命：予无罪者以念抚", 0.8},
    {"Wriothesley C2", m(C::Wriothesley, 2, options("Wriothesley", {{"talent2_stack", 5}})), wriothesley::Q1, {},
     F::bonus, "二命：予骄暴者以镣锁", 2.0},
    {"Yae C6", m(C::YaeMiko, 6), 7, {}, F::def_penetration, "六命：大杀生咒禁", 0.6},
    {"Clorinde C4", m(C::Clorinde, 4), clorinde::Q1, options("Clorinde", {{"bond_of_life", 0.6}}), F::bonus,
     "四命：「铭记泪，生命与仁爱」", 1.2},
    {"Clorinde C4 cap", m(C::Clorinde, 4), clorinde::Q1, options("Clorinde", {{"bond_of_life", 2}}), F::bonus,
     "四命：「铭记泪，生命与仁爱」", 2.0},
    {"Sethos sandshade", m(C::Sethos), 8, {}, F::em_ratio, "天赋2：砂王的赐礼", 7.0},
    {"Sethos C1", m(C::Sethos, 1), 8, {}, F::critical, "一命：封龛谒灵歌", 0.15},
    {"Citlali frostfall", m(C::Citlali), citlali::E2, {}, F::em_ratio, "天赋2：白燧蝶的星衣", 0.9},
    {"Citlali ice storm", m(C::Citlali), citlali::Q1, {}, F::em_ratio, "天赋2：白燧蝶的星衣", 12.0},
    // Varesa's Rainbow Crash: 50 % ATK, 180 % in Fiery Passion or from C1.
    {"Varesa crash", m(C::Varesa, 0, options("Varesa", {{"talent1_rate", 1}})), varesa::Plunging2, {}, F::atk_ratio,
     "天赋1：连势，三重腾跃！", 0.5},
    {"Varesa crash passion", m(C::Varesa, 0, options("Varesa", {{"talent1_rate", 1}})), varesa::PassionPlunging3, {},
     F::atk_ratio, "天赋1：连势，三重腾跃！", 1.8},
    {"Varesa crash C1", m(C::Varesa, 1, options("Varesa", {{"talent1_rate", 0.5}})), varesa::Plunging3, {},
     F::atk_ratio, "天赋1：连势，三重腾跃！", 0.9},
    {"Varesa C4 passion", m(C::Varesa, 4, options("Varesa", {{"passion", 1}})), varesa::Q1, {}, F::bonus,
     "四命：直面前路的勇气", 1.0},
    {"Varesa C6", m(C::Varesa, 6), varesa::Plunging1, {}, F::critical_damage, "六命：正义英雄的凯旋", 1.0},
    // Lohen: 0.40 % per point of Will to Win on Etched Into Bone and Soul and Manifest Judgment.
    {"Lohen Will to Win on Etched", m(C::Lohen), lohen::E1, options("Lohen", {{"will_to_win", 100}}), F::bonus, "争胜",
     0.4},
    {"Lohen Will to Win on the burst", m(C::Lohen), lohen::Q1, options("Lohen", {{"will_to_win", 150}}), F::bonus,
     "争胜", 0.6},
    {"Lohen Will to Win spares his string", m(C::Lohen), lohen::ENormal1, options("Lohen", {{"will_to_win", 100}}),
     F::bonus, "争胜", 0.0},
    // High Spirits reads the skill one level up: 171.39 % at level 11, not 160.09 % at 10.
    {"Lohen High Spirits", m(C::Lohen), lohen::ENormal1, options("Lohen", {{"high_spirits", 1}}), F::atk_ratio,
     "技能倍率", 1.7139},
    {"Lohen High Spirits spares the normal attack", m(C::Lohen), lohen::Normal1, options("Lohen", {{"high_spirits", 1}}),
     F::atk_ratio, "技能倍率", 1.0673},
    {"Lohen C6", m(C::Lohen, 6), lohen::Q1, options("Lohen", {{"c6", 1}}), F::critical_damage,
     "六命：身沦魂销，唯余欢悦", 1.75},
    {"Lohen C5 has no C6", m(C::Lohen, 5), lohen::E1, options("Lohen", {{"c6", 1}}), F::critical_damage,
     "六命：身沦魂销，唯余欢悦", 0.0},
};

TEST(ElectroCryoExtras, EachExtraAddsTheGameNumberUnderItsLabel) {
  for (const Case& c : kCases) {
    const testing::Hit h = testing::hit(c.member, c.index, c.skill);
    // Entries sharing the label are summed before comparing. The tolerance absorbs floating-point
    // error only, so a change in the fourth decimal of a table fails the row. A failure doesn't
    // stop the loop, and the row's name identifies it.
    EXPECT_NEAR(testing::labelled(h.analysis.map(c.factor), c.label), c.expected, 1e-9) << c.what;
  }
}

// Like Case, but it checks the element of the computed hit, so it needs no factor or label.
struct ElementCase {
  const char* what;
  Member member;
  int index;
  ConfigValue skill;
  Element expected;
};

// Pairs each side of a threshold where it can: Aloy's entry turns Cryo at four coils but stays
// Physical at three, and Dori's C6 option has no effect at constellation 5.
TEST(ElectroCryoExtras, InfusionsAndStatesChangeTheElement) {
  const ElementCase cases[] = {
      {"Aloy rushing ice", m(C::Aloy), 0, options("Aloy", {{"coil_count", 4}}), Element::Cryo},
      {"Aloy three coils", m(C::Aloy), 0, options("Aloy", {{"coil_count", 3}}), Element::Physical},
      {"Ayaka dash", m(C::KamisatoAyaka), 0, options("KamisatoAyaka", {{"after_dash", 1}}), Element::Cryo},
      {"Ayaka dash keeps bursts", m(C::KamisatoAyaka), 12, options("KamisatoAyaka", {{"after_dash", 1}}), Element::Cryo},
      {"Keqing stiletto", m(C::Keqing), 0, options("Keqing", {{"after_e", 1}}), Element::Electro},
      {"Dori C6", m(C::Dori, 6), 0, options("Dori", {{"c6", 1}}), Element::Electro},
      {"Dori C6 locked", m(C::Dori, 5), 0, options("Dori", {{"c6", 1}}), Element::Physical},
  };
  for (const ElementCase& c : cases)
    EXPECT_EQ(testing::hit(c.member, c.index, c.skill).analysis.element, c.expected) << c.what;
}

TEST(ElectroCryoExtras, AloyCoilsRaiseHerAtkBySixteenPercentOfBase) {
  const testing::Hit h = testing::hit(m(C::Aloy), 0, options("Aloy", {{"coil_count", 1}}));
  // The panel is built without the skill options, so it supplies the base ATK on which the single
  // coil's 16 % is reckoned.
  SimpleGraph g = testing::panel(m(C::Aloy));
  // Compares against base ATK rather than total ATK; the two differ as soon as anything adds ATK.
  EXPECT_NEAR(testing::labelled(h.analysis.map(F::atk), "天赋1：战斗覆盖"), 0.16 * g.get_value(AttributeName::ATKBase),
              1e-9);
}

TEST(ElectroCryoExtras, ClorindeFlameAddsAShareOfAtkUpToItsCap) {
  // Three stacks: 20 % of ATK each (30 % at C2), at most 1800 (2700).
  for (const int constellation : {0, 2}) {
    // The stacks are in the member's config, so the hit and the panel below are built from the
    // same setup.
    const Member clorinde = m(C::Clorinde, constellation, options("Clorinde", {{"talent1_stack", 3}}));
    const testing::Hit h = testing::hit(clorinde, clorinde::E11);
    const double atk = testing::panel(clorinde).get_value(AttributeName::ATK);
    // Three stacks give 3 * 0.2 = 0.6 of ATK, or 3 * 0.3 = 0.9 at C2. Both caps begin to bind at
    // 3000 ATK (1800 / 0.6 and 2700 / 0.9); below that the percentage decides.
    const double expected = constellation == 2 ? std::min(0.9 * atk, 2700.0) : std::min(0.6 * atk, 1800.0);
    EXPECT_NEAR(testing::labelled(h.analysis.map(F::extra_damage), "天赋1：破夜的明焰"), expected, 1e-9);
  }
  // Keeps the same three stacks and changes the entry to index 0, so a zero here comes from the
  // entry and not from missing stacks.
  const testing::Hit physical = testing::hit(m(C::Clorinde, 0, options("Clorinde", {{"talent1_stack", 3}})), 0);
  EXPECT_EQ(testing::labelled(physical.analysis.map(F::extra_damage), "天赋1：破夜的明焰"), 0.0)
      << "her Physical normal attacks are not raised";
}

TEST(ElectroCryoExtras, VaresaC4OutsidePassionAddsFiveTimesAtkToGroundImpacts) {
  // No passion option is given, which selects the other branch of C4 from the table's "Varesa C4
  // passion" row.
  const Member varesa = m(C::Varesa, 4);
  const double atk = testing::panel(varesa).get_value(AttributeName::ATK);
  const testing::Hit h = testing::hit(varesa, varesa::Plunging2);
  // The amount is flat extra damage, not a multiplier. At 1000 ATK it would be 5000, and the 20000
  // cap is reached at 4000 ATK.
  EXPECT_NEAR(testing::labelled(h.analysis.map(F::extra_damage), "四命：直面前路的勇气"), std::min(5 * atk, 20000.0),
              1e-9);
}

}  // namespace
}  // namespace zelo
