// Sums read from a taped graph through a plan: only the nodes the inputs
// change are read per run, and every sum (so every hit the damage builder
// computes from them) keeps the exact bits of reading node by node.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/attribute/attribute_groups.h"
#include "core/attribute/graph_tape.h"
#include "core/attribute/simple_graph.h"
#include "core/common/error.h"
#include "core/damage/simple_builder.h"

namespace zelo {
namespace {

using A = AttributeName;

constexpr std::array<A, 2> kInputs = {A::UserValue1, A::UserValue2};

// Values chosen so that adding them in another order changes the last bit:
// (0.1 + 0.2) + 0.3 is not 0.1 + (0.2 + 0.3).
void assemble(SimpleGraph& g) {
  g.add_total_edges();
  g.add_value(A::ATKBase, "base", 800);
  g.add_value(A::HPBase, "base", 12000);
  g.add_value(A::DEFBase, "base", 700);
  g.add_edge2(A::ATKBase, A::UserValue1, A::ATKPercentage, EdgeFn::product(), "input");
  g.add_edge1(A::UserValue2, A::ATKFixed, EdgeFn::identity(), "input");
  g.add_edge1(A::UserValue1, A::CriticalBase, EdgeFn::identity(), "input");
  g.add_value(A::CriticalExtra, "fixed after an input", 0.2);
  g.add_value(A::CriticalDamageBase, "fixed", 0.5);
  g.add_edge1(A::UserValue2, A::ElementalMastery, EdgeFn::scale(0.7), "input");
  g.add_value(A::DEFPenetration, "fixed", 0.25);
  g.add_value(A::EnhanceMelt, "fixed", 0.15);
  g.add_value(A::EnhanceSpread, "fixed", 0.35);
  for (int e = 0; e < kElementCount; ++e) {
    const auto el = static_cast<Element>(e);
    g.add_value(element_member(ElementGroup::Critical, el), "fixed", 0.1 + 0.1 * e);
    g.add_value(element_member(ElementGroup::ResMinus, el), "fixed", 0.05 * e);
    // Half of the bonuses depend on the inputs, and add a fixed value after them.
    if (e % 2 == 0) g.add_edge1(A::UserValue1, bonus_of(el), EdgeFn::scale(0.3), "input");
    g.add_value(bonus_of(el), "fixed", 0.1 * e);
  }
  for (SkillType s : {SkillType::NormalAttack, SkillType::ChargedAttack, SkillType::ElementalBurst})
    g.add_value(*skill_member(SkillGroup::Bonus, s), "fixed", 0.3);
  g.add_edge1(A::UserValue2, A::HealingBonus, [](double x) { return x / 1e4; }, "input");
  g.add_value(A::ShieldStrength, "fixed", 0.4);
}

std::vector<std::array<double, 2>> input_cases() { return {{0.1, 300}, {0, 0}, {0.55, 17.5}, {-0.2, 1e4}}; }

TEST(SumPlan, FoldsFixedNodesAndKeepsEveryBit) {
  SimpleGraph g;
  assemble(g);
  GraphTape tape(g, kInputs);
  const std::array<SumTerm, 9> terms = {{
      {0, A::ATKBase}, {0, A::ATKPercentage}, {0, A::ATKFixed},  // fixed first: folds into the start
      {1, A::CriticalBase}, {1, A::CriticalExtra}, {1, A::CriticalPyro}, {1, A::EnhanceBloom},  // fixed after an input, one of them zero
      {2, A::DEFMinus}, {2, A::DEFPenetration},  // all fixed
  }};
  const SumPlan* plan = g.sum_plan(7, terms, 3);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan, g.sum_plan(7, terms, 3)) << "kept under its key";
  EXPECT_EQ(plan->start, (std::vector<double>{800, 0, 0.25}));
  // Read per run: ATK% and flat ATK, the crit base, then the two fixed crit
  // values that follow it (added in their order, not folded); the zeros are gone.
  ASSERT_EQ(plan->steps.size(), 5u);
  EXPECT_EQ(plan->steps[2].node, static_cast<std::uint8_t>(A::CriticalBase));
  EXPECT_EQ(plan->steps[3].node, SumPlan::kConstant);
  EXPECT_EQ(plan->steps[3].constant, 0.2);

