// Aino: her second passive's flat burst addition, her own first and sixth
// constellations, and her party buffs at each Moonsign level. The graph holds
// ATK 1000 and mastery 400.
#include <gtest/gtest.h>

#include <string>

#include "core/buff/buff.h"
#include "core/character/character.h"
#include "core/damage/simple_builder.h"
#include "engine/characters/pyro_hydro/fixtures.h"

namespace zelo::pyro_hydro_test {
namespace {

using A = AttributeName;

// Checks Aino's numbers on the three ways they reach a calculation: damage entries filled into a
// builder, the effect she applies to her own graph, and buffs created for a party. Each test
// starts from a fresh graph, since effects and buffs add to it in place. The Moonsign level
// travels in the party state, which is given to the character for her own effect and to the buff
// factory for party buffs.
SimpleGraph graph() {
  SimpleGraph g;
  g.add_value(A::ATKBase, "test", 1000);
  g.add_value(A::ElementalMastery, "test", 400);
  return g;
}

// Constellation, Moonsign and level are the only things that vary; the talent arguments stay
// fixed. The party state has to be complete before creation, as it is handed over there.
CharacterCommon aino(int constellation, Moonsign moonsign = Moonsign::None, int level = 90) {
  PartyState party;
  party.moonsign = moonsign;
  return create_character(CharacterName::Aino, level, true, constellation, 9, 9, 9, party);
}

// Finds the index `fill_damage_entry` needs by the entry's id, so reordering the entries does not
// break the tests. An unknown id throws instead of quietly testing another entry.
int entry(const char* id) {
  const auto& entries = static_data(CharacterName::Aino).entries;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].id == id) return static_cast<int>(i);
  throw std::runtime_error(std::string("no entry ") + id);
}

TEST(AinoEntries, SecondPassiveAddsHalfHerMasteryToBurstHitsOnly) {
  struct Case {
    const char* id;
    // Level 50 is the counterexample: the same burst entry must receive nothing from the passive
    // there.
    int level;
    double expected;
  };
  // Half of 400 mastery on every burst hit, the second constellation's ball
  // included; nothing on the skill or before the second ascension passive.
  for (const Case& k : {Case{"Q1", 90, 200}, Case{"Q_C2", 90, 200}, Case{"E2", 90, 0}, Case{"Q1", 50, 0}}) {
    SimpleGraph g = graph();
    RecordingBuilder b;
    // The second constellation is used for every case because one of them is its ball.
    const HitSpec hit = fill_damage_entry(aino(2, Moonsign::None, k.level), g, entry(k.id), {}, b);
    // Looks up one contribution by its label, so the text must match the engine's string exactly.
    // The value is the flat addition alone, 0.5 x 400 = 200, not the hit's damage.
    EXPECT_NEAR(b.get(Factor::extra_damage, "天赋2：结构化功率提升"), k.expected, 1e-9) << k.id << " " << k.level;
    EXPECT_EQ(hit.kind, HitKind::Damage);
  }
}

TEST(AinoEntries, SecondConstellationBallByHand) {
  // 25% of ATK 1000 and 100% of mastery 400, plus the passive's 200: 850 base,
  // 5% / 50% crit, level 90 against 90 (DEF 0.5), Hydro RES 10%.
  SimpleGraph g = graph();
  // The shared graph has no crit stats, so they are added here; it has no damage bonus either,
  // which is why the expected product lacks that factor.
  g.add_value(A::CriticalBase, "test", 0.05);
  g.add_value(A::CriticalDamageBase, "test", 0.5);
  SimpleDamageBuilder b;
  const HitSpec hit = fill_damage_entry(aino(2), g, entry("Q_C2"), {}, b);
  const DamageOutput out = b.compute(g, hit, 90, Enemy::default_enemy());
  EXPECT_EQ(hit.element, Element::Hydro);
  EXPECT_EQ(hit.skill, SkillType::ElementalBurst);
  // 850 x 1.025 = 871.25, and DEF and RES reduce it to 392.0625.
  EXPECT_NEAR(out.normal.expectation, 850 * 1.025 * 0.5 * 0.9, 1e-6);
}

