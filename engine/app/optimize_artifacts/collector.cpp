/*
 * Keeps the best combinations in a bounded heap, beside a hash set of the id keys the heap holds.
 * Both must change together: a key left behind after its entry is dropped would block that
 * combination from being offered again.
 */
#include "app/optimize_artifacts/collector.h"

#include <algorithm>
#include <cmath>

#include "core/common/error.h"

namespace zelo {

bool ResultCollector::ranks_before(const ScoredCombination& a, const ScoredCombination& b) {
  if (a.value != b.value) return a.value > b.value;
  return key_of(a.artifacts) < key_of(b.artifacts);
}

std::size_t ResultCollector::IdHash::operator()(const IdKey& k) const {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (std::uint64_t id : k) {
    h ^= id + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  }
  return static_cast<std::size_t>(h);
}

ResultCollector::IdKey ResultCollector::key_of(const Combination& c) {
  IdKey k;
  // An empty slot must not look like an artifact whose id is 0.
  for (int i = 0; i < kSlotCount; ++i) k[i] = c[i] ? c[i]->id : ~std::uint64_t{0};
  return k;
}

void ResultCollector::offer(const Combination& c, double value) {
  // Checked before the capacity, so even a collector of size 0 reports it.
  if (std::isnan(value)) throw EngineError("combinations cannot be ranked: an objective value is not a number");
  if (capacity_ == 0) return;
  const IdKey key = key_of(c);
  // A repeat is ignored even if it comes with another value.
  if (!held_.insert(key).second) return;
  heap_.push_back({c, value});
  // With ranks_before as the heap's order, its front is the lowest-ranked entry.
  std::push_heap(heap_.begin(), heap_.end(), ranks_before);
  // With N = 2 holding 9 and 7, an offered 8 is pushed first, then 7 is popped, leaving 9 and 8.
  // pop_heap moves the loser to the back, where its key is read before the entry goes.
  if (heap_.size() > capacity_) {
    std::pop_heap(heap_.begin(), heap_.end(), ranks_before);
    held_.erase(key_of(heap_.back().artifacts));
    heap_.pop_back();
  }
}

std::vector<ScoredCombination> ResultCollector::sorted() const {
  std::vector<ScoredCombination> out = heap_;
  std::sort(out.begin(), out.end(), ranks_before);
  return out;
}

}  // namespace zelo
