/*
 * Gives each slot and main stat its own generator, so a pair's pieces come out the same in
 * whatever order the pairs are drawn.
 */
#include "app/best_set/sample_bank.h"

#include <random>

#include "app/best_set/simulated_artifact.h"

namespace zelo {

// Keys stay distinct while main-stat values are below 64: slot 2 with main stat 5 gives 2 * 64 + 5
// = 133.
std::uint64_t best_set_sample_seed(std::uint64_t seed, int slot, StatName main) {
  // A mix of the run's seed and the key, so neighbouring keys draw unrelated sequences.
  const auto key = static_cast<std::uint64_t>(slot) * 64 + static_cast<std::uint64_t>(main);
  std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (key + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

void SampleBank::draw(int slot, StatName main) {
  std::vector<StatTotals>& out = drawn_[{slot, main}];
  // A filled entry is kept, so references to its pieces stay good.
  if (!out.empty() || samples_ <= 0) return;
  std::mt19937_64 rng(best_set_sample_seed(seed_, slot, main));
  Artifact piece;
  out.reserve(static_cast<std::size_t>(samples_));
  for (int i = 0; i < samples_; ++i) {
    simulate_artifact(piece, static_cast<ArtifactSlotName>(slot), main, ArtifactSetName::Empty, rng);
    out.push_back(stat_totals(piece));
  }
}

}  // namespace zelo
