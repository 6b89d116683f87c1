/*
 * Collects a passive's effects as plain records and replays them onto an attribute graph. The
 * adding methods drop records that could not change anything, so `apply` walks only useful
 * entries, in the order they were added. Flat amounts go straight to the graph, while edges become
 * functions of their source attributes, which the graph supplies. The crit-stack average is such a
 * function too, because it depends on the crit rate.
 */
#include "core/weapons/common/contributions.h"

#include <algorithm>

namespace zelo::weapons {

// A zero amount adds nothing but an empty panel entry, so it is left out.
void Contributions::stat(StatName s, double v, Tag t) {
  if (v == 0.0) return;
  Contribution c{Contribution::Kind::Stat, t};
  c.stat = s;
  c.amount = v;
  items_.push_back(c);
}

void Contributions::value(AttributeName a, double v, Tag t) {
  if (v == 0.0) return;
  Contribution c{Contribution::Kind::Value, t};
  c.target = a;
  c.amount = v;
  items_.push_back(c);
}

void Contributions::edge(AttributeName from, AttributeName to, double factor, Limits l, Tag t) {
  // With a positive factor, a zero cap would hold the result at zero or below, so such an edge is
  // dropped as well.
  if (factor == 0.0 || l.cap == 0.0) return;
  Contribution c{Contribution::Kind::Edge, t};
  c.source1 = from;
  c.target = to;
  c.amount = factor;
  c.limits = l;
  items_.push_back(c);
}

void Contributions::edge_sum(AttributeName from1, AttributeName from2, AttributeName to, double factor, Limits l,
                             Tag t) {
  if (factor == 0.0 || l.cap == 0.0) return;
  Contribution c{Contribution::Kind::Edge, t};
  c.source1 = from1;
  c.source2 = from2;
  // Linear edges read `source2` only when this is set; otherwise it keeps its default and is
  // ignored.
  c.two_sources = true;
  c.target = to;
  c.amount = factor;
  c.limits = l;
  items_.push_back(c);
}

void Contributions::edge_of_second(AttributeName from, AttributeName second, AttributeName to, double factor, Limits l,
                                   Tag t) {
  if (factor == 0.0 || l.cap == 0.0) return;
  Contribution c{Contribution::Kind::Edge, t, EdgeForm::OfSecond};
  c.source1 = from;
  c.source2 = second;
  c.two_sources = true;
  c.target = to;
  c.amount = factor;
  c.limits = l;
  items_.push_back(c);
}

void Contributions::royal_crit(double per_stack, Tag t) {
  if (per_stack == 0.0) return;
  Contribution c{Contribution::Kind::Edge, t, EdgeForm::RoyalCrit};
  // The panel's crit rate drives the stacks; the gain goes to the hidden rate so
  // that it does not feed back into its own source.
  c.source1 = AttributeName::CriticalBase;
  c.target = AttributeName::CriticalExtra;
  c.amount = per_stack;
  items_.push_back(c);
}

// Stacks grow by one per miss, so hit n crits with c + n * per_stack. With c = 0.5 and per_stack =
// 0.1 the expected hits are 1 + 0.5 + 0.2 + 0.06 + 0.012 + 0.0012 = 1.7732, a crit frequency of
// 0.564 and a gain of 0.064.
double royal_crit_gain(double crit_rate, double per_stack) {
  constexpr int kMaxStacks = 5;
  const double c = std::clamp(crit_rate, 0.0, 1.0);
  // Expected hits per crit: the sum over n of P(no crit in the first n hits).
  double survive = 1.0;
  double expected_hits = 0.0;
  for (int n = 0; n < kMaxStacks; ++n) {
    expected_hits += survive;
    survive *= 1.0 - std::min(1.0, c + n * per_stack);
  }
  const double p_full = std::min(1.0, c + kMaxStacks * per_stack);
  // Reached with no crit rate and no positive stack value; the tail below would divide by zero.
  if (p_full <= 0.0) return 0.0;
  expected_hits += survive / p_full;  // geometric tail at full stacks
  return 1.0 / expected_hits - c;
}

namespace {

void apply_edge(Attribute& g, const Contribution& c, Label label) {
  // Copied into locals so that the lambdas capture values and do not depend on `c` after this
  // returns.
  const double k = c.amount, cap = c.limits.cap, offset = c.limits.offset;
  switch (c.form) {
    case EdgeForm::Linear:
      if (c.two_sources) {
        // The offset is taken once, from the sum, and the cap bounds the combined result.
        g.add_edge2(
            c.source1, c.source2, c.target,
            [k, cap, offset](double a, double b) { return std::min(cap, k * std::max(0.0, a + b - offset)); }, label);
      } else {
        g.add_edge1(
            c.source1, c.target, [k, cap, offset](double a) { return std::min(cap, k * std::max(0.0, a - offset)); },
            label);
      }
      return;
    case EdgeForm::OfSecond:
      // The cap bounds the share before it is multiplied by `b`: k = 0.28, offset 1, a = 2.8 gives
      // 0.504 of `b`.
      g.add_edge2(
          c.source1, c.source2, c.target,
          [k, cap, offset](double a, double b) { return b * std::min(cap, k * std::max(0.0, a - offset)); }, label);
      return;
    case EdgeForm::RoyalCrit:
      g.add_edge1(
          c.source1, c.target, [k](double crit) { return royal_crit_gain(crit, k); }, label);
      return;
  }
}

}  // namespace

void Contributions::apply(Attribute& g, Label passive, Label equivalent) const {
  for (const Contribution& c : items_) {
    const Label label = c.tag == Tag::Passive ? passive : equivalent;
    switch (c.kind) {
      case Contribution::Kind::Stat:
        g.add_stat(c.stat, label, c.amount);
        break;
      case Contribution::Kind::Value:
        g.add_value(c.target, label, c.amount);
        break;
      case Contribution::Kind::Edge:
        apply_edge(g, c, label);
        break;
    }
  }
}

}  // namespace zelo::weapons