struct EffectCase {
  const char* what;
  int constellation;
  Moonsign moonsign;
  ConfigValue options;
  A attribute;
  // The attribute's final value, not the increase: the first constellation's 80 on top of the
  // graph's 400 is written as 480.
  double expected;
};

class AinoEffects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(AinoEffects, AddTheTextsNumbers) {
  const EffectCase& k = GetParam();
  SimpleGraph g = graph();
  // The factory may return null when there is nothing to apply. The check below still runs, so
  // such a case must expect the untouched graph.
  if (auto e = create_character_effect(aino(k.constellation, k.moonsign), k.options)) e->change_attribute(g);
  EXPECT_NEAR(g.get_value(k.attribute), k.expected, 1e-9);
}

// Both conditions are covered: the constellation must be owned and its option switched on. With C0
// the option alone leaves mastery at 400, and with C6 the switched-off option leaves the bonus at
// 0 even at Ascendant Gleam.
const EffectCase kEffects[] = {
    {"C1: 80 mastery", 1, Moonsign::None, config("Aino", {{"c1", 1}}), A::ElementalMastery, 480},
    {"C1 switched off", 1, Moonsign::None, config("Aino", {{"c1", 0}}), A::ElementalMastery, 400},
    {"C0 has no C1", 0, Moonsign::None, config("Aino", {{"c1", 1}}), A::ElementalMastery, 400},
    {"C6 on her: Bloom +15%", 6, Moonsign::NascentGleam, config("Aino", {{"c6", 1}}), A::EnhanceBloom, 0.15},
    {"C6 on her at Ascendant: Lunar-Charged +35%", 6, Moonsign::AscendantGleam, config("Aino", {{"c6", 1}}),
     A::LunarChargedBonus, 0.35},
    {"C6 switched off", 6, Moonsign::AscendantGleam, config("Aino", {{"c6", 0}}), A::LunarBloomBonus, 0},
};
INSTANTIATE_TEST_SUITE_P(Aino, AinoEffects, ::testing::ValuesIn(kEffects));

TEST(AinoBuffs, SixthConstellationByMoonsign) {
  for (const auto& [moonsign, v] : {std::pair{Moonsign::None, 0.15}, std::pair{Moonsign::NascentGleam, 0.15},
                                    std::pair{Moonsign::AscendantGleam, 0.35}}) {
    PartyState party;
    party.moonsign = moonsign;
    SimpleGraph g = graph();
    // The Moonsign comes from the party state and not from an option. Without one the buff still
    // gives 0.15; only Ascendant Gleam raises it, to 0.35.
    create_buff(BuffName::AinoC6, {}, party)->change_attribute(g);
    for (A a : {A::EnhanceElectroCharged, A::EnhanceBloom, A::LunarChargedBonus, A::LunarBloomBonus,
                A::LunarCrystallizeBonus})
      EXPECT_NEAR(g.get_value(a), v, 1e-12) << static_cast<int>(a);
    // Not the other reactions.
    EXPECT_EQ(g.get_value(A::EnhanceHyperbloom), 0.0);
    // The general Lunar attribute must stay untouched, since the bonus is given to the three Lunar
    // reactions one by one.
    EXPECT_EQ(g.get_value(A::LunarBonus), 0.0);
  }
}

TEST(AinoBuffs, FirstConstellationGivesTheActiveMemberMastery) {
  SimpleGraph g = graph();
  create_buff(BuffName::AinoC1, {})->change_attribute(g);
  // The buff needs no option here, unlike the character's own effect, and adds the same 80 to the
  // 400.
  EXPECT_NEAR(g.get_value(A::ElementalMastery), 480, 1e-9);
}

}  // namespace
}  // namespace zelo::pyro_hydro_test
