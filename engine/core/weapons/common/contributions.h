// A weapon passive (or a weapon buff) as a list of contributions to the
// attribute graph. Every amount is fixed when the effect is created, so
// applying it per candidate costs only the additions.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/attribute/attribute.h"

namespace zelo::weapons {

// Which of the effect's two labels a contribution carries: the passive itself,
// or an equivalent standing in for something the graph cannot hold (an
// averaged proc, a converted stat, a stacking crit rate).
enum class Tag : std::uint8_t { Passive, Equivalent };

// Bounds of a derived amount: min(cap, factor * max(0, source - offset)).
struct Limits {
  double cap = std::numeric_limits<double>::infinity();
  double offset = 0.0;
};

enum class EdgeForm : std::uint8_t {
  Linear,     // min(cap, factor * max(0, sources - offset)); two sources are summed
  OfSecond,   // second source * min(cap, factor * max(0, first - offset))
  RoyalCrit,  // crit rate a five-stack "crit resets the stacks" passive adds on average
};

struct Contribution {
  enum class Kind : std::uint8_t { Stat, Value, Edge };
  Kind kind;
  Tag tag;
  EdgeForm form = EdgeForm::Linear;
  StatName stat = StatName::ATKFixed;
  AttributeName target = AttributeName::UserValue1;
  AttributeName source1 = AttributeName::UserValue1;
  AttributeName source2 = AttributeName::UserValue1;
  bool two_sources = false;
  double amount = 0.0;  // Stat / Value: the amount; Edge: the factor
  Limits limits;
};

class Contributions {
 public:
  // A stat routed as the stat table says (percentages become edges from base).
  void stat(StatName s, double v, Tag t);
  void value(AttributeName a, double v, Tag t);
  void edge(AttributeName from, AttributeName to, double factor, Limits l, Tag t);
  void edge_sum(AttributeName from1, AttributeName from2, AttributeName to, double factor, Limits l, Tag t);
  void edge_of_second(AttributeName from, AttributeName second, AttributeName to, double factor, Limits l, Tag t);
  void royal_crit(double per_stack, Tag t);

  void apply(Attribute& g, Label passive, Label equivalent) const;
  const std::vector<Contribution>& items() const { return items_; }

 private:
  std::vector<Contribution> items_;
};

// Average crit rate gained from a passive that adds `per_stack` crit rate per
// non-critical hit (five stacks at most) and loses every stack on a crit: the
// stacks form a Markov chain whose crit frequency is 1 / (expected hits per crit).
double royal_crit_gain(double crit_rate, double per_stack);

}  // namespace zelo::weapons
