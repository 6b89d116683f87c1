// The simulated pieces a best-set run values: for each slot and main stat,
// the summed stats of `samples` random fully upgraded 5-star artifacts.
// Every estimate with that main stat in that slot takes its pieces from the
// same draws: each estimate is still the mean over samples drawn as the game
// draws artifacts (a piece's set does not change its stats), and candidates
// compared on the same draws differ by their build rather than by luck. It
// also takes the drawing out of the loop that values the samples.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/optimize_artifacts/bound_artifact.h"

namespace zelo {

// The generator seed of the draws of (slot, main) in a run of `seed`: the
// pieces of sample 0, 1, ... are drawn one after another with
// `simulate_artifact` from a generator of this seed.
std::uint64_t best_set_sample_seed(std::uint64_t seed, int slot, StatName main);

class SampleBank {
 public:
  SampleBank(std::uint64_t seed, int samples) : seed_(seed), samples_(samples) {}

  // Draws the pieces of (slot, main) unless drawn already. Fill the bank
  // before reading it from several threads.
  void draw(int slot, StatName main);

  // The drawn pieces' stats, sample by sample.
  const std::vector<StatTotals>& pieces(int slot, StatName main) const { return drawn_.at({slot, main}); }

  int samples() const { return samples_; }

 private:
  std::uint64_t seed_;
  int samples_;
  std::map<std::pair<int, StatName>, std::vector<StatTotals>> drawn_;
};

}  // namespace zelo
