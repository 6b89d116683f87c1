// The Lunar-Bloom members: their Lunar hits worked out by hand from the Lunar
// formula (k·S·(1 + 6·EM/(EM+2000) + B)·(1 + BASE) + F, then crit, elevation
// and 10% resistance), the rules sheet's worked example with the real
// character, and their effects and party buffs at each Moonsign level. The
// graph holds ATK 1000, HP 20000, DEF 1000, mastery 300 and crit 5% / 50%
// unless a case says otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/buff/buff.h"
#include "core/damage/simple_builder.h"
#include "core/damage/transformative.h"
#include "fixtures.h"
#include "recording_builder.h"

namespace zelo {
namespace {

using A = AttributeName;
using C = CharacterName;
using B = BuffName;
using Pairs = std::vector<std::pair<const char*, double>>;

int index_of(C name, std::string_view id) {
  const auto& entries = static_data(name).entries;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].id == id) return static_cast<int>(i);
  ADD_FAILURE() << "no entry " << id;
  return 0;
}

ConfigValue own(C name, const Pairs& values) {
  ConfigValue c = testing::options(std::string(static_data(name).id), {});
  for (const auto& [k, v] : values) c.values.set(k, {v});
  return c;
}

// A character at level 90 with talents at 10, in a party at `moonsign`.
CharacterCommon member(C name, int constellation, Moonsign moonsign) {
  PartyState party;
  party.moonsign = moonsign;
  return create_character(name, 90, true, constellation, 9, 9, 9, party);
}

// The character's effect applied to a graph of chosen stats.
SimpleGraph with_effect(const CharacterCommon& c, const Pairs& options, const testing::Stats& stats = {}) {
  SimpleGraph g = testing::stat_graph(stats);
  if (auto e = create_character_effect(c, own(c.name, options))) e->change_attribute(g);
  return g;
}

DamageResult entry(const CharacterCommon& c, SimpleGraph& g, std::string_view id, const Pairs& skill = {}) {
  SimpleDamageBuilder b;
  const HitSpec hit_spec = fill_damage_entry(c, g, index_of(c.name, id), own(c.name, skill), b);
  return b.compute(g, hit_spec, c.level, Enemy::default_enemy()).normal;
}

const Pairs kLaumaQuiet = {{"talent1", 1}, {"skill_res_minus", 0}, {"pale_hymn", 1}, {"c2", 1}, {"c6", 1}};

TEST(LunarBloomHits, LaumaSixthConstellationNormalAttackIsTheSheetExample) {
  // lb_direct_lauma_c6_na: 150% of EM 1000, Base DMG 14% (her own 17.5%, capped),
  // Pale Hymn 400.032% of EM at burst level 10, elevated 25% at Ascendant Gleam,
  // CRIT 60% / 120% with her first passive's +10% / +20%. The second
  // constellation's further Pale Hymn and +40% are switched off, as the sheet leaves them out.
  const CharacterCommon c = member(C::Lauma, 6, Moonsign::AscendantGleam);
  SimpleGraph g = with_effect(c, {{"talent1", 1}, {"pale_hymn", 1}, {"c2", 0}, {"c6", 1}},
                              {.em = 1000, .crit = 0.5, .crit_damage = 1.0});
  const DamageResult hit = entry(c, g, "Normal_C6");
  EXPECT_NEAR(hit.expectation, 17667.17, 0.005);
  // The same without crit: 9130.32 · 1.25 · 0.9.
  EXPECT_NEAR(hit.non_critical, 10271.61, 0.005);
}

