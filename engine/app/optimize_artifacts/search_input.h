// What every single-character search receives and returns.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "app/common/constraint.h"
#include "app/common/evaluator.h"
#include "core/artifact/artifact.h"

namespace zelo {

inline constexpr int kSlotCount = 5;
class TotalsEvaluator;

// One artifact per slot, flower to head; null leaves the slot empty.
using Combination = std::array<const Artifact*, kSlotCount>;

struct ScoredCombination {
  Combination artifacts;
  double value;
};

struct SearchInput {
  std::span<const Artifact* const> pool;  // already filtered
  CandidateEvaluator& evaluator;  // real combinations
  TotalsEvaluator& totals;        // bounds: summed stats and the sets they are valued with
  SetRequirement sets;
  std::size_t keep;  // results kept (N)
};

inline int slot_index(const Artifact& a) { return static_cast<int>(a.slot); }

// Each search returns its results best first.
std::vector<ScoredCombination> exhaustive_search(const SearchInput& in);
std::vector<ScoredCombination> a_star_search(const SearchInput& in);
std::vector<ScoredCombination> naive_search(const SearchInput& in);

}  // namespace zelo
