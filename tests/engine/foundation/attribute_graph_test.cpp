/*
 * Exercises the attribute graph as a cached sum: values and edges feed a node, and a total that
 * has been read is kept. The cases build small graphs by hand, then check what a later change does
 * to totals already read, how a checkpointed graph is rewound, and how a breakdown groups edges by
 * label. The last case assembles one real character setup in both graph types and compares them.
 * Because a read settles a node, moving a read before or after an add can change what a case
 * proves.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/attribute/complicated_graph.h"
#include "core/attribute/simple_graph.h"
#include "core/setup/character_setup.h"

namespace zelo {
namespace {

using A = AttributeName;

// A graph after the first assembly step only (initial values and total edges).
template <class G>
void initialise(G& g) {
  g.add_value(A::CriticalBase, "初始值", 0.05);
  g.add_value(A::CriticalDamageBase, "初始值", 0.5);
  g.add_value(A::Recharge, "初始值", 1.0);
  // Identity edges make ATK a plain sum, so the percentage node must already hold an amount of ATK
  // and not a ratio.
  auto id = [](double x) { return x; };
  g.add_edge1(A::ATKBase, A::ATK, id, "atk_base");
  g.add_edge1(A::ATKPercentage, A::ATK, id, "atk_percentage");
  g.add_edge1(A::ATKFixed, A::ATK, id, "atk_fixed");
}

TEST(AttributeGraph, NewGraphReadsInitialValuesOnly) {
  SimpleGraph g;
  initialise(g);
  EXPECT_EQ(g.get_value(A::CriticalBase), 0.05);
  EXPECT_EQ(g.get_value(A::CriticalDamageBase), 0.5);
  EXPECT_EQ(g.get_value(A::Recharge), 1.0);
  for (int i = 0; i < 154; ++i) {
    const auto a = static_cast<A>(i);
    if (a == A::CriticalBase || a == A::CriticalDamageBase || a == A::Recharge) continue;
    EXPECT_EQ(g.get_value(a), 0.0) << attribute_name_text(a);
  }
}

TEST(AttributeGraph, PercentageStatFollowsBase) {
  // A base of 800 with a 0.5 stat gives 400 in the percentage node and 1200 in total; a base of 0
  // must give 0 for both.
  for (const double base : {800.0, 0.0}) {
    SimpleGraph g;
    initialise(g);
    g.add_value(A::ATKBase, "base", base);
    g.add_stat(StatName::ATKPercentage, "x", 0.5);
    EXPECT_EQ(g.get_value(A::ATKPercentage), base * 0.5);
    EXPECT_EQ(g.get_value(A::ATK), base * 1.5);
  }
}

TEST(AttributeGraph, PropagateSwitchDecidesWhetherDependentsSeeLateValues) {
  SimpleGraph g;
  initialise(g);
  g.add_value(A::ATKBase, "base", 1000);
  // This read settles ATK at 1000. Without it the next total would be computed fresh and would
  // include the late 100.
  EXPECT_EQ(g.get_value(A::ATK), 1000);
  g.add_value(A::ATKFixed, "late", 100);
  EXPECT_EQ(g.get_value(A::ATK), 1000) << "without propagation the cached total stays";
  EXPECT_EQ(g.get_value(A::ATKFixed), 100) << "a node always sees its own value";

  g.set_propagate(true);
  g.add_value(A::ATKFixed, "later", 50);
  // 1000 + 100 + 50: once propagation is on, the total also picks up the 100 it missed before.
  EXPECT_EQ(g.get_value(A::ATK), 1150);
  g.add_value(A::ATKFixed, "undo", -50);
  EXPECT_EQ(g.get_value(A::ATK), 1100);
}

TEST(AttributeGraph, SimpleGraphKeepsManyEdges) {
  SimpleGraph g;
  double expected = 0;
  for (int i = 0; i < 70; ++i) {  // past the inline edge storage
    // The index is captured by value because the graph calls the edge after the loop has moved on.
    g.add_edge1(A::ATKBase, A::ATKPercentage, [i](double x) { return x * i; }, "e");
    expected += 10.0 * i;
  }
  g.add_value(A::ATKBase, "base", 10);
  // The sum is 10 * (0 + ... + 69) = 24150. Whole numbers of this size are exact in a double, so
  // strict equality holds.
  EXPECT_EQ(g.get_value(A::ATKPercentage), expected);
}

// A graph reused per candidate: after rewind_to it must read exactly like a
// fresh copy of its origin, whatever the candidate added (values, edges into
// nodes with and without edges, edges past the inline storage, more changes
// than the change lists hold).
TEST(AttributeGraph, RewoundGraphReadsLikeAFreshCopyOfItsOrigin) {
  SimpleGraph origin;
  initialise(origin);
  origin.add_value(A::ATKBase, "base", 1000);
  for (int i = 0; i < 28; ++i) origin.add_edge1(A::HPBase, A::HPPercentage, [i](double x) { return x * i / 100; }, "e");
  // Takes the graph by value, so reading every node settles totals in the copy and not in the
  // caller's graph.
  auto read_all = [](SimpleGraph g) {
    std::vector<double> v;
    for (int i = 0; i < 154; ++i) v.push_back(g.get_value(static_cast<A>(i)));
    return v;
  };
  // With x = 0.25 and 40 extra edges, ATK is 1000 + 250 + (0 + ... + 39) = 2030. HP has no
  // incoming edges here and stays 0, so the Pyro bonus reads 0.0203.
  auto candidate = [](SimpleGraph& g, double x, int extra_edges, int extra_values) {
    g.add_value(A::HPBase, "hp", 10000 * x);
    g.add_stat(StatName::ATKPercentage, "atk", x);
    g.add_edge2(A::ATK, A::HP, A::BonusPyro, [](double a, double b) { return (a + b) / 1e5; }, "new target");
    for (int i = 0; i < extra_edges; ++i) g.add_edge1(A::ATKBase, A::ATK, [i](double a) { return a * i / 1000; }, "more");
    for (int i = 0; i < extra_values; ++i) g.add_value(A::ElementalMastery, "em", 1);
    return std::vector<double>{g.get_value(A::ATK), g.get_value(A::HP), g.get_value(A::BonusPyro)};
  };
  const std::vector<double> fresh = read_all(origin);
  SimpleGraph work = origin;
  // Must come before the first candidate, while work still equals origin, since rewind_to is given
  // that same origin.
  work.checkpoint();
  for (const auto& [x, edges, values] : {std::tuple{0.5, 0, 0}, {0.25, 40, 0}, {1.0, 0, 300}, {0.75, 3, 5}}) {
    SimpleGraph copy = origin;
    const std::vector<double> expected = candidate(copy, x, edges, values);
    EXPECT_EQ(candidate(work, x, edges, values), expected) << x;
    work.rewind_to(origin);
    EXPECT_EQ(read_all(work), fresh) << x;
    work.rewind_to(origin);  // the reads above settled nodes; set them back too
  }
  // An origin that has been read keeps its settled totals, stale ones too.
  SimpleGraph read = origin;
  // Settles ATK at 1000, so the flat 100 added next is missing from the total that the rewound
  // graph has to reproduce.
  read.get_value(A::ATK);
  read.add_value(A::ATKFixed, "after reading", 100);  // not seen by ATK: no propagation
  const std::vector<double> settled = read_all(read);
  SimpleGraph reused = read;
  reused.checkpoint();
  candidate(reused, 2.0, 0, 0);
  reused.rewind_to(read);
  EXPECT_EQ(read_all(reused), settled);
}

TEST(AttributeGraph, EdgesWithOneLabelFormOneBreakdownEntry) {
  ComplicatedGraph g;
  g.add_value(A::HPBase, "base", 1000);
  g.add_edge1(A::HPBase, A::HPPercentage, [](double x) { return x * 0.1; }, "same");
  g.add_edge1(A::HPBase, A::HPPercentage, [](double x) { return x * 0.2; }, "same");
  const Breakdown b = g.get_composition(A::HPPercentage);
  ASSERT_EQ(b.entries().size(), 1u);
  EXPECT_EQ(b.entries()[0].first, "same");
  // 1000 * 0.1 + 1000 * 0.2, merged under the shared label.
  EXPECT_DOUBLE_EQ(b.entries()[0].second, 300.0);
}

TEST(AttributeGraph, BothGraphsGiveTheSameTotalsForARealSetUp) {
  const CharacterSetup s(create_character(CharacterName::HuTao, 90, false, 1, 9, 9, 9), {},
                         create_weapon(WeaponName::StaffOfHoma, 90, false, 3), {}, {},
                         ArtifactEffectConfig::all_default());
  SimpleGraph simple;
  ComplicatedGraph complicated;
  build_attribute(simple, s, std::span<const Artifact>());
  build_attribute(complicated, s, std::span<const Artifact>());
  for (A a : {A::ATK, A::HP, A::DEF, A::CriticalDamageBase, A::Recharge})
    EXPECT_DOUBLE_EQ(simple.get_value(a), complicated.get_value(a)) << attribute_name_text(a);
}

}  // namespace
}  // namespace zelo