TEST(LunarBloomHits, LaumaHeldSkillSpendsItsVerdantDew) {
  // Hold 2nd hit at skill 10: 273.6% of EM per Verdant Dew, EM 800: S = 3 · 2.736 · 800,
  // mastery term 6·800/2800, Base DMG 14%, Pale Hymn 4.00032 · 800, crit 5% / 50%.
  {
    const CharacterCommon c = member(C::Lauma, 0, Moonsign::NascentGleam);
    SimpleGraph g = with_effect(c, kLaumaQuiet, {.em = 800});
    EXPECT_NEAR(entry(c, g, "E3", {{"verdant_dew", 3}}).expectation, 21695.88, 0.005);
    // One Verdant Dew is a third of the scaling, not of the flat addition.
    const double one = entry(c, g, "E3", {{"verdant_dew", 1}}).non_critical / 0.9;
    EXPECT_NEAR(one, 2.736 * 800 * (1 + 6.0 * 800 / 2800) * 1.14 + 4.00032 * 800, 1e-6);
  }
  // C2 at Ascendant Gleam: +40% Lunar-Bloom DMG, Pale Hymn +400% of EM, and her
  // first passive's Lunar-Bloom CRIT: rate 15%, damage 70%.
  {
    const CharacterCommon c = member(C::Lauma, 2, Moonsign::AscendantGleam);
    SimpleGraph g = with_effect(c, kLaumaQuiet, {.em = 800});
    EXPECT_NEAR(entry(c, g, "E3", {{"verdant_dew", 3}}).expectation, 29549.43, 0.005);
  }
}

TEST(LunarBloomHits, LaumaSecondPassiveRaisesOnlyHerOrdinarySkillHits) {
  const CharacterCommon c = member(C::Lauma, 0, Moonsign::NascentGleam);
  SimpleGraph g = testing::stat_graph();
  // 0.04% per point of mastery 300: 12% on the press, none on the Lunar-Bloom hit.
  for (const auto& [id, bonus] : {std::pair{"E1", 0.12}, std::pair{"E4", 0.12}, std::pair{"E3", 0.0}}) {
    testing::RecordingBuilder b;
    fill_damage_entry(c, g, index_of(C::Lauma, id), ConfigValue{}, b);
    EXPECT_NEAR(b.sum(Factor::bonus), bonus, 1e-12) << id;
  }
}

TEST(LunarBloomHits, NahidaSecondConstellationAndLaumaStackTheirReactionCrit) {
  // Bloom at EM 800 with Lauma's first passive and Nahida's C2: crit rate 35% at
  // 100% (the rules sheet's trans_bloom_crit_lauma_nahida), Pale Hymn off.
  const CharacterCommon c = member(C::Nahida, 2, Moonsign::NascentGleam);
  SimpleGraph g = with_effect(c, {}, {.em = 800});
  create_buff(B::LaumaTalent1, ConfigValue{}, c.party)->change_attribute(g);
  EXPECT_NEAR(transformative_damage(90, g, Enemy::default_enemy(), c.party).bloom, 19588.33, 0.005);
}

TEST(LunarBloomHits, LaumaPaleHymnAndNascentCritReachHerHyperbloom) {
  // EM 800 at level 90: (1 + 16·800/2800) · 3 · 1446.8535 + 4.99968 · 800, RES 0.9, crit 15% at 100%.
  const CharacterCommon c = member(C::Lauma, 0, Moonsign::NascentGleam);
  SimpleGraph g = with_effect(c, kLaumaQuiet, {.em = 800});
  EXPECT_NEAR(transformative_damage(90, g, Enemy::default_enemy(), c.party).hyperbloom, 29169.27, 0.01);
}

TEST(LunarBloomHits, NeferShadeHitAtTalentTen) {
  // Shade 3rd hit: 230.4% of EM 1000, mastery term 2, Base DMG 14% (17.5% capped), crit 5% / 50%.
  const CharacterCommon c = member(C::Nefer, 0, Moonsign::NascentGleam);
  SimpleGraph g = with_effect(c, {}, {.em = 1000});
  EXPECT_NEAR(entry(c, g, "EShade3").expectation, 7269.00, 0.005);
}

