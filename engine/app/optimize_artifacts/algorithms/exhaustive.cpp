// Every combination of one artifact per slot, used when some slot has no
// artifact at all (that slot stays empty in every result).
#include <array>

#include <fmt/format.h>

#include "app/optimize_artifacts/collector.h"
#include "core/common/error.h"

namespace zelo {

namespace {

class Exhaustive {
 public:
  Exhaustive(const SearchInput& in, std::uint64_t budget) : in_(in), budget_(budget), collector_(in.keep) {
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
    // A pool with an empty slot is not bounded like the other searches: count
    // the combinations built, so a huge one fails instead of running for hours.
    if (++visited_ > budget_)
      throw EngineError(fmt::format(
          "the search over every combination passed {} combinations: narrow the artifacts (a set requirement, "
          "main-stat filters or fewer artifacts), or give each slot at least one artifact",
          budget_));
    // The walk is one part: look at the cancel flag every few thousand steps.
    if ((visited_ & 0xfff) == 0 && in_.control) throw_if_cancelled(*in_.control);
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
  const std::uint64_t budget_;
  std::uint64_t visited_ = 0;
  ResultCollector collector_;
  std::array<std::vector<const Artifact*>, kSlotCount> by_slot_;
  std::array<int, kSlotCount + 1> fillable_from_{};
  std::array<int, kArtifactSetNameCount> pieces_{};
  Combination current_{};
};

}  // namespace

std::vector<ScoredCombination> exhaustive_search(const SearchInput& in, std::uint64_t budget) {
  return Exhaustive(in, budget).run();
}

}  // namespace zelo
