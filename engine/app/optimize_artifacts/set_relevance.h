// Which set bonuses cannot move a request's value. A bonus that only writes
// to graph nodes the objective and the minimums never read adds nothing: the
// combinations it would be searched for are found just as well, with the same
// value, by the rows that leave that set out. Skipping such sets removes most
// of the pattern rows for a character that only cares for a few sets.
#pragma once

#include <array>
#include <span>

#include "app/common/constraint.h"
#include "app/optimize_artifacts/bound_artifact.h"
#include "core/damage/enemy.h"
#include "core/setup/character_setup.h"
#include "core/target_function/target_function.h"

namespace zelo {

struct InertSets {
  // two[X]: the 2-piece bonus of X changes nothing, alone or beside any
  // other set's 2-piece bonus; four[X]: four pieces of X change nothing.
  std::array<bool, kArtifactSetNameCount> two{}, four{};
};

// Judged on every probe in `probes` (stat totals of five pieces): a bonus is
// inert when none of the nodes it writes was read and the value is unchanged
// (an objective may count pieces itself). An objective whose reads depend on
// the values can fool a finite set of probes, so callers keep this for
// objectives whose reads are fixed by their code.
InertSets find_inert_sets(const CharacterSetup& setup, const TargetFunction& objective, const StatMinimums& minimums,
                          std::span<const ArtifactSetName> candidates, std::span<const StatTotals> probes,
                          Enemy enemy = Enemy::default_enemy());

}  // namespace zelo
