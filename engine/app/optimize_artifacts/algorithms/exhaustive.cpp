// Every combination of one artifact per slot, used when some slot has no
// artifact at all (that slot stays empty in every result).
#include <array>

#include "app/optimize_artifacts/collector.h"

namespace zelo {

namespace {

class Exhaustive {
 public:
  explicit Exhaustive(const SearchInput& in) : in_(in), collector_(in.keep) {
    for (const Artifact* a : in.pool) by_slot_[slot_index(*a)].push_back(a);
    // How many slots from k on can still supply a set piece.
    for (int k = kSlotCount - 1; k >= 0; --k) fillable_from_[k] = fillable_from_[k + 1] + !by_slot_[k].empty();
  }

  std::vector<ScoredCombination> run() {
    fill(0);
    return collector_.sorted();
  }

 private:
  void fill(int k) {
    if (in_.sets.missing(pieces_) > fillable_from_[k]) return;
    if (k == kSlotCount) {
      if (const auto v = in_.evaluator.evaluate(current_)) collector_.offer(current_, *v);
      return;
    }
    if (by_slot_[k].empty()) {
      current_[k] = nullptr;
      fill(k + 1);
      return;
    }
    for (const Artifact* a : by_slot_[k]) {
      current_[k] = a;
      ++pieces_[static_cast<int>(a->set_name)];
      fill(k + 1);
      --pieces_[static_cast<int>(a->set_name)];
    }
  }

  const SearchInput& in_;
  ResultCollector collector_;
  std::array<std::vector<const Artifact*>, kSlotCount> by_slot_;
  std::array<int, kSlotCount + 1> fillable_from_{};
  std::array<int, kArtifactSetNameCount> pieces_{};
  Combination current_{};
};

}  // namespace

std::vector<ScoredCombination> exhaustive_search(const SearchInput& in) { return Exhaustive(in).run(); }

}  // namespace zelo
