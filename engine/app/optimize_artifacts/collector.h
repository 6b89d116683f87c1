// The best combinations found so far, at most N, without repeats. Entries
// rank by value, equal values by their id tuples (smaller first), so the N
// kept do not depend on the order the combinations were offered in: the
// threads of one search, or the shares of several, merge into the same N.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <unordered_set>
#include <vector>

#include "app/optimize_artifacts/search_input.h"

namespace zelo {

class ResultCollector {
 public:
  explicit ResultCollector(std::size_t capacity) : capacity_(capacity) {}

  // The value a branch must reach (a branch strictly below it cannot place
  // an entry). Nothing is pruned before N results are held: a threshold
  // taken from a half-filled collector would cut branches that belong in the
  // final N.
  double threshold() const {
    if (capacity_ == 0) return std::numeric_limits<double>::infinity();
    if (heap_.size() < capacity_) return -std::numeric_limits<double>::infinity();
    return heap_.front().value;
  }

  bool full() const { return capacity_ > 0 && heap_.size() >= capacity_; }

  // Adds the combination unless its id tuple is held; drops the lowest-ranked
  // entry beyond N. A value that is not a number fails: it cannot be ranked.
  void offer(const Combination& c, double value);

  // The entries, best first.
  std::vector<ScoredCombination> sorted() const;

 private:
  using IdKey = std::array<std::uint64_t, kSlotCount>;
  struct IdHash {
    std::size_t operator()(const IdKey& k) const;
  };
  static IdKey key_of(const Combination& c);
  static bool ranks_before(const ScoredCombination& a, const ScoredCombination& b);

  std::size_t capacity_;
  std::vector<ScoredCombination> heap_;  // min-heap on value
  std::unordered_set<IdKey, IdHash> held_;
};

}  // namespace zelo
