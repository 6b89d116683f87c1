// The single-character optimizer: preparation of the request, the chosen
// search, and the ranked results with their ratio to the best.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "api/records.h"
#include "app/common/objective.h"
#include "app/common/run_control.h"

namespace zelo {

struct OptimizationEntry {
  std::array<const Artifact*, 5> artifacts;  // flower to head; null for an empty slot
  double value;
  double ratio;  // value / the best value
};

struct SingleOptimization {
  std::vector<OptimizationEntry> results;  // best first
  std::uint64_t evaluations = 0;           // candidates and bounds valued
};

inline constexpr std::size_t kSingleResultCount = 100;

// `pool` holds pointers into the caller's artifacts, which the results point
// into as well. `control` may cancel the search (it then fails) and receives
// its progress.
SingleOptimization optimize_single(const OptimizeArtifactInterface& request, std::span<const Artifact* const> pool,
                                   std::size_t keep = kSingleResultCount, FormulaUse formula = FormulaUse::Honour,
                                   const RunControl& control = {});

// The request's main-stat filter: sands, goblets and heads whose slot list is
// absent, empty or names their main stat; every flower and feather.
std::vector<const Artifact*> apply_main_stat_filter(std::span<const Artifact* const> pool,
                                                    const std::optional<ArtifactFilterConfig>& filter);

}  // namespace zelo
