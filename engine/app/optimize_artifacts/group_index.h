// The pool split into groups of one slot and main stat, with or without one
// set, each with its bound artifact; the candidate sets and the main stats
// found per slot. Built once per search.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "app/optimize_artifacts/bound_artifact.h"
#include "app/optimize_artifacts/search_input.h"

namespace zelo {

struct ArtifactGroup {
  std::vector<const Artifact*> members;  // pool order
  Artifact bound;
  StatTotals totals;  // the bound's
};

// The main stat each slot's pieces are grouped under, by slot and by their
// own main stat: pieces whose main stats share a key share their groups.
using MainKeys = std::array<std::array<StatName, kStatCount>, kSlotCount>;

// Every main stat its own key.
MainKeys own_main_keys();

class GroupIndex {
 public:
  // Flowers are keyed as HPFixed and feathers as ATKFixed whatever they
  // carry; the other slots by `keys`.
  explicit GroupIndex(std::span<const Artifact* const> pool, const MainKeys& keys = own_main_keys());

  // Null when the pool holds no such artifact.
  const ArtifactGroup* with_set(int slot, ArtifactSetName set, StatName main) const {
    const int i = set_index_[(slot * kArtifactSetNameCount + static_cast<int>(set)) * kStatCount + static_cast<int>(main)];
    return i < 0 ? nullptr : &groups_[i];
  }
  const ArtifactGroup* any_set(int slot, StatName main) const {
    const int i = free_index_[slot * kStatCount + static_cast<int>(main)];
    return i < 0 ? nullptr : &groups_[i];
  }

  std::span<const ArtifactGroup> groups() const { return groups_; }
  std::span<const ArtifactSetName> candidate_sets() const { return sets_; }
  std::span<const StatName> main_stats(int slot) const { return mains_[slot]; }

  StatName key_main(const Artifact& a) const;

 private:
  MainKeys keys_;
  std::vector<ArtifactGroup> groups_;
  std::vector<int> set_index_, free_index_;
  std::vector<ArtifactSetName> sets_;
  std::array<std::vector<StatName>, kSlotCount> mains_;
};

}  // namespace zelo