TEST(LunarBloomHits, NeferSixthConstellationFinaleWithFullVeil) {
  // C6 at Ascendant Gleam, five Veil stacks: 120% of EM plus C1's 60%, both at 140%
  // (C2); mastery 1000 + 200 (the Veil's limit) = 1200, mastery term 6·1200/3200,
  // Base DMG 14%, crit 5% / 50%, elevated 15%, Dendro RES 10% − 20% (C4): 1.05.
  const CharacterCommon c = member(C::Nefer, 6, Moonsign::AscendantGleam);
  SimpleGraph g = with_effect(c, {{"veil_mastery", 1}, {"c4", 1}}, {.em = 1000});
  EXPECT_NEAR(entry(c, g, "EPhantasmEnd_C6", {{"veil_stack", 5}}).expectation, 13866.95, 0.005);
}

TEST(LunarBloomHits, NeferVeilNeedsAscendantGleamAndItsLimit) {
  struct Case {
    const char* what;
    int constellation;
    Moonsign moonsign;
    int veil;
    const char* id;
    Factor factor;
    const char* label;
    double expected;
  };
  const Case cases[] = {
      // Burst level 10: 40% per stack consumed.
      {"three stacks raise the burst", 0, Moonsign::AscendantGleam, 3, "Q1", Factor::bonus, "奈芙尔：伪秘之帷", 1.2},
      {"a fourth stack needs C2", 1, Moonsign::AscendantGleam, 5, "Q2", Factor::bonus, "奈芙尔：伪秘之帷", 1.2},
      {"no Veil below Ascendant Gleam", 6, Moonsign::NascentGleam, 5, "Q1", Factor::bonus, "奈芙尔：伪秘之帷", 0},
      // Skill level 10: 230.4% of EM; C2 at 5 stacks adds 40% of it.
      {"C2 at the limit", 2, Moonsign::AscendantGleam, 5, "EShade3", Factor::em_ratio, "二命：明察为筹算之先",
       0.4 * 2.304},
      {"C2 below the limit", 2, Moonsign::AscendantGleam, 4, "EShade3", Factor::em_ratio, "二命：明察为筹算之先", 0},
      {"C2 on her own hit", 2, Moonsign::AscendantGleam, 5, "EPhantasm1", Factor::atk_ratio, "二命：明察为筹算之先",
       0.4 * 0.4435},
      {"C1 on a shade hit", 1, Moonsign::NascentGleam, 0, "EShade1", Factor::em_ratio, "一命：谋篇乃成败之始", 0.6},
      {"C1 leaves her own hits", 1, Moonsign::NascentGleam, 0, "EPhantasm2", Factor::em_ratio, "一命：谋篇乃成败之始",
       0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const CharacterCommon c = member(C::Nefer, k.constellation, k.moonsign);
    SimpleGraph g = testing::stat_graph();
    testing::RecordingBuilder b;
    fill_damage_entry(c, g, index_of(C::Nefer, k.id), own(C::Nefer, {{"veil_stack", double(k.veil)}}), b);
    EXPECT_NEAR(b.sum(k.factor, k.label), k.expected, 1e-9);
  }
}

struct EffectCase {
  const char* what;
  C name;
  int constellation;
  Moonsign moonsign;
  Pairs options;
  A attribute;
  double expected;
  testing::Stats stats = {};
};

const EffectCase kEffects[] = {
    // Moonsign Benediction: 0.0175% per point of mastery, at most 14%.
    {"Lauma benediction at 300 EM", C::Lauma, 0, Moonsign::NascentGleam, {}, A::LunarBloomBase, 0.0525},
    {"Lauma benediction capped", C::Lauma, 0, Moonsign::NascentGleam, {}, A::LunarBloomBase, 0.14, {.em = 1200}},
    {"Lauma A1 Nascent: Bloom crit", C::Lauma, 0, Moonsign::NascentGleam, {{"talent1", 1}}, A::BloomCritical, 0.15},
    {"Lauma A1 Nascent: Burgeon crit", C::Lauma, 0, Moonsign::NascentGleam, {{"talent1", 1}}, A::BurgeonCritical, 0.15},
    {"Lauma A1 Nascent: no Lunar-Bloom crit", C::Lauma, 0, Moonsign::NascentGleam, {{"talent1", 1}},
     A::LunarBloomCritical, 0},
    {"Lauma A1 Ascendant: Lunar-Bloom crit rate", C::Lauma, 0, Moonsign::AscendantGleam, {{"talent1", 1}},
     A::LunarBloomCritical, 0.1},
    {"Lauma A1 Ascendant: Lunar-Bloom crit damage", C::Lauma, 0, Moonsign::AscendantGleam, {{"talent1", 1}},
     A::LunarBloomCriticalDamage, 0.2},
    {"Lauma A1 Ascendant: the levels do not stack", C::Lauma, 0, Moonsign::AscendantGleam, {{"talent1", 1}},
     A::HyperbloomCritical, 0},
    {"Lauma A1 without Moonsign", C::Lauma, 0, Moonsign::None, {{"talent1", 1}}, A::BloomCritical, 0},
    {"Lauma A1 switched off", C::Lauma, 0, Moonsign::NascentGleam, {}, A::BloomCritical, 0},
    // Skill level 10: 25% Dendro and Hydro RES.
    {"Lauma skill Dendro RES", C::Lauma, 0, Moonsign::None, {{"skill_res_minus", 1}}, A::ResMinusDendro, 0.25},
    {"Lauma skill Hydro RES", C::Lauma, 0, Moonsign::None, {{"skill_res_minus", 1}}, A::ResMinusHydro, 0.25},
    // Burst level 10 at EM 300: 499.968% and 400.032% of EM; C2 adds 500% and 400%.
    {"Lauma Pale Hymn Bloom", C::Lauma, 0, Moonsign::None, {{"pale_hymn", 1}}, A::ExtraDmgBloom, 1499.904},
    {"Lauma Pale Hymn Lunar-Bloom", C::Lauma, 0, Moonsign::None, {{"pale_hymn", 1}}, A::LunarBloomExtra, 1200.096},
    {"Lauma C2 Pale Hymn Hyperbloom", C::Lauma, 2, Moonsign::None, {{"pale_hymn", 1}, {"c2", 1}},
     A::ExtraDmgHyperbloom, 2999.904},
    {"Lauma C2 Pale Hymn Lunar-Bloom", C::Lauma, 2, Moonsign::None, {{"pale_hymn", 1}, {"c2", 1}},
     A::LunarBloomExtra, 2400.096},
    {"Lauma C1 has no C2 Pale Hymn", C::Lauma, 1, Moonsign::None, {{"pale_hymn", 1}, {"c2", 1}},
     A::LunarBloomExtra, 1200.096},
    {"Lauma C2 Ascendant bonus", C::Lauma, 2, Moonsign::AscendantGleam, {{"c2", 1}}, A::LunarBloomBonus, 0.4},
    {"Lauma C2 Nascent: no bonus", C::Lauma, 2, Moonsign::NascentGleam, {{"c2", 1}}, A::LunarBloomBonus, 0},
    {"Lauma C6 Ascendant elevation", C::Lauma, 6, Moonsign::AscendantGleam, {{"c6", 1}}, A::LunarBloomElevate, 0.25},
    {"Lauma C6 Nascent: no elevation", C::Lauma, 6, Moonsign::NascentGleam, {{"c6", 1}}, A::LunarBloomElevate, 0},
    {"Lauma C5 Ascendant: no elevation", C::Lauma, 5, Moonsign::AscendantGleam, {{"c6", 1}}, A::LunarBloomElevate, 0},
    {"Nefer benediction at 400 EM", C::Nefer, 0, Moonsign::NascentGleam, {}, A::LunarBloomBase, 0.07, {.em = 400}},
    {"Nefer Veil mastery", C::Nefer, 0, Moonsign::AscendantGleam, {{"veil_mastery", 1}}, A::ElementalMastery, 400},
    {"Nefer Veil mastery with C2", C::Nefer, 2, Moonsign::AscendantGleam, {{"veil_mastery", 1}}, A::ElementalMastery,
     500},
    {"Nefer Veil needs Ascendant", C::Nefer, 2, Moonsign::NascentGleam, {{"veil_mastery", 1}}, A::ElementalMastery, 300},
    {"Nefer C4 Dendro RES", C::Nefer, 4, Moonsign::None, {{"c4", 1}}, A::ResMinusDendro, 0.2},
    {"Nefer C6 Ascendant elevation", C::Nefer, 6, Moonsign::AscendantGleam, {}, A::LunarBloomElevate, 0.15},
    {"Nefer C6 Nascent: no elevation", C::Nefer, 6, Moonsign::NascentGleam, {}, A::LunarBloomElevate, 0},
    // Nahida C2: the reactions on the enemies she marks crit at 20%, Lunar-Bloom +10% / +20%.
    {"Nahida C2 Burning crit", C::Nahida, 2, Moonsign::None, {}, A::BurningCritical, 0.2},
    {"Nahida C2 Hyperbloom crit", C::Nahida, 2, Moonsign::None, {}, A::HyperbloomCritical, 0.2},
    {"Nahida C2 Lunar-Bloom crit rate", C::Nahida, 2, Moonsign::None, {}, A::LunarBloomCritical, 0.1},
    {"Nahida C2 Lunar-Bloom crit damage", C::Nahida, 2, Moonsign::None, {}, A::LunarBloomCriticalDamage, 0.2},
    {"Nahida C2 DEF after Quicken", C::Nahida, 2, Moonsign::None, {{"c2_quicken", 1}}, A::DEFMinus, 0.3},
    {"Nahida C2 DEF without Quicken", C::Nahida, 2, Moonsign::None, {}, A::DEFMinus, 0},
    {"Nahida C1 has no C2", C::Nahida, 1, Moonsign::None, {{"c2_quicken", 1}}, A::BloomCritical, 0},
    {"Nahida C4 keeps its mastery beside C2", C::Nahida, 4, Moonsign::None, {{"c4_e_count", 2}}, A::ElementalMastery,
     420},
};

TEST(LunarBloomEffects, EachEffectAddsItsNumbers) {
  for (const EffectCase& k : kEffects) {
    SCOPED_TRACE(k.what);
    SimpleGraph g = with_effect(member(k.name, k.constellation, k.moonsign), k.options, k.stats);
    EXPECT_NEAR(g.get_value(k.attribute), k.expected, 1e-9);
  }
}

struct BuffCase {
  const char* what;
  B buff;
  Moonsign moonsign;
  Pairs options;
  A attribute;
  double expected;
};

const BuffCase kBuffs[] = {
    {"Lauma benediction for the party", B::LaumaTalent3, Moonsign::NascentGleam, {{"em", 400}}, A::LunarBloomBase, 0.07},
    {"Lauma benediction capped", B::LaumaTalent3, Moonsign::NascentGleam, {{"em", 1000}}, A::LunarBloomBase, 0.14},
    {"Lauma A1 Nascent", B::LaumaTalent1, Moonsign::NascentGleam, {}, A::HyperbloomCritical, 0.15},
    {"Lauma A1 Nascent leaves Lunar-Bloom", B::LaumaTalent1, Moonsign::NascentGleam, {}, A::LunarBloomCriticalDamage, 0},
    {"Lauma A1 Ascendant", B::LaumaTalent1, Moonsign::AscendantGleam, {}, A::LunarBloomCriticalDamage, 0.2},
    {"Lauma A1 Ascendant leaves Bloom", B::LaumaTalent1, Moonsign::AscendantGleam, {}, A::BloomCritical, 0},
    {"Lauma A1 without Moonsign", B::LaumaTalent1, Moonsign::None, {}, A::BurgeonCritical, 0},
    // Skill level 13: 34%.
    {"Lauma skill RES", B::LaumaE, Moonsign::None, {{"skill2", 13}}, A::ResMinusHydro, 0.34},
    // Burst level 13 at EM 1000: 590.24% and 472.26% of EM.
    {"Lauma Pale Hymn Burgeon", B::LaumaQ, Moonsign::None, {{"em", 1000}, {"q_level", 13}}, A::ExtraDmgBurgeon, 5902.4},
    {"Lauma Pale Hymn Lunar-Bloom", B::LaumaQ, Moonsign::None, {{"em", 1000}, {"q_level", 13}}, A::LunarBloomExtra,
     4722.6},
    {"Lauma C2 Pale Hymn Bloom", B::LaumaC2, Moonsign::None, {{"em", 1000}}, A::ExtraDmgBloom, 5000},
    {"Lauma C2 Pale Hymn Lunar-Bloom", B::LaumaC2, Moonsign::None, {{"em", 1000}}, A::LunarBloomExtra, 4000},
    {"Lauma C2 Ascendant bonus", B::LaumaC2, Moonsign::AscendantGleam, {{"em", 1000}}, A::LunarBloomBonus, 0.4},
    {"Lauma C2 Nascent: no bonus", B::LaumaC2, Moonsign::NascentGleam, {{"em", 1000}}, A::LunarBloomBonus, 0},
    {"Lauma C6 Ascendant", B::LaumaC6, Moonsign::AscendantGleam, {}, A::LunarBloomElevate, 0.25},
    {"Lauma C6 Nascent", B::LaumaC6, Moonsign::NascentGleam, {}, A::LunarBloomElevate, 0},
    {"Nefer benediction for the party", B::NeferTalent3, Moonsign::NascentGleam, {{"em", 600}}, A::LunarBloomBase,
     0.105},
    {"Nefer C4", B::NeferC4, Moonsign::None, {}, A::ResMinusDendro, 0.2},
    {"Nahida C2 for the party: Bloom crit", B::NahidaC2, Moonsign::None, {}, A::BloomCritical, 0.2},
    {"Nahida C2 for the party: Lunar-Bloom crit", B::NahidaC2, Moonsign::None, {}, A::LunarBloomCriticalDamage, 0.2},
    {"Nahida C2 for the party: DEF after Quicken", B::NahidaC2, Moonsign::None, {{"quicken", 1}}, A::DEFMinus, 0.3},
    // Baizhu's second passive: 0.7% Lunar-Bloom DMG per 1,000 Max HP up to 50,000.
    {"Baizhu talent 2 Lunar-Bloom", B::BaizhuTalent2, Moonsign::None, {{"hp", 40000}, {"rate", 1}}, A::LunarBloomBonus,
     0.28},
    {"Baizhu talent 2 Lunar-Bloom cap", B::BaizhuTalent2, Moonsign::None, {{"hp", 70000}, {"rate", 0.5}},
     A::LunarBloomBonus, 0.175},
};

TEST(LunarBloomBuffs, EachBuffAddsItsNumbersInItsParty) {
  for (const BuffCase& k : kBuffs) {
    SCOPED_TRACE(k.what);
    ConfigValue config = testing::options(std::string(static_data(k.buff).id), {});
    for (const auto& [key, v] : k.options) config.values.set(key, {v});
    PartyState party;
    party.moonsign = k.moonsign;
    SimpleGraph g = testing::stat_graph();
    create_buff(k.buff, config, party)->change_attribute(g);
    EXPECT_NEAR(g.get_value(k.attribute), k.expected, 1e-9);
  }
}

}  // namespace
}  // namespace zelo
