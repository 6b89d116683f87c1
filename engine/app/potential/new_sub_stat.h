// The upgrade that adds a sub stat to an artifact with fewer than four: the
// same branching for both expectation engines.
#pragma once

#include <algorithm>

#include "app/potential/potential_function.h"

namespace zelo {

// Σ over candidates (and over tiers for a used stat) of probability ×
// `rest` of the upgraded artifact, which `a` becomes for each call and is
// restored from afterwards.
template <class Rest>
double expect_new_sub_stat(const PotentialFunction& f, Artifact& a, Rest&& rest) {
  const auto used = f.used_stats();
  const RarityColumn column = upgrades::column(a);
  const int level = a.level;
  double sum = 0.0;
  // Held by value: iterating the temporary optional directly would dangle.
  const auto candidates = *sub_stat_candidates(a);
  for (const auto& [stat, p] : candidates) {
    a.level = upgrades::next_level(level);
    if (std::find(used.begin(), used.end(), stat) == used.end()) {
      a.sub_stats.emplace_back(stat, 0.0);
      sum += p * rest(a);
      a.sub_stats.pop_back();
    } else {
      for (int t = 0; t < 4; ++t) {
        a.sub_stats.emplace_back(stat, sub_stat_roll_value(stat, t, column));
        sum += (p * 0.25) * rest(a);
        a.sub_stats.pop_back();
      }
    }
    a.level = level;
  }
  return sum;
}

}  // namespace zelo
