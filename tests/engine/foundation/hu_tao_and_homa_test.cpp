/*
 * Checks one character and one weapon against numbers worked out by hand, from table lookups up to
 * whole damage results. The lowest tests call the character and weapon functions directly at
 * chosen levels. The middle ones assemble an attribute graph with no artifacts and read single
 * nodes from it. The highest send a full request through the calculator and compare its factors,
 * element and reactions. Those requests come from one shared helper, so a change to its defaults
 * moves several expectations at once.
 */
#include <gtest/gtest.h>

#include "api/records.h"
#include "app/calculator/calculator.h"
#include "core/attribute/simple_graph.h"
#include "core/character/breakpoints.h"
#include "core/common/error.h"
#include "core/weapon/weapon_tables.h"
#include "engine/foundation/test_setups.h"

namespace zelo {
namespace {

using A = AttributeName;
using testing::config;
using testing::hu_tao_setup;

TEST(Character, HuTaoBaseHpByLevelAndAscension) {
  EXPECT_EQ(create_character(CharacterName::HuTao, 80, false, 0, 0, 0, 0).base_hp, 13721);
  EXPECT_EQ(create_character(CharacterName::HuTao, 80, true, 0, 0, 0, 0).base_hp, 14459);
  EXPECT_EQ(create_character(CharacterName::HuTao, 90, false, 0, 0, 0, 0).base_hp, 15552);
  // Between two table levels the value is linear: 85 is halfway from ascended 80 to 90, giving
  // 15005.5. The interpolation starts from the ascended 14459, not 13721, even though the ascend
  // flag is false.
  EXPECT_DOUBLE_EQ(create_character(CharacterName::HuTao, 85, false, 0, 0, 0, 0).base_hp,
                   14459 + (15552 - 14459) * 5 / 10.0);
  // The first segment runs from level 1 to 20, so it has 19 steps and level 10 is 9 of them in.
  EXPECT_DOUBLE_EQ(create_character(CharacterName::HuTao, 10, false, 0, 0, 0, 0).base_atk, 8 + (21 - 8) * 9 / 19.0);
}

// Not every ascension adds a step: 50 ascended and 70 unascended both give 2, so the one at 60
// counts for nothing here.
TEST(Character, AscensionSteps) {
  EXPECT_EQ(ascension_steps(40, false), 0);
  EXPECT_EQ(ascension_steps(40, true), 1);
  EXPECT_EQ(ascension_steps(50, true), 2);
  EXPECT_EQ(ascension_steps(70, false), 2);
  EXPECT_EQ(ascension_steps(80, false), 3);
  EXPECT_EQ(ascension_steps(80, true), 4);
}

TEST(Character, RazorPhysicalBonusAfterOneAscension) {
  const CharacterCommon razor = create_character(CharacterName::Razor, 40, true, 0, 0, 0, 0);
  const auto stat = ascension_stat(razor);
  // Stops the test before an empty optional is dereferenced below.
  ASSERT_TRUE(stat.has_value());
  EXPECT_EQ(stat->first, StatName::PhysicalBonus);
  EXPECT_EQ(stat->second, 0.075);
}

TEST(HuTao, SecondPassiveNeedsLevelSixtyAscended) {
  const ConfigValue low_hp = config("HuTao", {{"le_50", 1}});
  // Level and le_50 stay the same in both runs, so ascension alone separates 0 from 0.33.
  for (const auto& [ascend, expected] : {std::pair{false, 0.0}, std::pair{true, 0.33}}) {
    SimpleGraph g;
    build_attribute(g, hu_tao_setup(60, ascend, low_hp), std::span<const Artifact>());
    EXPECT_DOUBLE_EQ(g.get_value(A::BonusPyro), expected) << ascend;
  }
  SimpleGraph other_variant;
  build_attribute(other_variant, hu_tao_setup(90, false, config("Amber", {{"le_50", 1}})), std::span<const Artifact>());
  EXPECT_EQ(other_variant.get_value(A::BonusPyro), 0) << "another member's options read as false";
}

// The flower's flat HP is the only artifact stat, which lets a caller set HP directly, and le_50
// is left unset.
CalculatorConfigInterface charged_attack_request(bool after_e, double extra_hp) {
  CalculatorConfigInterface r;
  r.character.name = CharacterName::HuTao;
  r.character.level = 90;
  r.character.skill1 = r.character.skill2 = r.character.skill3 = 9;
  r.weapon.name = WeaponName::StaffOfHoma;
  r.weapon.level = 90;
  r.weapon.refine = 1;
  r.artifacts.push_back(testing::artifact(ArtifactSetName::Empty, ArtifactSlotName::Flower, {StatName::HPFixed, extra_hp}));
  r.skill.index = 7;
  r.skill.config = config("HuTao", {{"after_e", after_e ? 1.0 : 0.0}});
  return r;
}

TEST(HuTao, ChargedAttackInHerSkillStateByHand) {
  const DamageAnalysis a = get_damage_analysis(charged_attack_request(true, 4780), std::nullopt);
  // HP: 15552 base, Homa R1 +20% of base, 4780 flat. ATK: 106 + 608, Homa 0.8% of HP.
  const double hp = 15552 * 1.2 + 4780;
  // With HP at 23442.4 this is 714 + 187.5392 = 901.5392.
  const double atk = 106 + 608 + hp * 0.008;
  // The HP share is about 1467.5, below the cap of 2856, so this case exercises the uncapped
  // branch.
  const double extra = std::min(hp * 0.0626, 4 * 714.0);
  const double crit_dmg = 0.5 + 0.384 + 0.662;
  const double base = (atk + extra) * 2.4257;
  EXPECT_EQ(a.element, Element::Pyro);
  EXPECT_NEAR(a.normal.non_critical, base * 0.5 * 0.9, 1e-6);
  EXPECT_NEAR(a.normal.critical, base * (1 + crit_dmg) * 0.45, 1e-6);
  EXPECT_NEAR(a.map(Factor::atk).sum(), atk + extra, 1e-9);
  EXPECT_DOUBLE_EQ(a.map(Factor::atk_ratio).sum(), 2.4257);
  ASSERT_TRUE(a.vaporize.has_value());
  EXPECT_FALSE(a.spread.has_value());
}

TEST(HuTao, SkillStateAtkNeverExceedsFourTimesBaseAtk) {
  const DamageAnalysis a = get_damage_analysis(charged_attack_request(true, 1e6), std::nullopt);
  // Stays 0 if no entry carries the label, so renaming the label fails the test too.
  double extra = 0;
  for (const auto& [label, v] : a.map(Factor::atk).entries())
    if (label == "胡桃：彼岸蝶舞") extra = v;
  // HP above a million would give over 63000, so the cap decides: 4 * 714 = 2856, on base ATK
  // without the weapon's HP-based part.
  EXPECT_DOUBLE_EQ(extra, 4 * (106 + 608.0));
}

TEST(HuTao, WithoutHerSkillHerChargedAttackIsPhysical) {
  const DamageAnalysis a = get_damage_analysis(charged_attack_request(false, 0), std::nullopt);
  EXPECT_EQ(a.element, Element::Physical);
  EXPECT_FALSE(a.melt.has_value());
}

TEST(HuTao, TalentLevelAboveFifteenFails) {
  CalculatorConfigInterface r = charged_attack_request(true, 0);
  // Talent levels are stored counting from zero, so 15 means the sixteenth.
  r.character.skill1 = 15;
  EXPECT_THROW(get_damage_analysis(r, std::nullopt), EngineError);
  // Back to a valid talent level, so that the next throw can only come from the skill index.
  r.character.skill1 = 9;
  r.skill.index = 14;
  EXPECT_THROW(get_damage_analysis(r, std::nullopt), EngineError);
}

TEST(Weapon, SubStatSteps) {
  struct Case {
    int family, level;
    double expected;
  };
  // Reads table points, which stand for levels 1, 20 and 40 at indices 0, 1 and 2; the literal
  // cases pin actual values.
  const auto v = [](int family, int i) { return kWeaponSubStatFamilies[family].values[i]; };
  const Case cases[] = {
      {13, 90, 0.55128},
      {13, 85, 0.5028 + (0.55128 - 0.5028) / 10 * 5},
      {13, 25, v(13, 1) + (v(13, 2) - v(13, 1)) / 20 * 5},
      {13, 24, v(13, 1)},
      {13, 5, v(13, 0) + (v(13, 1) - v(13, 0)) / 19 * 4},
      {13, 1, 0.12},
  };
  // The stat moves only every five levels: 24 still reads as 20, while 25 is a quarter of the way
  // from 20 to 40.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(weapon_sub_stat(c.family, c.level).second, c.expected) << c.level;
  EXPECT_THROW(weapon_sub_stat(13, 91), EngineError);
  EXPECT_THROW(weapon_sub_stat(13, 0), EngineError);
}

TEST(Weapon, BaseAtkCurve) {
  EXPECT_EQ(create_weapon(WeaponName::StaffOfHoma, 90, false, 1).base_atk, 608);
  EXPECT_EQ(create_weapon(WeaponName::StaffOfHoma, 80, false, 1).base_atk, 532);
  EXPECT_EQ(create_weapon(WeaponName::StaffOfHoma, 80, true, 1).base_atk, 563);
}

TEST(Weapon, StaffOfHomaAtRefineFive) {
  for (const double rate : {0.0, 1.0}) {
    SimpleGraph g;
    build_attribute(g, hu_tao_setup(90, false, {}, 5, config("StaffOfHoma", {{"be50_rate", rate}})),
                    std::span<const Artifact>());
    // 0.15 + 0.05 * 5: the game's 40% at refinement 5.
    EXPECT_DOUBLE_EQ(g.get_value(A::HPPercentage), 15552 * 0.4);
    // HPPercentage holds an amount of HP, not a ratio, and HP already includes it. The ATK share
    // is 1.6% of that total at rate 0 and 3.4% at rate 1.
    EXPECT_NEAR(g.get_value(A::ATKFixed), g.get_value(A::HP) * (0.016 + 0.018 * rate), 1e-9);
  }
}

}  // namespace
}  // namespace zelo