  for (const auto& inputs : input_cases()) {
    tape.run(g, inputs);
    std::array<double, 3> got{};
    g.run_sums(*plan, got.data());
    std::array<double, 3> expected{};
    for (const SumTerm& t : terms) expected[t.sum] += g.get_value(t.node);
    EXPECT_EQ(got, expected) << inputs[0] << ", " << inputs[1];
  }
}

TEST(SumPlan, OnlyATapedGraphHasPlansAndItTakesNoChanges) {
  SimpleGraph g;
  assemble(g);
  const std::array<SumTerm, 1> terms = {{{0, A::ATKBase}}};
  EXPECT_EQ(g.sum_plan(1, terms, 1), nullptr);
  GraphTape tape(g, kInputs);
  EXPECT_NE(g.sum_plan(1, terms, 1), nullptr);
  EXPECT_THROW(g.add_value(A::ATKBase, "late", 1), EngineError);
  EXPECT_THROW(g.add_edge1(A::HP, A::ATKFixed, EdgeFn::identity(), "late"), EngineError);
}

DamageOutput hit(SimpleGraph& g, HitKind kind, Element e, SkillType s) {
  SimpleDamageBuilder b;
  b.add_atk_ratio("ratio", 1.3);
  b.add_hp_ratio("ratio", 0.011);
  b.add_bonus("own", 0.15);
  b.add_bonus("own", 0.07);
  b.add_critical("own", 0.05);
  return b.compute(g, HitSpec{e, s, kind}, 90, Enemy::default_enemy());
}

std::vector<double> numbers(const DamageOutput& o) {
  std::vector<double> out;
  for (const std::optional<DamageResult>& r : {std::optional(o.normal), o.melt, o.vaporize, o.spread, o.aggravate})
    if (r) out.insert(out.end(), {r->critical, r->non_critical, r->expectation});
    else out.push_back(-1);
  return out;
}

TEST(SumPlan, HitsOnATapedGraphEqualTheAssembledGraphBitForBit) {
  SimpleGraph g;
  assemble(g);
  GraphTape tape(g, kInputs);
  // A first pass teaches the tape what the hits read, so that the later runs
  // compute it by its program.
  tape.run(g, input_cases()[0]);
  for (HitKind kind : {HitKind::Damage, HitKind::Heal, HitKind::Shield})
    for (int e = 0; e < kElementCount; ++e)
      for (int s = 0; s < 7; ++s) hit(g, kind, static_cast<Element>(e), static_cast<SkillType>(s));
  tape.keep_read(g);
  ASSERT_GT(tape.edges(), 0);
  int hits = 0;
  for (const auto& inputs : input_cases()) {
    SimpleGraph expected;
    assemble(expected);
    expected.add_value(A::UserValue1, "input", inputs[0]);
    expected.add_value(A::UserValue2, "input", inputs[1]);
    for (HitKind kind : {HitKind::Damage, HitKind::Heal, HitKind::Shield})
      for (int e = 0; e < kElementCount; ++e)
        for (int s = 0; s < 7; ++s) {
          tape.run(g, inputs);
          const auto el = static_cast<Element>(e);
          const auto skill = static_cast<SkillType>(s);
          EXPECT_EQ(numbers(hit(g, kind, el, skill)), numbers(hit(expected, kind, el, skill)))
              << "kind " << static_cast<int>(kind) << ", element " << e << ", skill " << s << ", inputs "
              << inputs[0] << ", " << inputs[1];
          ++hits;
        }
  }
  EXPECT_EQ(hits, 4 * 3 * kElementCount * 7);
}

}  // namespace
}  // namespace zelo
