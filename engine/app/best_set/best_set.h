// Best artifact set per character: the mean objective over simulated fully
// upgraded 5-star artifacts for every useful four-piece set or pair of
// two-piece sets and every useful main-stat triple.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "api/records.h"

namespace zelo {

struct BestSetEntry {
  enum class Kind { Set4, Set22 } kind;
  ArtifactSetName first, second;  // second only for Set22
  std::array<StatName, 3> stats;  // sand, goblet, head main stats
  double value;
};

struct BestSetOptions {
  int samples = 1000;
  std::size_t keep = 100;
};

// Entries in increasing order of value (the best last).
std::vector<BestSetEntry> calc_artifact_best_set(const CalcArtifactBestSetInterface& request,
                                                 const BestSetOptions& options, std::mt19937_64& rng);
std::vector<BestSetEntry> calc_artifact_best_set(const CalcArtifactBestSetInterface& request);

}  // namespace zelo
