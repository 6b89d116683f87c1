// Each group split again into a binary tree of clusters of alike artifacts,
// every cluster with its own bound artifact. A group's bound covers all its
// members at once and is far above most of them; the bound of a small
// cluster of similar pieces is close to each of them, so a search that
// descends the trees can drop whole clusters that the group bound keeps.
#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <span>
#include <vector>

#include "app/optimize_artifacts/bound_artifact.h"
#include "app/optimize_artifacts/group_index.h"

namespace zelo {

struct ClusterNode {
  // What the search reads of every node of a branch comes first, on one
  // cache line: which way to split, and into what.
  //
  // How far splitting lowers the bound, in objective units of the stat
  // weights (the bound's weighted total less a mean of its halves', the
  // higher weighing 0.6): the cluster of a branch that gains most is split
  // first.
  double gain = 0;
  std::array<int, 2> children{-1, -1};
  int size = 1;  // members covered
  const Artifact* piece = nullptr;  // the artifact itself for a single member, else the cluster's bound
  // What stands in the slot while other slots are still clusters: the piece,
  // except that a single artifact of a group open to any set counts as no
  // set. A row's bounds give its free slots no set, so a combination whose
  // free pieces add a set effect is not this row's to find: it is valued
  // with its effect in the row that names those pieces.
  const Artifact* open = nullptr;
  StatTotals totals{};  // the stats of `open`, for valuing a branch from its sums
  bool leaf() const { return size == 1; }
};

// How much one unit of each stat moves the objective, used to decide which
// stat a cluster is split on: spread in a stat the objective ignores does
// not loosen a bound.
using StatWeights = std::array<double, kStatCount>;

class ClusterForest {
 public:
  // One tree per group of the index; a tree's root stands for the group
  // (its piece is the group's own bound, or its single member).
  ClusterForest(const GroupIndex& index, const StatWeights& weights);

  int root(const GroupIndex& index, const ArtifactGroup& g) const { return roots_[&g - index.groups().data()]; }
  const ClusterNode& node(int i) const { return nodes_[i]; }

  struct Member {
    const Artifact* piece;
    StatTotals totals;
  };

 private:
  int build(std::span<Member> members, const ArtifactGroup& g, bool is_root, const StatWeights& weights);

  std::vector<ClusterNode> nodes_;
  std::deque<Artifact> bounds_;  // stable addresses for ClusterNode::piece
  std::vector<int> roots_;
};

// The weights probed around the five-piece total of a strong combination of
// the pool: the search spends its bounds near the best combinations, where a
// capped stat (crit rate) or a saturating one weighs less than on average.
template <class Objective>
StatWeights probe_stat_weights(std::span<const Artifact* const> pool, Objective&& objective);

double probe_step(StatName s);

// How much a step of each stat moves the objective at `point`, per unit.
template <class Objective>
StatWeights weights_at(const StatTotals& point, Objective&& objective) {
  StatWeights w{};
  Artifact probe;
  probe.level = 20;
  const Artifact* one[] = {&probe};
  set_totals(probe, point);
  const double base = objective(std::span<const Artifact* const>(one));
  double largest = 0;
  for (int s = 0; s < kStatCount; ++s) {
    const StatName stat = static_cast<StatName>(s);
    StatTotals raised = point;
    raised[s] += probe_step(stat);
    set_totals(probe, raised);
    const double delta = objective(std::span<const Artifact* const>(one)) - base;
    w[s] = delta == delta ? std::abs(delta) / probe_step(stat) : 0.0;
    largest = std::max(largest, w[s] * probe_step(stat));
  }
  // Stats the objective ignores may still carry a minimum: never weigh them 0.
  for (int s = 0; s < kStatCount; ++s)
    w[s] = std::max(w[s], 1e-3 * largest / probe_step(static_cast<StatName>(s)));
  return w;
}

template <class Objective>
StatWeights probe_stat_weights(std::span<const Artifact* const> pool, Objective&& objective) {
  if (pool.empty()) return StatWeights{};
  // First around the mean piece, five times over; that ranks each slot's
  // pieces well enough to find its best quarter, whose mean, slot by slot,
  // is the strong combination the weights are taken at.
  std::array<std::vector<const Artifact*>, kSlotCount> by_slot;
  for (const Artifact* a : pool) by_slot[static_cast<int>(a->slot)].push_back(a);
  const StatWeights first = weights_at(typical_totals(pool), objective);
  StatTotals strong{};
  std::vector<std::pair<double, StatTotals>> scored;
  for (const auto& pieces : by_slot) {
    if (pieces.empty()) continue;
    scored.clear();
    for (const Artifact* a : pieces) {
      const StatTotals t = stat_totals(*a);
      double score = 0;
      for (int s = 0; s < kStatCount; ++s) score += t[s] * first[s];
      scored.push_back({score, t});
    }
    // Equal scores keep pool order, so the weights do not depend on the sort.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const std::size_t best = std::max<std::size_t>(1, scored.size() / 4);
    for (std::size_t i = 0; i < best; ++i)
      for (int s = 0; s < kStatCount; ++s) strong[s] += scored[i].second[s] / static_cast<double>(best);
  }
  return weights_at(strong, objective);
}

}  // namespace zelo
