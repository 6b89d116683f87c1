// Slot patterns: which slots must hold the first set, the second set, or any
// set. A family is a fixed list of them, in the order they are tried.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "app/common/constraint.h"

#include "app/optimize_artifacts/search_input.h"

namespace zelo {

enum class PatternEntry : std::uint8_t { Free, First, Second };
using Pattern = std::array<PatternEntry, kSlotCount>;

std::span<const Pattern> four_family();      // 5 rows: four of the first set, one free
std::span<const Pattern> two_two_family();   // 30 rows: one free, two of each set
std::span<const Pattern> two_family();       // 10 rows: two of the first set, three free
std::span<const Pattern> free_family();      // 1 row: every slot free

}  // namespace zelo

namespace zelo {

// One family run with its first and second set.
struct FamilyCall {
  std::span<const Pattern> rows;
  ArtifactSetName first, second;
};

// How the two-and-two pairs are formed: "AStar" pairs every set with every
// set not before it, itself included; "Naive" pairs only distinct sets.
enum class PairRule { WithItself, Distinct };

// The family runs a set requirement calls for, in order: none imposes four,
// two-and-two, two, then free; Set4 four only; Set2 four, the pairs holding
// the set, two; Set22 its pair. Of those, only the runs whose own
// combinations the set filter admits: a combination is searched with exact
// bounds in the one run that names each of its sets of two or more pieces
// (four pieces or more: the four-piece run), and the bonuses active there
// follow from the run alone, so a refused run is skipped whole. Combinations
// a kept run finds beyond its own are refused as they are valued.
std::vector<FamilyCall> family_calls(const SetRequirement& sets, std::span<const ArtifactSetName> candidates,
                                     PairRule pairs, const SetFilter& filter = {});

// The set bonuses every combination a run is exact for has active, as
// pieces per set (2 or 4 of each named set).
std::array<int, kArtifactSetNameCount> own_pieces(const FamilyCall& call);

}  // namespace zelo
