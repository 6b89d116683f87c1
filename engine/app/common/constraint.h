// The optimizers' requirements on a combination: minimum stats, read from an
// assembled graph, and the set pieces it must hold.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "api/records.h"
#include "core/artifact/artifact.h"
#include "core/attribute/simple_graph.h"

namespace zelo {

struct StatMinimums {
  double hp = 0, atk = 0, def = 0, recharge = 0, em = 0, crit_dmg = 0;
  std::optional<double> crit;  // crit rate is compared only when asked for

  static StatMinimums from(const std::optional<ConstraintConfig>& c);
  // No requirement at all, not even the zero floor of an unset minimum.
  static StatMinimums none();
  bool passes(SimpleGraph& g) const;
  // Some minimum can fail. The zero floors of unset minimums cannot: no
  // total of these stats is ever negative, so their reads are skipped.
  bool any() const { return hp > 0 || atk > 0 || def > 0 || recharge > 0 || em > 0 || crit_dmg > 0 || crit.has_value(); }
};

// Pieces a combination must hold: up to two (set, count) needs. Set22 of one
// set twice asks for four pieces of it, as its two-and-two rows place them.
struct SetRequirement {
  struct Need {
    ArtifactSetName set;
    int pieces;
  };
  std::array<Need, 2> needs{};
  int count = 0;

  static SetRequirement from(const std::optional<ConstraintConfig>& c);
  bool none() const { return count == 0; }
  // Pieces still missing given the pieces held per set.
  int missing(std::span<const int> pieces_by_set) const;
};

}  // namespace zelo
