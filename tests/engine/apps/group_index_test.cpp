// Groups of the optimiser's search: pieces keyed under one main stat share
// their groups, and a group's bound covers every member whatever its own
// main stat.
#include <gtest/gtest.h>

#include "api/prepare.h"
#include "app/optimize_artifacts/group_index.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using namespace apps_testing;

// Builds the index twice over the same pieces, first with each main stat as its own key and then
// with two sand stats merged, so that differences come from the keys alone.
TEST(GroupIndex, MainStatsKeyedTogetherShareGroupsAndBounds) {
  const std::vector<Artifact> pool = {
      piece(1, ArtifactSlotName::Sand, ArtifactSetName::CrimsonWitchOfFlames, {StatName::HPPercentage, 0.466},
            {{StatName::CriticalRate, 0.07}}),
      piece(2, ArtifactSlotName::Sand, ArtifactSetName::CrimsonWitchOfFlames, {StatName::Recharge, 0.518},
            {{StatName::CriticalRate, 0.1}}),
      piece(3, ArtifactSlotName::Sand, ArtifactSetName::GladiatorsFinale, {StatName::DEFPercentage, 0.583}),
      piece(4, ArtifactSlotName::Goblet, ArtifactSetName::GladiatorsFinale, {StatName::Recharge, 0.518}),
  };
  const std::vector<const Artifact*> refs = artifact_refs(pool);
  constexpr int kSands = 2, kGoblet = 3;

  const GroupIndex apart(refs);
  EXPECT_EQ(apart.main_stats(kSands).size(), 3u);
  ASSERT_NE(apart.any_set(kSands, StatName::Recharge), nullptr);
  EXPECT_EQ(apart.any_set(kSands, StatName::Recharge)->members.size(), 1u);

  // Recharge sands go with DEF% sands; goblets keep their own keys.
  MainKeys keys = own_main_keys();
  // The table is indexed by slot, then by actual main stat, and yields the key to group under.
  // Only the sand row is changed.
  keys[kSands][static_cast<int>(StatName::Recharge)] = StatName::DEFPercentage;
  const GroupIndex together(refs, keys);
  const std::span<const StatName> mains = together.main_stats(kSands);
  EXPECT_EQ(std::vector<StatName>(mains.begin(), mains.end()),
            (std::vector<StatName>{StatName::HPPercentage, StatName::DEFPercentage}));
  // A merged stat no longer has a group of its own; a lookup has to use the key it was mapped to.
  EXPECT_EQ(together.any_set(kSands, StatName::Recharge), nullptr);
  const ArtifactGroup* weak = together.any_set(kSands, StatName::DEFPercentage);
  ASSERT_NE(weak, nullptr);
  // Members are pointers into pool, compared by identity and in pool order, so pool must outlive
  // the index.
  EXPECT_EQ(weak->members, (std::vector<const Artifact*>{&pool[1], &pool[2]}));
  // The totals must cover each member's real main stat, not just the key. DEF% comes from piece 3,
  // recharge and crit rate 0.1 from piece 2. Dropping recharge would make the bound too low for
  // piece 2.
  EXPECT_DOUBLE_EQ(weak->totals[static_cast<int>(StatName::DEFPercentage)], 0.583);
  EXPECT_DOUBLE_EQ(weak->totals[static_cast<int>(StatName::Recharge)], 0.518);
  EXPECT_DOUBLE_EQ(weak->totals[static_cast<int>(StatName::CriticalRate)], 0.1);
  // The same key narrowed to one set: piece 3 shares the key but is Gladiator's Finale, and piece
  // 1 has the right set but sits under HP%.
  const ArtifactGroup* witch = together.with_set(kSands, ArtifactSetName::CrimsonWitchOfFlames, StatName::DEFPercentage);
  ASSERT_NE(witch, nullptr);
  EXPECT_EQ(witch->members, (std::vector<const Artifact*>{&pool[1]}));
  // The goblet also has recharge as its main stat, yet is still found under it, since the
  // remapping applies per slot.
  ASSERT_NE(together.any_set(kGoblet, StatName::Recharge), nullptr);
}

}  // namespace
}  // namespace zelo
