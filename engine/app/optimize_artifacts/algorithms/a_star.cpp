// "AStar": pattern rows over groups of (slot, set, main stat), each row
// first judged by its bound artifacts, then searched depth-first with the
// slots not yet fixed held by their bounds; a branch whose optimistic value
// does not beat the collector's threshold is not expanded.
#include <array>

#include "app/optimize_artifacts/collector.h"
#include "app/optimize_artifacts/group_index.h"
#include "app/optimize_artifacts/patterns.h"

namespace zelo {

namespace {

using RowGroups = std::array<const ArtifactGroup*, kSlotCount>;

class AStar {
 public:
  explicit AStar(const SearchInput& in) : in_(in), index_(in.pool), collector_(in.keep) {}

  std::vector<ScoredCombination> run() {
    for (const FamilyCall& call : family_calls(in_.sets, index_.candidate_sets(), PairRule::WithItself))
      family(call.rows, call.first, call.second);
    return collector_.sorted();
  }

 private:
  void family(std::span<const Pattern> rows, ArtifactSetName first, ArtifactSetName second) {
    for (StatName sand : index_.main_stats(2))
      for (StatName head : index_.main_stats(4))
        for (StatName goblet : index_.main_stats(3)) {
          const std::array<StatName, kSlotCount> mains = {StatName::HPFixed, StatName::ATKFixed, sand, goblet, head};
          if (rows.size() > 1 && !family_promising(rows.front(), first, second, mains)) continue;
          for (const Pattern& p : rows) {
            RowGroups groups{};
            bool complete = true;
            for (int k = 0; k < kSlotCount && complete; ++k) {
              switch (p[k]) {
                case PatternEntry::Free: groups[k] = index_.any_set(k, mains[k]); break;
                case PatternEntry::First: groups[k] = index_.with_set(k, first, mains[k]); break;
                case PatternEntry::Second: groups[k] = index_.with_set(k, second, mains[k]); break;
              }
              complete = groups[k] != nullptr;
            }
            if (!complete) continue;
            for (int k = 0; k < kSlotCount; ++k) current_[k] = &groups[k]->bound;
            if (promising()) descend(0, groups);
          }
        }
  }

  // One optimistic value for every row of a family: all rows of a family
  // place the same number of pieces of each set, and set bonuses depend on
  // the counts alone, so the slots' any-set bounds carrying the first row's
  // sets bound every row. When it cannot beat the threshold, none can.
  bool family_promising(const Pattern& p, ArtifactSetName first, ArtifactSetName second,
                        const std::array<StatName, kSlotCount>& mains) {
    for (int k = 0; k < kSlotCount; ++k) {
      const ArtifactGroup* any = index_.any_set(k, mains[k]);
      if (any == nullptr) return false;
      family_bounds_[k] = any->bound;
      family_bounds_[k].set_name = p[k] == PatternEntry::First    ? first
                                   : p[k] == PatternEntry::Second ? second
                                                                  : ArtifactSetName::Empty;
      current_[k] = &family_bounds_[k];
    }
    return promising();
  }

  void descend(int k, const RowGroups& groups) {
    for (const Artifact* a : groups[k]->members) {
      current_[k] = a;
      if (k + 1 < kSlotCount) {
        if (promising()) descend(k + 1, groups);
      } else if (const auto v = in_.evaluator.evaluate(current_)) {
        collector_.offer(current_, *v);
      }
    }
    current_[k] = &groups[k]->bound;
  }

  // The current (partly bound) combination passes the minimums and beats the threshold.
  bool promising() {
    const auto v = in_.evaluator.evaluate(current_);
    return v && *v > collector_.threshold();
  }

  const SearchInput& in_;
  GroupIndex index_;
  ResultCollector collector_;
  Combination current_{};
  std::array<Artifact, kSlotCount> family_bounds_;
};

bool some_slot_empty(std::span<const Artifact* const> pool) {
  std::array<bool, kSlotCount> seen{};
  for (const Artifact* a : pool) seen[slot_index(*a)] = true;
  for (bool s : seen)
    if (!s) return true;
  return false;
}

}  // namespace

std::vector<ScoredCombination> a_star_search(const SearchInput& in) {
  if (some_slot_empty(in.pool)) return exhaustive_search(in);
  return AStar(in).run();
}

}  // namespace zelo
