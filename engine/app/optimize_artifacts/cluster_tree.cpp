#include "app/optimize_artifacts/cluster_tree.h"

#include <algorithm>
#include <limits>

#include "app/optimize_artifacts/bound_artifact.h"
#include "core/artifact/sub_stats.h"

namespace zelo {

double probe_step(StatName s) {
  if (sub_stat_weight(s) > 0) return sub_stat_roll_value(s, 3, RarityColumn::FiveStar);
  return 0.05;  // bonuses that only occur as main stats
}

namespace {

StatTotals highest(std::span<const ClusterForest::Member> part) {
  StatTotals hi{};
  for (const auto& m : part)
    for (int s = 0; s < kStatCount; ++s) hi[s] = std::max(hi[s], m.totals[s]);
  return hi;
}

double weighted(const StatTotals& t, const StatWeights& w) {
  double total = 0;
  for (int s = 0; s < kStatCount; ++s) total += t[s] * w[s];
  return total;
}

}  // namespace

ClusterForest::ClusterForest(const GroupIndex& index, const StatWeights& weights) {
  roots_.reserve(index.groups().size());
  std::vector<Member> members;
  for (const ArtifactGroup& g : index.groups()) {
    members.clear();
    for (const Artifact* a : g.members) members.push_back({a, stat_totals(*a)});
    roots_.push_back(build(members, g, true, weights));
  }
}

int ClusterForest::build(std::span<Member> members, const ArtifactGroup& g, bool is_root, const StatWeights& weights) {
  const int at = static_cast<int>(nodes_.size());
  if (members.size() == 1) {
    const Artifact* open = members[0].piece;
    if (g.bound.set_name == ArtifactSetName::Empty && open->set_name != ArtifactSetName::Empty) {
      bounds_.push_back(*open);
      bounds_.back().set_name = ArtifactSetName::Empty;
      open = &bounds_.back();
    }
    ClusterNode& n = nodes_.emplace_back();
    n.piece = members[0].piece;
    n.open = open;
    n.totals = stat_totals(*open);
    return at;
  }
  const StatTotals bound = highest(members);
  const Artifact* piece = &g.bound;
  if (!is_root) {
    bounds_.push_back(g.bound);  // slot, main stat, set and level of the group
    set_totals(bounds_.back(), bound);
    piece = &bounds_.back();
  }
  {
    ClusterNode& n = nodes_.emplace_back();
    n.size = static_cast<int>(members.size());
    n.piece = n.open = piece;
    n.totals = stat_totals(*piece);
  }
  // Split at the median of the stat whose halves have the lowest bounds
  // (weighted stat maxima), better half first; the higher half counts a
  // little more, as the half a search is most often left with. The gain of
  // the split (how far the halves' bounds lie below the cluster's, counted
  // the same way) tells the search which cluster of a branch to split first.
  const std::size_t half = members.size() / 2;
  const std::vector<Member> given(members.begin(), members.end());
  std::vector<Member> trial;
  double lowest = std::numeric_limits<double>::infinity();
  for (int s = 0; s < kStatCount; ++s) {
    trial = given;
    std::stable_sort(trial.begin(), trial.end(),
                     [s](const Member& a, const Member& b) { return a.totals[s] > b.totals[s]; });
    const std::span<const Member> t(trial);
    const double a = weighted(highest(t.first(half)), weights), b = weighted(highest(t.subspan(half)), weights);
    const double cost = 0.6 * std::max(a, b) + 0.4 * std::min(a, b);
    if (cost < lowest) {
      lowest = cost;
      std::copy(trial.begin(), trial.end(), members.begin());
    }
  }
  nodes_[at].gain = weighted(bound, weights) - lowest;
  const int left = build(members.subspan(0, half), g, false, weights);
  const int right = build(members.subspan(half), g, false, weights);
  nodes_[at].children = {left, right};
  return at;
}

}  // namespace zelo
