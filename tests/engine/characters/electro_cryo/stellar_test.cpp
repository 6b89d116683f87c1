// Sandrone's direct Stellar-Conduct hits worked out by hand from the game's
// formula, k·S·(1 + 6·EM/(EM + 2000) + B)·(1 + BASE) · C · (1 + ELEV) · RES
// with k = 1 and DEF ignored, against the default enemy (10% Cryo RES), on a
// graph holding only her ATK and crit: her mastery (8 per 100 ATK, at most
// 160) and Base Stellar-Conduct DMG (0.7% per 100 ATK, at most 14%) come from
// her own passives.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/attribute/simple_graph.h"
#include "core/characters/cryo/sandrone_tables.h"
#include "core/damage/simple_builder.h"
#include "engine/characters/electro_cryo/fixture.h"

namespace zelo {
namespace {

using A = AttributeName;
using testing::options;

struct Stats {
  double atk, crit = 0, crit_damage = 0;
};

SimpleGraph sandrone_graph(const CharacterCommon& c, const Stats& s) {
  SimpleGraph g;
  g.add_edge1(A::ATKBase, A::ATK, [](double x) { return x; }, "total");
  g.add_value(A::ATKBase, "test", s.atk);
  g.add_value(A::CriticalBase, "test", s.crit);
  g.add_value(A::CriticalDamageBase, "test", s.crit_damage);
  if (auto effect = create_character_effect(c, ConfigValue{})) effect->change_attribute(g);
  return g;
}

DamageResult stellar_hit(int constellation, const Stats& s, int index, const ConfigValue& skill) {
  const CharacterCommon c = create_character(CharacterName::Sandrone, 90, true, constellation, 9, 9, 9);
  SimpleGraph g = sandrone_graph(c, s);
  SimpleDamageBuilder b;
  const HitSpec hit = fill_damage_entry(c, g, index, skill, b);
  EXPECT_EQ(hit.kind, HitKind::StellarConduct);
  EXPECT_EQ(hit.element, Element::Cryo);
  return b.compute(g, hit, c.level, Enemy::default_enemy()).normal;
}

TEST(SandroneStellar, TheRayOfTheWorkedExample) {
  // Ray at talent 10: 396.96% ATK; ATK 3000 gives the capped 160 mastery and 14% Base DMG.
  const DamageResult r = stellar_hit(0, {3000}, sandrone::Q2Stellar, options("Sandrone", {{"refined_tactics", 0}}));
  EXPECT_NEAR(r.non_critical, 17648.84, 0.005);
  EXPECT_NEAR(r.expectation, r.non_critical, 1e-9) << "no crit rate, no crit share";
}

TEST(SandroneStellar, RefinedTacticsRaiseTheRay) {
  // Ten stacks cleared: 200% of the original damage.
  const DamageResult r = stellar_hit(0, {3000}, sandrone::Q2Stellar, options("Sandrone", {{"refined_tactics", 10}}));
  EXPECT_NEAR(r.non_critical, 2 * 17648.84, 0.01);
}

TEST(SandroneStellar, ThePrismShotAboveFiftyDecodingPowerAtConstellationSix) {
  // Second Prism Shot at talent 10: 38.88% ATK, 400% of it above 50 Decoding Power;
  // ATK 2000 gives 160 mastery and 14% Base DMG; C1 adds 30% Stellar-Conduct DMG, C6 elevates it by 20%;
  // crit 50% / 100%.
  const double s = 4 * 0.3888 * 2000;
  const double non_critical = s * (1 + 6 * 160.0 / 2160 + 0.3) * 1.14 * 1.2 * 0.9;
  const DamageResult r =
      stellar_hit(6, {2000, 0.5, 1.0}, sandrone::E1Stellar, options("Sandrone", {{"decoding_above_50", 1}}));
  EXPECT_NEAR(r.non_critical, non_critical, 1e-6 * non_critical);
  EXPECT_NEAR(r.critical, 2 * non_critical, 1e-6 * non_critical);
  EXPECT_NEAR(r.expectation, 1.5 * non_critical, 1e-6 * non_critical);
}

TEST(SandroneStellar, ConstellationTwoRaisesTheBeamsCritDamage) {
  // Condensed beam at talent 10: 161.5% ATK; ATK 1000 gives 80 mastery and 7% Base DMG, C1 30%;
  // crit 50% / 50% plus C2 40% and 20% for each of three beams.
  const double non_critical = 1.615 * 1000 * (1 + 6 * 80.0 / 2080 + 0.3) * 1.07 * 0.9;
  const DamageResult r =
      stellar_hit(2, {1000, 0.5, 0.5}, sandrone::Charged2Stellar, options("Sandrone", {{"c2_stack", 3}}));
  EXPECT_NEAR(r.non_critical, non_critical, 1e-6 * non_critical);
  EXPECT_NEAR(r.expectation, non_critical * (1 + 0.5 * 1.5), 1e-6 * non_critical);
  const DamageResult c1 =
      stellar_hit(1, {1000, 0.5, 0.5}, sandrone::Charged2Stellar, options("Sandrone", {{"c2_stack", 3}}));
  EXPECT_NEAR(c1.expectation, non_critical * (1 + 0.5 * 0.5), 1e-6 * non_critical) << "no C2 below constellation 2";
}

TEST(SandroneStellar, HerMasteryFromATKNeedsTheSecondAscensionPassive) {
  const CharacterCommon ascended = create_character(CharacterName::Sandrone, 90, true, 0, 9, 9, 9);
  SimpleGraph g = sandrone_graph(ascended, {1500});
  EXPECT_NEAR(g.get_value(A::ElementalMastery), 120, 1e-9);
  EXPECT_NEAR(g.get_value(A::StellarConductBase), 0.105, 1e-12);
  const CharacterCommon young = create_character(CharacterName::Sandrone, 60, false, 0, 9, 9, 9);
  SimpleGraph h = sandrone_graph(young, {1500});
  EXPECT_EQ(h.get_value(A::ElementalMastery), 0);
  EXPECT_NEAR(h.get_value(A::StellarConductBase), 0.105, 1e-12) << "Light of Rationalisme needs no ascension";
}

TEST(SandroneStellar, OrdinaryHitsStayOrdinary) {
  const CharacterCommon c = create_character(CharacterName::Sandrone, 90, true, 0, 9, 9, 9);
  SimpleGraph g = sandrone_graph(c, {1000});
  SimpleDamageBuilder b;
  EXPECT_EQ(fill_damage_entry(c, g, sandrone::Q2, {}, b).kind, HitKind::Damage);
  EXPECT_EQ(fill_damage_entry(c, g, sandrone::Normal1, {}, b).element, Element::Physical);
}

}  // namespace
}  // namespace zelo
