/*
 * Files each artifact of the pool under two groups, one for its slot, set and keyed main stat and
 * one for the same slot and main stat with any set. Flat tables map these coordinates to positions
 * in one group list, with -1 where no piece exists. Bounds are computed after the whole pool is
 * filed, since they depend on all members.
 */
#include "app/optimize_artifacts/group_index.h"

#include <algorithm>

#include "app/optimize_artifacts/bound_artifact.h"

namespace zelo {

MainKeys own_main_keys() {
  MainKeys keys;
  for (auto& slot : keys)
    for (int s = 0; s < kStatCount; ++s) slot[s] = static_cast<StatName>(s);
  return keys;
}

StatName GroupIndex::key_main(const Artifact& a) const {
  switch (a.slot) {
    case ArtifactSlotName::Flower: return StatName::HPFixed;
    case ArtifactSlotName::Feather: return StatName::ATKFixed;
    default: return keys_[slot_index(a)][static_cast<int>(a.main_stat.first)];
  }
}

GroupIndex::GroupIndex(std::span<const Artifact* const> pool, const MainKeys& keys)
    : keys_(keys),
      set_index_(kSlotCount * kArtifactSetNameCount * kStatCount, -1), free_index_(kSlotCount * kStatCount, -1) {
  // Takes the table cell by reference, so the first piece of a group creates it and records its
  // position. Positions stay valid when groups_ grows, while pointers into it would not.
  const auto add = [&](int& index, const Artifact* a) {
    if (index < 0) {
      index = static_cast<int>(groups_.size());
      groups_.emplace_back();
    }
    groups_[index].members.push_back(a);
  };
  for (const Artifact* a : pool) {
    const int slot = slot_index(*a);
    const StatName main = key_main(*a);
    // The main stat varies fastest, then the set, then the slot; with_set must use the same
    // formula.
    add(set_index_[(slot * kArtifactSetNameCount + static_cast<int>(a->set_name)) * kStatCount + static_cast<int>(main)], a);
    add(free_index_[slot * kStatCount + static_cast<int>(main)], a);
    if (std::find(sets_.begin(), sets_.end(), a->set_name) == sets_.end()) sets_.push_back(a->set_name);
    auto& mains = mains_[slot];
    if (std::find(mains.begin(), mains.end(), main) == mains.end()) mains.push_back(main);
  }
  for (int slot = 0; slot < kSlotCount; ++slot)
    for (int set = 0; set < kArtifactSetNameCount; ++set)
      for (int main = 0; main < kStatCount; ++main)
        if (const int i = set_index_[(slot * kArtifactSetNameCount + set) * kStatCount + main]; i >= 0)
          groups_[i].bound = bound_artifact(groups_[i].members, static_cast<ArtifactSlotName>(slot),
                                            static_cast<StatName>(main), static_cast<ArtifactSetName>(set));
  // These groups mix sets, so their bound carries Empty instead of any member's set.
  for (int slot = 0; slot < kSlotCount; ++slot)
    for (int main = 0; main < kStatCount; ++main)
      if (const int i = free_index_[slot * kStatCount + main]; i >= 0)
        groups_[i].bound = bound_artifact(groups_[i].members, static_cast<ArtifactSlotName>(slot),
                                          static_cast<StatName>(main), ArtifactSetName::Empty);
  for (ArtifactGroup& g : groups_) g.totals = stat_totals(g.bound);
}

}  // namespace zelo
