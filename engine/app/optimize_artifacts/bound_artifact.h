// Bound artifacts: artificial pieces that carry, stat by stat, the largest
// values of a group, so that a combination completed with them is an
// optimistic estimate of every real completion.
#pragma once

#include <array>
#include <span>

#include "core/artifact/artifact.h"

namespace zelo {

// A 5-star level-20 piece of `slot` with main stat `main` (its largest value
// in the group) and, for every other stat the members carry, its largest
// value. Members whose own main stat differs from `main` (possible on flowers
// and feathers, which are keyed by their usual main stat) add theirs as a
// sub stat, so the bound still covers them. Id 0. Given bounds as members,
// it is their stat-by-stat maximum.
Artifact bound_artifact(std::span<const Artifact* const> members, ArtifactSlotName slot, StatName main,
                        ArtifactSetName set);

// Every stat of a piece (or a bound) as one array, for adding bounds up.
using StatTotals = std::array<double, kStatCount>;
StatTotals stat_totals(const Artifact& a);

// A typical five-piece total of the pool: its mean piece, five times over
// (zeros for an empty pool).
StatTotals typical_totals(std::span<const Artifact* const> pool);

// Makes `piece` carry exactly the given totals (its set, slot and level
// stay); reuses its storage, for bounds rebuilt in a search's inner loop.
void set_totals(Artifact& piece, const StatTotals& totals);

}  // namespace zelo
