// The compiled form of a graph: after a run, every node reads exactly as in a
// graph assembled with the same inputs, whether the program computes it, it
// never depends on the inputs, or it is left to the graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/attribute/graph_tape.h"
#include "core/attribute/simple_graph.h"

namespace zelo {
namespace {

using A = AttributeName;

constexpr std::array<A, 2> kInputs = {A::UserValue1, A::UserValue2};

// Every edge shape, constant and input-dependent edges into one node (their
// order decides the rounding of its sum), a two-source opaque edge.
void assemble(SimpleGraph& g) {
  g.add_total_edges();
  g.add_value(A::ATKBase, "base", 800);
  g.add_value(A::HPBase, "base", 10000);
  g.add_edge1(A::HPBase, A::HPPercentage, EdgeFn::scale(0.2), "constant");
  g.add_edge2(A::ATKBase, A::UserValue1, A::ATKPercentage, EdgeFn::product(), "input");
  g.add_edge1(A::HP, A::ATKFixed, EdgeFn::scale(0.0123), "constant first");
  g.add_edge1(A::UserValue2, A::ATKFixed, EdgeFn::identity(), "input second");
  g.add_edge1(A::ATK, A::BonusPyro, EdgeFn::scale(1.7e-4), "input");
  g.add_edge2(A::ATK, A::UserValue1, A::CriticalBase,
              [](double atk, double v) { return std::min(atk / 1e4, v); }, "opaque");
  g.add_edge1(A::UserValue2, A::DEFPercentage, [](double v) { return v * v; }, "never probed");
  g.add_edge1(A::HP, A::DEFFixed, [](double hp) { return hp / 3; }, "constant opaque");
}

std::vector<double> read(SimpleGraph& g, std::initializer_list<A> nodes) {
  std::vector<double> out;
  for (A a : nodes) out.push_back(g.get_value(a));
  return out;
}

TEST(GraphTape, RunsReadLikeAGraphAssembledWithTheInputs) {
  SimpleGraph g;
  assemble(g);
  GraphTape tape(g, kInputs);
  const std::array<double, 2> probe = {0.5, 300};
  tape.run(g, probe);
  read(g, {A::BonusPyro, A::CriticalBase});
  tape.keep_read(g);

  const auto probed = {A::ATK, A::ATKPercentage, A::ATKFixed, A::BonusPyro, A::CriticalBase};
  const auto others = {A::HP, A::HPPercentage, A::DEFFixed, A::DEF, A::DEFPercentage, A::UserValue2};
  for (const auto& inputs : std::vector<std::array<double, 2>>{{0.5, 300}, {0, 0}, {1.25, 17.5}, {-0.1, 1e6}, {0.33, 0.1}}) {
    SimpleGraph expected;
    assemble(expected);
    expected.add_value(A::UserValue1, "input", inputs[0]);
    expected.add_value(A::UserValue2, "input", inputs[1]);
    tape.run(g, inputs);
    // Exact: the same sums in the same order.
    EXPECT_EQ(read(g, probed), read(expected, probed)) << inputs[0] << ", " << inputs[1];
    EXPECT_EQ(read(g, others), read(expected, others)) << inputs[0] << ", " << inputs[1];
  }
}

TEST(GraphTape, ComputesOnlyWhatTheReaderNeeds) {
  SimpleGraph g;
  assemble(g);
  GraphTape tape(g, kInputs);
  // Depending on the inputs: both inputs, ATK% and flat ATK, ATK, the Pyro
  // bonus, crit rate, DEF% and DEF.
  EXPECT_EQ(tape.dependent_nodes(), 9);
  EXPECT_EQ(tape.nodes(), 0);

  const std::array<double, 2> probe = {0.5, 300};
  tape.run(g, probe);
  g.get_value(A::BonusPyro);
  tape.keep_read(g);
  // The Pyro bonus and what it reads: ATK (3 edges), ATK% (1), flat ATK (2);
  // the inputs have no edges to compute. The edges from fixed nodes alone
  // (base ATK into ATK, HP into flat ATK) lead their sums and are added once.
  EXPECT_EQ(tape.nodes(), 4);
  EXPECT_EQ(tape.edges(), 5);

  tape.run(g, probe);
  g.get_value(A::CriticalBase);
  tape.keep_read(g);
  EXPECT_EQ(tape.nodes(), 5);
  EXPECT_EQ(tape.edges(), 6);
}

}  // namespace
}  // namespace zelo
