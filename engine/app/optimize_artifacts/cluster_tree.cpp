#include "app/optimize_artifacts/cluster_tree.h"

#include <algorithm>

#include "app/optimize_artifacts/bound_artifact.h"
#include "core/artifact/sub_stats.h"

namespace zelo {

double stat_total(const Artifact& a, StatName s) {
  double v = a.main_stat.first == s ? a.main_stat.second : 0.0;
  for (const StatValue& sub : a.sub_stats)
    if (sub.first == s) v += sub.second;
  return v;
}

double probe_step(StatName s) {
  if (sub_stat_weight(s) > 0) return sub_stat_roll_value(s, 3, RarityColumn::FiveStar);
  return 0.05;  // bonuses that only occur as main stats
}

ClusterForest::ClusterForest(const GroupIndex& index, const StatWeights& weights) {
  roots_.reserve(index.groups().size());
  for (const ArtifactGroup& g : index.groups()) {
    std::vector<const Artifact*> members = g.members;
    roots_.push_back(build(members, g, true, weights));
  }
}

int ClusterForest::build(std::span<const Artifact*> members, const ArtifactGroup& g, bool is_root,
                         const StatWeights& weights) {
  const int at = static_cast<int>(nodes_.size());
  if (members.size() == 1) {
    const Artifact* open = members[0];
    if (g.bound.set_name == ArtifactSetName::Empty && open->set_name != ArtifactSetName::Empty) {
      bounds_.push_back(*open);
      bounds_.back().set_name = ArtifactSetName::Empty;
      open = &bounds_.back();
    }
    nodes_.push_back({members[0], open, 1});
    return at;
  }
  const Artifact* piece = &g.bound;
  if (!is_root) {
    bounds_.push_back(bound_artifact(members, g.bound.slot, g.bound.main_stat.first, g.bound.set_name));
    piece = &bounds_.back();
  }
  nodes_.push_back({piece, piece, static_cast<int>(members.size())});
  // Split on the stat whose spread weighs most, better half first.
  int dimension = 0;
  double widest = -1, looseness = 0;
  for (int s = 0; s < kStatCount; ++s) {
    double lo = stat_total(*members[0], static_cast<StatName>(s)), hi = lo, sum = 0;
    for (const Artifact* a : members) {
      const double v = stat_total(*a, static_cast<StatName>(s));
      lo = std::min(lo, v);
      hi = std::max(hi, v);
      sum += v;
    }
    looseness += (hi - sum / members.size()) * weights[s];
    if ((hi - lo) * weights[s] > widest) {
      widest = (hi - lo) * weights[s];
      dimension = s;
    }
  }
  std::stable_sort(members.begin(), members.end(), [&](const Artifact* a, const Artifact* b) {
    return stat_total(*a, static_cast<StatName>(dimension)) > stat_total(*b, static_cast<StatName>(dimension));
  });
  nodes_[at].looseness = looseness;
  const std::size_t half = members.size() / 2;
  const int left = build(members.subspan(0, half), g, false, weights);
  const int right = build(members.subspan(half), g, false, weights);
  nodes_[at].children = {left, right};
  return at;
}

}  // namespace zelo
