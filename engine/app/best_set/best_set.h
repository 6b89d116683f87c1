// Best artifact set per character: the mean objective over simulated fully
// upgraded 5-star artifacts for every useful four-piece set or pair of
// two-piece sets and every useful main-stat triple.
//
// The simulated pieces are drawn per slot and main stat from generators
// seeded from the run's seed (sample_bank.h), so the answer depends on the
// seed only: not on the number of threads, nor on how the list is shared out
// among parts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "api/records.h"
#include "app/common/run_control.h"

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
  // Only this share of the estimates (a contiguous slice of their list):
  // merging the shares' answers by value, ties to the lower share, gives the
  // answer of the whole.
  std::optional<RunPart> part;
};

// Entries in increasing order of value (the best last; among equal values
// the later estimate first). Progress counts estimates; its best value is
// the best estimate so far.
std::vector<BestSetEntry> calc_artifact_best_set(const CalcArtifactBestSetInterface& request,
                                                 const BestSetOptions& options, std::uint64_t seed,
                                                 const RunControl& control = {});
// The seed is one draw of `rng`.
std::vector<BestSetEntry> calc_artifact_best_set(const CalcArtifactBestSetInterface& request,
                                                 const BestSetOptions& options, std::mt19937_64& rng,
                                                 const RunControl& control = {});
// The request's seed and part, else a seed from the engine's generator.
std::vector<BestSetEntry> calc_artifact_best_set(const CalcArtifactBestSetInterface& request,
                                                 const RunControl& control = {});

}  // namespace zelo
