/*
 * Pins the damage formulas to closed expressions that can be recomputed by hand. Most tests start
 * from a bare graph of 1000 ATK, send one hit at 100% ATK through the fast builder against the
 * default enemy, and check the multipliers for defence, resistance, crit and reactions one at a
 * time. Heals, shields and the labelled builder follow, the last being held against the fast one.
 * The closing test covers reactions that depend on level and mastery and need no hit at all.
 */
#include <gtest/gtest.h>

#include "core/attribute/simple_graph.h"
#include "core/damage/complicated_builder.h"
#include "core/damage/level_tables.h"
#include "core/damage/simple_builder.h"
#include "core/damage/transformative.h"
#include "core/common/error.h"

namespace zelo {
namespace {

using A = AttributeName;

// A graph holding 1000 ATK, 5% / 50% crit and nothing else.
SimpleGraph plain_graph(double crit = 0.05, double em = 0) {
  SimpleGraph g;
  g.add_value(A::ATKBase, "b", 1000);
  // The identity edge makes ATK equal to ATKBase, so expected values can start from a plain 1000.
  g.add_edge1(A::ATKBase, A::ATK, [](double x) { return x; }, "atk_base");
  g.add_value(A::CriticalBase, "c", crit);
  g.add_value(A::CriticalDamageBase, "cd", 0.5);
  g.add_value(A::ElementalMastery, "em", em);
  return g;
}

// Computes one level 90 hit worth exactly 100% of ATK, so that whatever differs from 1000 in a
// result comes from the multipliers under test.
DamageOutput hit(SimpleGraph& g, Element e, SkillType s = SkillType::ElementalSkill,
                 std::optional<Element> infusion = std::nullopt, const Enemy& enemy = Enemy::default_enemy()) {
  SimpleDamageBuilder b;
  b.add_atk_ratio("技能倍率", 1.0);
  return b.compute(g, HitSpec{e, s, HitKind::Damage}, 90, enemy, infusion);
}

TEST(DamageFormula, DefaultEnemyHalvesDefenceAndTakesTenPercentResistance) {
  SimpleGraph g = plain_graph();
  const DamageOutput out = hit(g, Element::Anemo);
  // At level 90 on both sides defence gives 190 / (190 + 190) = 0.5, and 10% resistance leaves
  // 0.9. The three results are therefore 450 without a crit, 675 with one, and 461.25 on average
  // at a 5% crit rate.
  EXPECT_DOUBLE_EQ(out.normal.non_critical, 1000 * 0.5 * 0.9);
  EXPECT_DOUBLE_EQ(out.normal.critical, 1000 * 1.5 * 0.5 * 0.9);
  EXPECT_DOUBLE_EQ(out.normal.expectation, 1000 * (1 + 0.05 * 0.5) * 0.5 * 0.9);
}

// Covers the three pieces of the curve. Below zero only half the resistance counts: 1 + 0.3 / 2 =
// 1.15. In the middle it is 1 - r, so 0.1 gives 0.9. High values follow 1 / (1 + 4r), so 1.0 gives
// 0.2. At 0.75 both upper pieces give 0.25, so the curve has no jump there.
TEST(DamageFormula, ResistanceMultiplierBranches) {
  EXPECT_DOUBLE_EQ(resistance_multiplier(-0.3), 1.15);
  EXPECT_DOUBLE_EQ(resistance_multiplier(1.0), 0.2);
  EXPECT_DOUBLE_EQ(resistance_multiplier(0.75), 0.25);
  EXPECT_DOUBLE_EQ(resistance_multiplier(0.1), 0.9);
}

TEST(DamageFormula, DefenceReductionAndCritRateAreClamped) {
  SimpleGraph g = plain_graph(1.3);
  // Unclamped, 1.2 would make the enemy's defence negative. Capped at 0.9, a tenth of it remains:
  // 190 / (190 + 19), about 0.909.
  g.add_value(A::DEFMinus, "shred", 1.2);
  const DamageOutput out = hit(g, Element::Anemo);
  EXPECT_DOUBLE_EQ(out.normal.non_critical, 1000 * (190.0 / (190.0 + 190.0 * 0.1)) * 0.9) << "reductions stop at 90%";
  // A crit rate of 1.3 counts as 1, so the average is the crit itself and not more.
  EXPECT_DOUBLE_EQ(out.normal.expectation, out.normal.critical);
}

TEST(DamageFormula, InfusionChangesOnlyInfusableOrPhysicalHits) {
  SimpleGraph g = plain_graph();
  // The element of a hit is read indirectly, through the reactions it offers. Vaporize on a
  // physical hit shows it became Hydro; melt on the Pyro hit below shows it did not, since Hydro
  // has no melt.
  const DamageOutput physical_skill = hit(g, Element::Physical, SkillType::ElementalSkill, Element::Hydro);
  EXPECT_TRUE(physical_skill.vaporize.has_value()) << "a physical skill hit takes the infusion";
  const DamageOutput pyro_skill = hit(g, Element::Pyro, SkillType::ElementalSkill, Element::Hydro);
  EXPECT_TRUE(pyro_skill.melt.has_value()) << "stays Pyro";
  EXPECT_EQ(hit_element(Element::Physical, SkillType::ChargedAttack, Element::Cryo), Element::Cryo);
  EXPECT_EQ(hit_element(Element::Pyro, SkillType::NormalAttack, std::nullopt), Element::Pyro);
}

TEST(DamageFormula, ReactionsPresentByElement) {
  SimpleGraph g = plain_graph();
  // Flags in the order melt, vaporize, spread, aggravate. They tell which reactions the hit's
  // element can take, not that one has happened, so Pyro sets two at once.
  const auto present = [](const DamageOutput& o) {
    return std::array<bool, 4>{o.melt.has_value(), o.vaporize.has_value(), o.spread.has_value(),
                               o.aggravate.has_value()};
  };
  EXPECT_EQ(present(hit(g, Element::Cryo)), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(present(hit(g, Element::Dendro)), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(present(hit(g, Element::Anemo)), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(present(hit(g, Element::Pyro)), (std::array<bool, 4>{true, true, false, false}));
  EXPECT_EQ(present(hit(g, Element::Electro)), (std::array<bool, 4>{false, false, false, true}));
}

TEST(DamageFormula, MeltWithoutMasteryDoublesAPyroHit) {
  SimpleGraph g = plain_graph();
  const DamageOutput out = hit(g, Element::Pyro);
  EXPECT_DOUBLE_EQ(out.melt->critical, 2 * out.normal.critical);
  EXPECT_DOUBLE_EQ(out.melt->non_critical, 2 * out.normal.non_critical);
  EXPECT_DOUBLE_EQ(out.melt->expectation, 2 * out.normal.expectation);
}

TEST(DamageFormula, SpreadAddsTheLevelScaledBase) {
  SimpleGraph g = plain_graph(0.05, 200);
  const DamageOutput out = hit(g, Element::Dendro);
  // Mastery 200 gives 1 + 1000 / 1400, about 1.714; times the level value 1446.85 and the factor
  // 1.25, about 3100.4 is added. It joins the base damage before defence and resistance, so (1000
  // + 3100.4) * 0.45 is about 1845.2.
  const double added = (1 + 5 * 200.0 / 1400.0) * reaction_level_multiplier(90) * 1.25;
  EXPECT_DOUBLE_EQ(out.spread->non_critical, (1000 + added) * 0.45);
}

TEST(DamageFormula, HealIgnoresCritEnemyAndBonus) {
  SimpleGraph g = plain_graph(0.8);
  // These bonuses and the 80% crit rate are bait: a heal may use the healing bonus only. The
  // result is (100 + 0.5 * 1000) * 1.2 = 720, the same in all three fields, with no enemy factor.
  g.add_value(A::BonusBase, "b", 1.0);
  g.add_value(A::HealingBonus, "h", 0.2);
  SimpleDamageBuilder b;
  b.add_atk_ratio("r", 0.5);
  b.add_extra_damage("flat", 100);
  const DamageOutput out = b.compute(g, HitSpec{Element::Pyro, SkillType::NoneType, HitKind::Heal}, 90,
                                     Enemy::default_enemy());
  EXPECT_TRUE(out.is_heal);
  EXPECT_DOUBLE_EQ(out.normal.expectation, (100 + 500) * 1.2);
  EXPECT_EQ(out.normal.critical, out.normal.expectation);
  EXPECT_EQ(out.normal.non_critical, out.normal.expectation);
  EXPECT_FALSE(out.melt.has_value());
}

TEST(DamageFormula, ComplicatedBuilderAgreesAndShowsMasteryEntries) {
  SimpleGraph simple = plain_graph(0.3, 0);
  ComplicatedGraph g;
  g.add_value(A::ATKBase, "b", 1000);
  g.add_edge1(A::ATKBase, A::ATK, [](double x) { return x; }, "atk_base");
  g.add_value(A::CriticalBase, "c", 0.3);
  g.add_value(A::CriticalDamageBase, "cd", 0.5);
  ComplicatedDamageBuilder b;
  b.add_atk_ratio("技能倍率", 1.0);
  const DamageAnalysis a = b.compute(g, HitSpec{Element::Pyro, SkillType::ChargedAttack, HitKind::Damage}, 90,
                                     Enemy::default_enemy());
  EXPECT_DOUBLE_EQ(a.normal.expectation, hit(simple, Element::Pyro, SkillType::ChargedAttack).normal.expectation);
  EXPECT_TRUE(a.map(Factor::melt_enhance).empty()) << "no mastery, no 精通 entry";

  ComplicatedGraph with_em;
  with_em.add_value(A::ElementalMastery, "em", 100);
  // This graph has no ATK and the builder no ratio, yet the mastery entry must still be recorded.
  // Mastery 100 gives 2500 / 13500, about 0.185.
  const DamageAnalysis b2 = ComplicatedDamageBuilder().compute(
      with_em, HitSpec{Element::Pyro, SkillType::ChargedAttack, HitKind::Damage}, 90, Enemy::default_enemy());
  // Asserted, not just expected, because the next lines index the first entry.
  ASSERT_EQ(b2.map(Factor::melt_enhance).entries().size(), 1u);
  EXPECT_EQ(b2.map(Factor::melt_enhance).entries()[0].first, "精通");
  EXPECT_DOUBLE_EQ(b2.map(Factor::melt_enhance).entries()[0].second, 25 * 100.0 / (9 * 1500.0));
}

TEST(DamageFormula, ShieldOfTheComplicatedBuilderIsAnExpectation) {
  ComplicatedGraph g;
  g.add_value(A::HPBase, "b", 10000);
  g.add_edge1(A::HPBase, A::HP, [](double x) { return x; }, "hp_base");
  g.add_value(A::ShieldStrength, "s", 0.5);
  ComplicatedDamageBuilder b;
  b.add_hp_ratio("r", 0.1);
  const DamageAnalysis a =
      b.compute(g, HitSpec{Element::Geo, SkillType::ElementalSkill, HitKind::Shield}, 90, Enemy::default_enemy());
  EXPECT_TRUE(a.is_shield);
  EXPECT_EQ(a.element, Element::Geo);
  // 10% of 10000 HP, raised by 50% shield strength. Unlike the heal of the fast builder, which
  // repeats its value, the crit field stays 0 here.
  EXPECT_DOUBLE_EQ(a.normal.expectation, 1500);
  EXPECT_EQ(a.normal.critical, 0);
}

TEST(TransformativeDamage, LevelTableAndFormulas) {
  // Table values are compared exactly, as they are looked up and not computed. Levels 0 and 101
  // must throw instead of reading outside the table.
  EXPECT_EQ(reaction_level_multiplier(1), 17.165605545043945);
  EXPECT_EQ(reaction_level_multiplier(90), 1446.853515625);
  EXPECT_EQ(crystallize_shield_base(20), 303.826416015625);
  EXPECT_THROW(reaction_level_multiplier(101), EngineError);
  EXPECT_THROW(reaction_level_multiplier(0), EngineError);

  SimpleGraph g;
  g.add_value(A::ElementalMastery, "em", 1000);
  g.add_value(A::EnhanceSwirlBase, "vv", 0.6);
  g.add_value(A::ResMinusPyro, "vv", 0.4);
  const TransformativeDamage t = transformative_damage(90, g, Enemy::default_enemy());
  // f is the mastery bracket, 1 + 16 * 1000 / (1000 + 2000), about 6.33. The Swirl bonus of 0.6 is
  // added to it, not multiplied. Pyro resistance falls from 0.1 to -0.3, hence the factor 1.15 for
  // the Pyro reactions, while Superconduct keeps 0.9. Crystallize has its own mastery curve and
  // its own level table, and no resistance.
  const double f = 1 + 16 * 1000.0 / 3000.0, v = 1446.853515625;
  EXPECT_DOUBLE_EQ(t.swirl_pyro, (0.6 + f) * 0.6 * v * (1 - (0.1 - 0.4) / 2));
  EXPECT_DOUBLE_EQ(t.overload, f * 2.75 * v * (1 - (0.1 - 0.4) / 2));
  EXPECT_DOUBLE_EQ(t.superconduct, f * 1.5 * v * 0.9);
  EXPECT_DOUBLE_EQ(t.crystallize, (1 + 4.444444444444445 * 1000 / 2400.0) * 1851.060302734375);
}

}  // namespace
}  // namespace zelo
