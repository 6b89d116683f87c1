// The Lunar-Crystallize kits (Zibai, Linnea) and Illuga's support of them:
// their Lunar hits worked out by hand from the rules sheet's formula
//   [1.6 · talent% · DEF · (1 + 6·EM/(EM+2000) + B) · (1 + BASE) + F] · crit · (1 + ELEV) · RES
// against the default enemy (10% Geo RES, DEF ignored), the sheet's worked
// example through the real character, and the effects gated on the party's
// Moonsign level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/buff/buff.h"
#include "core/damage/level_tables.h"
#include "core/damage/simple_builder.h"
#include "core/damage/transformative.h"
#include "fixtures.h"
#include "recording_builder.h"

namespace zelo {
namespace {

using A = AttributeName;
using C = CharacterName;

double mastery(double em) { return 6.0 * em / (em + 2000.0); }

CharacterCommon member(C name, int constellation, Moonsign moonsign = Moonsign::NascentGleam) {
  PartyState party;
  party.moonsign = moonsign;
  return create_character(name, 90, true, constellation, 9, 9, 9, party);
}

struct Scene {
  C name;
  int constellation;
  Moonsign moonsign;
  testing::Pairs effect, skill;
  testing::Stats stats;
  std::vector<BuffName> buffs = {};
  testing::Pairs buff_options = {};
};

// The entry `id` of a set-up: its graph with the character's effect and the
// buffs applied, filled and computed by the fast builder.
DamageOutput hit(const Scene& s, std::string_view id) {
  const CharacterCommon c = member(s.name, s.constellation, s.moonsign);
  SimpleGraph g = testing::stat_graph(s.stats);
  if (auto e = create_character_effect(c, testing::options_of(s.name, s.effect))) e->change_attribute(g);
  for (BuffName b : s.buffs)
    create_buff(b, testing::options(std::string(static_data(b).id), s.buff_options), c.party)->change_attribute(g);
  int index = -1;
  for (std::size_t i = 0; i < c.data->entries.size(); ++i)
    if (c.data->entries[i].id == id) index = static_cast<int>(i);
  EXPECT_GE(index, 0) << id;
  SimpleDamageBuilder b;
  const HitSpec hit_spec = fill_damage_entry(c, g, index, testing::options_of(s.name, s.skill), b);
  EXPECT_EQ(hit_spec.kind, HitKind::LunarCrystallize) << id;
  return b.compute(g, hit_spec, c.level, Enemy::default_enemy());
}

const testing::Stats kSheet = {.def = 3000, .em = 60, .crit = 0, .crit_damage = 0};
const testing::Pairs kZibaiAlone = {{"geo_count", 0}, {"hydro_count", 0}};

TEST(LunarCrystallizeHits, SheetExampleZibaiStrideSecondHit) {
  // lcr_direct_zibai_stride2: talent 10 (253.7424% DEF), DEF 3000, EM 60, her
  // own Base DMG (21% capped at 14%), Selenic Descent 60% DEF.
  const DamageOutput out = hit({C::Zibai, 0, Moonsign::NascentGleam, kZibaiAlone, {{"selenic_descent", 1}}, kSheet}, "E2");
  EXPECT_NEAR(out.normal.non_critical, 16300.13, 0.005);
  EXPECT_FALSE(out.melt || out.vaporize || out.spread || out.aggravate);
}

TEST(LunarCrystallizeHits, HandComputedValues) {
  struct Case {
    const char* what;
    Scene setup;
    const char* entry;
    double expectation;
  };
  const Case cases[] = {
      // Burst 2nd hit at talent 10 (319.9392% DEF), C2 in Phase Shift (B 30%), C6 with 30 points above 70
      // (elevated 48%), CRIT 5%/50%: 1.6·3.199392·3000·(1 + mastery(60) + 0.3)·1.14·1.025·1.48·0.9.
      {"Zibai C6 burst",
       {C::Zibai, 6, Moonsign::AscendantGleam, {{"phase_shift", 1}, {"c6_points", 30}}, {},
        {.def = 3000, .em = 60}},
       "Q2", 1.6 * 3.199392 * 3000 * (1 + mastery(60) + 0.3) * 1.14 * 1.025 * 1.48 * 0.9},
      // Million Ton Crush at talent 10 (720% DEF), DEF 2500, EM 100, C1: one Field Catalog stack on every
      // Lunar-Crystallize hit (75% DEF) and five spent by the Crush (5 × 150% DEF); non-critical.
      {"Linnea C1 Million Ton Crush",
       {C::Linnea, 1, Moonsign::NascentGleam, {{"field_catalog", 1}}, {{"crush_stacks", 5}},
        {.def = 2500, .em = 100, .crit = 0}},
       "E3", (1.6 * 7.2 * 2500 * (1 + mastery(100)) * 1.14 + 0.75 * 2500 + 5 * 1.5 * 2500) * 0.9},
      // Heavy Overdrive Hammer (180% DEF) at C6 with Ascendant Gleam: Field Catalog 112.5% DEF, CRIT DMG
      // +40% after Harmony (5%/90%), elevated 25%, Geo RES 10% − 30% (first passive, doubled).
      {"Linnea C6 Heavy Overdrive Hammer",
       {C::Linnea, 6, Moonsign::AscendantGleam, {{"field_catalog", 1}, {"harmony", 1}, {"lumi", 1}}, {},
        {.def = 2500, .em = 100}},
       "E2", (1.6 * 1.8 * 2500 * (1 + mastery(100)) * 1.14 + 1.125 * 2500) * (1 + 0.05 * 0.9) * 1.25 * 1.1},
      // The sheet's Stride with Illuga's Nightingale's Song (burst 10: 406.656% EM, second passive with
      // three Hydro or Geo members: 160% EM) from his mastery 800.
      {"Zibai Stride with Illuga's song",
       {C::Zibai, 0, Moonsign::NascentGleam, kZibaiAlone, {{"selenic_descent", 1}}, kSheet, {BuffName::IllugaQ},
        {{"em", 800}, {"q_level", 10}, {"talent2", 1}, {"hydro_geo_count", 3}}},
       "E2", (1.6 * 2.537424 * 3000 * (1 + mastery(60)) * 1.14 + 0.6 * 3000 + (4.06656 + 1.6) * 800) * 0.9},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_NEAR(hit(k.setup, k.entry).normal.expectation, k.expectation, 1e-6 * k.expectation);
  }
}

TEST(LunarCrystallizeHits, ZibaiStrideAndFourthHitExtras) {
  const auto stride = [](int constellation, Moonsign m, testing::Pairs skill) {
    return hit({C::Zibai, constellation, m, kZibaiAlone, skill, kSheet}, "E2").normal.non_critical;
  };
  const double core = 1.6 * 2.537424 * 3000 * 1.14;  // the scaling with its Base DMG, before the bonus
  const double plain = stride(2, Moonsign::NascentGleam, {});
  EXPECT_NEAR(plain, core * (1 + mastery(60)) * 0.9, 1e-6);
  // Selenic Descent adds 60% DEF, and at C2 with Ascendant Gleam 550% more; not at Nascent Gleam.
  EXPECT_NEAR(stride(2, Moonsign::NascentGleam, {{"selenic_descent", 1}}) - plain, 0.6 * 3000 * 0.9, 1e-6);
  EXPECT_NEAR(stride(2, Moonsign::AscendantGleam, {{"selenic_descent", 1}}) - plain, 6.1 * 3000 * 0.9, 1e-6);
  EXPECT_NEAR(stride(1, Moonsign::AscendantGleam, {{"selenic_descent", 1}}) - plain, 0.6 * 3000 * 0.9, 1e-6)
      << "the 550% needs the second constellation";
  // The first Stride of a Phase Shift at C1: +220% Lunar-Crystallize DMG, a bonus beside the mastery term.
  EXPECT_NEAR(stride(1, Moonsign::NascentGleam, {{"first_stride", 1}}), core * (1 + mastery(60) + 2.2) * 0.9, 1e-6);
  EXPECT_NEAR(stride(0, Moonsign::NascentGleam, {{"first_stride", 1}}), plain, 1e-6);

  // Scattermoon Splendor (C4): the fourth attack's additional hit at 250% of its scaling.
  const CharacterCommon c4 = member(C::Zibai, 4);
  SimpleGraph g = testing::stat_graph();
  testing::RecordingBuilder b;
  fill_damage_entry(c4, g, 19, testing::options_of(C::Zibai, {{"scattermoon", 1}}), b);
  EXPECT_NEAR(b.sum(Factor::def_ratio), 2.5 * 0.530208, 1e-12);
  testing::RecordingBuilder b3;
  fill_damage_entry(member(C::Zibai, 3), g, 19, testing::options_of(C::Zibai, {{"scattermoon", 1}}), b3);
  EXPECT_NEAR(b3.sum(Factor::def_ratio), 0.530208, 1e-12);
}

TEST(LunarCrystallizeHits, ZibaiOwnReactionContribution) {
  // Her Moonsign Benediction (14% at DEF 3000) and C2's 30% raise her own Lunar-Crystallize reaction.
  const CharacterCommon c = member(C::Zibai, 2);
  SimpleGraph g = testing::stat_graph({.def = 3000, .em = 60, .crit = 0, .crit_damage = 0});
  create_character_effect(c, testing::options_of(C::Zibai, {{"phase_shift", 1}, {"geo_count", 0}}))
      ->change_attribute(g);
  const TransformativeDamage t = transformative_damage(c.level, g, Enemy::default_enemy(), c.party);
  EXPECT_NEAR(t.lunar_crystallize.non_critical,
              1.6 * reaction_level_multiplier(90) * (1 + mastery(60) + 0.3) * 1.14 * 0.9, 1e-6);
}

TEST(LunarCrystallizeBuffs, MoonsignGatedPartyBuffs) {
  struct Case {
    const char* what;
    BuffName buff;
    testing::Pairs options;
    Moonsign moonsign;
    A attribute;
    double expected;
  };
  const Case cases[] = {
      {"Linnea talent 1 at Nascent Gleam", BuffName::LinneaTalent1, {}, Moonsign::NascentGleam, A::ResMinusGeo, 0.15},
      {"Linnea talent 1 at Ascendant Gleam", BuffName::LinneaTalent1, {}, Moonsign::AscendantGleam, A::ResMinusGeo, 0.3},
      {"Linnea C6 needs Ascendant Gleam", BuffName::LinneaC6, {}, Moonsign::NascentGleam, A::LunarCrystallizeElevate, 0},
      {"Linnea C6 at Ascendant Gleam", BuffName::LinneaC6, {}, Moonsign::AscendantGleam, A::LunarCrystallizeElevate, 0.25},
      {"Illuga oath crit", BuffName::IllugaTalent1, {}, Moonsign::NascentGleam, A::CriticalGeo, 0.05},
      {"Illuga oath crit damage", BuffName::IllugaTalent1, {}, Moonsign::NascentGleam, A::CriticalDamageGeo, 0.1},
      {"Illuga oath mastery needs Ascendant Gleam", BuffName::IllugaTalent1, {}, Moonsign::NascentGleam,
       A::ElementalMastery, 300},
      {"Illuga oath mastery", BuffName::IllugaTalent1, {}, Moonsign::AscendantGleam, A::ElementalMastery, 350},
      {"Illuga oath at C6: crit", BuffName::IllugaTalent1, {{"c6", 1}}, Moonsign::NascentGleam, A::CriticalGeo, 0.1},
      {"Illuga oath at C6: crit damage", BuffName::IllugaTalent1, {{"c6", 1}}, Moonsign::NascentGleam,
       A::CriticalDamageGeo, 0.3},
      {"Illuga oath at C6: mastery", BuffName::IllugaTalent1, {{"c6", 1}}, Moonsign::AscendantGleam,
       A::ElementalMastery, 380},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PartyState party;
    party.moonsign = k.moonsign;
    SimpleGraph g = testing::stat_graph();
    create_buff(k.buff, testing::options(std::string(static_data(k.buff).id), k.options), party)->change_attribute(g);
    EXPECT_NEAR(g.get_value(k.attribute), k.expected, 1e-9);
  }
}

TEST(LunarCrystallizeEffects, MoonsignGatedOwnEffects) {
  const auto value = [](C name, int constellation, Moonsign m, testing::Pairs o, A a) {
    SimpleGraph g = testing::stat_graph();
    if (auto e = create_character_effect(member(name, constellation, m), testing::options_of(name, o)))
      e->change_attribute(g);
    return g.get_value(a);
  };
  EXPECT_NEAR(value(C::Linnea, 0, Moonsign::NascentGleam, {{"lumi", 1}}, A::ResMinusGeo), 0.15, 1e-12);
  EXPECT_NEAR(value(C::Linnea, 0, Moonsign::AscendantGleam, {{"lumi", 1}}, A::ResMinusGeo), 0.3, 1e-12);
  EXPECT_EQ(value(C::Linnea, 6, Moonsign::NascentGleam, {}, A::LunarCrystallizeElevate), 0.0);
  EXPECT_NEAR(value(C::Linnea, 6, Moonsign::AscendantGleam, {}, A::LunarCrystallizeElevate), 0.25, 1e-12);
  // Zibai's C2 bonus does not depend on the Moonsign level (it applies with her alone).
  EXPECT_NEAR(value(C::Zibai, 2, Moonsign::None, {{"phase_shift", 1}}, A::LunarCrystallizeBonus), 0.3, 1e-12);
}

}  // namespace
}  // namespace zelo
