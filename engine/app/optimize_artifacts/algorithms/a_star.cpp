// "AStar": pattern rows over groups of (slot, set, main stat), each row
// first judged by its bound artifacts, then searched depth-first over the
// groups' cluster trees: a branch holds one cluster per slot, is valued with
// the clusters' bounds, and splits its loosest cluster in two, the more
// promising half first. A branch whose optimistic value does not beat the
// collector's threshold is not expanded; when every cluster is a single
// artifact the branch is a real combination and goes to the collector.
#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "app/optimize_artifacts/bound_artifact.h"
#include "app/optimize_artifacts/cluster_tree.h"
#include "app/optimize_artifacts/collector.h"
#include "app/optimize_artifacts/group_index.h"
#include "app/optimize_artifacts/patterns.h"

namespace zelo {

namespace {

using RowGroups = std::array<const ArtifactGroup*, kSlotCount>;
using Branch = std::array<int, kSlotCount>;  // one cluster node per slot

class AStar {
 public:
  explicit AStar(const SearchInput& in)
      : in_(in),
        index_(in.pool),
        forest_(index_, probe_stat_weights(in.pool, [&](std::span<const Artifact* const> a) {
                  return in.evaluator.objective_only(a);
                })),
        collector_(in.keep) {}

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
          for (std::size_t r = 0; r < rows.size(); ++r) {
            const Pattern& p = rows[r];
            // Two-and-two rows come in blocks of six with one free slot.
            if (rows.data() == two_two_family().data() && r % 6 == 0 &&
                !block_promising(p, first, second, mains)) {
              r += 5;
              continue;
            }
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
            // A row of the same groups as one searched before (two-and-two
            // rows of one set repeat the four-piece rows, six times over) can
            // find nothing new: the threshold has only risen since.
            if (!complete || searched_.contains(groups)) continue;
            for (int k = 0; k < kSlotCount; ++k) current_[k] = &groups[k]->bound;
            if (!promising()) continue;
            searched_.insert(groups);
            Branch b;
            for (int k = 0; k < kSlotCount; ++k) b[k] = forest_.root(index_, *groups[k]);
            if (split_slot(b) < 0) {
              place(b, true);
              if (const auto v = in_.evaluator.evaluate(current_)) collector_.offer(current_, *v);
            } else {
              place(b, false);
              descend(b);
            }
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

  // One optimistic value for the six two-and-two rows that share the free
  // slot of `p`: every other slot holds, stat by stat, the larger of its two
  // sets' bounds, and `p`'s arrangement gives the same set counts as the
  // other five.
  bool block_promising(const Pattern& p, ArtifactSetName first, ArtifactSetName second,
                       const std::array<StatName, kSlotCount>& mains) {
    for (int k = 0; k < kSlotCount; ++k) {
      if (p[k] == PatternEntry::Free) {
        const ArtifactGroup* any = index_.any_set(k, mains[k]);
        if (any == nullptr) return false;
        family_bounds_[k] = any->bound;
        family_bounds_[k].set_name = ArtifactSetName::Empty;
      } else {
        const ArtifactGroup* a = index_.with_set(k, first, mains[k]);
        const ArtifactGroup* b = index_.with_set(k, second, mains[k]);
        if (a == nullptr && b == nullptr) return false;
        if (a == nullptr || b == nullptr) {
          family_bounds_[k] = (a ? a : b)->bound;
        } else {
          const Artifact* both[] = {&a->bound, &b->bound};
          family_bounds_[k] = bound_artifact(both, a->bound.slot, mains[k], ArtifactSetName::Empty);
        }
        family_bounds_[k].set_name = p[k] == PatternEntry::First ? first : second;
      }
      current_[k] = &family_bounds_[k];
    }
    return promising();
  }

  // The slot whose cluster is loosest, or -1 when all are single artifacts.
  int split_slot(const Branch& b) const {
    int best = -1;
    double loosest = -1;
    for (int k = 0; k < kSlotCount; ++k) {
      const ClusterNode& n = forest_.node(b[k]);
      if (!n.leaf() && n.looseness > loosest) {
        loosest = n.looseness;
        best = k;
      }
    }
    return best;
  }

  // `b` is placed in current_ and its value beats the threshold.
  void descend(const Branch& b) {
    const int k = split_slot(b);
    const ClusterNode& parent = forest_.node(b[k]);
    std::array<Branch, 2> child{b, b};
    std::array<std::optional<double>, 2> value;
    for (int c = 0; c < 2; ++c) {
      child[c][k] = parent.children[c];
      if (split_slot(child[c]) < 0) {
        // A real combination: valued with its own sets, nothing left to expand.
        place(child[c], true);
        if (const auto v = in_.evaluator.evaluate(current_)) collector_.offer(current_, *v);
        place(b, false);
      } else {
        current_[k] = forest_.node(child[c][k]).open;
        value[c] = in_.evaluator.evaluate(current_);
      }
    }
    const int first = value[1] && (!value[0] || *value[1] > *value[0]) ? 1 : 0;
    for (int c : {first, 1 - first})
      if (value[c] && *value[c] > collector_.threshold()) {
        place(child[c], false);
        descend(child[c]);
      }
    place(b, false);
  }

  void place(const Branch& b, bool complete) {
    for (int j = 0; j < kSlotCount; ++j) {
      const ClusterNode& n = forest_.node(b[j]);
      current_[j] = complete ? n.piece : n.open;
    }
  }

  // The current (partly bound) combination passes the minimums and beats the threshold.
  bool promising() {
    const auto v = in_.evaluator.evaluate(current_);
    return v && *v > collector_.threshold();
  }

  const SearchInput& in_;
  GroupIndex index_;
  ClusterForest forest_;
  ResultCollector collector_;
  std::set<RowGroups> searched_;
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
