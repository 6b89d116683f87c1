/*
 * Builds the slot pattern tables at compile time and turns a set requirement into the ordered list
 * of runs over them. requirement_calls pairs each table with concrete sets, then family_calls
 * removes the runs whose guaranteed set pieces the filter refuses. A run carries no family tag:
 * own_pieces recognises the family by the address of its table, so runs must use the spans
 * returned by the family functions.
 */
#include "app/optimize_artifacts/patterns.h"

namespace zelo {

namespace {
constexpr auto F = PatternEntry::Free;
constexpr auto A = PatternEntry::First;
constexpr auto B = PatternEntry::Second;

// The row number is the free slot: row 2 is A A F A A.
constexpr std::array<Pattern, 5> make_four() {
  std::array<Pattern, 5> rows{};
  for (int free = 0; free < kSlotCount; ++free)
    for (int k = 0; k < kSlotCount; ++k) rows[free][k] = k == free ? F : A;
  return rows;
}

constexpr std::array<Pattern, 30> make_two_two() {
  constexpr std::array<std::array<PatternEntry, 4>, 6> arrangements = {
      {{A, A, B, B}, {A, B, A, B}, {A, B, B, A}, {B, A, A, B}, {B, A, B, A}, {B, B, A, A}}};
  std::array<Pattern, 30> rows{};
  int r = 0;
  for (int free = 0; free < kSlotCount; ++free)
    for (const auto& arrangement : arrangements) {
      // Advances only on slots that are not free, so the four entries fill the remaining four
      // slots in order. With slot 1 free, A B A B becomes A F B A B.
      int next = 0;
      for (int k = 0; k < kSlotCount; ++k) rows[r][k] = k == free ? F : arrangement[next++];
      ++r;
    }
  return rows;
}

constexpr std::array<Pattern, 10> make_two() {
  std::array<Pattern, 10> rows{};
  int r = 0;
  for (int i = 0; i < kSlotCount; ++i)
    for (int j = i + 1; j < kSlotCount; ++j) {
      // Pairs come in ascending order: row 0 is A A F F F, and row 4, the first with i = 1, is F A
      // A F F.
      for (int k = 0; k < kSlotCount; ++k) rows[r][k] = (k == i || k == j) ? A : F;
      ++r;
    }
  return rows;
}

// These have static storage, so the spans handed out stay valid for the whole program and each
// table keeps one address to compare against.
constexpr auto kFour = make_four();
constexpr auto kTwoTwo = make_two_two();
constexpr auto kTwo = make_two();
constexpr std::array<Pattern, 1> kFree = {{{F, F, F, F, F}}};
}  // namespace

std::span<const Pattern> four_family() { return kFour; }
std::span<const Pattern> two_two_family() { return kTwoTwo; }
std::span<const Pattern> two_family() { return kTwo; }
std::span<const Pattern> free_family() { return kFree; }

}  // namespace zelo

namespace zelo {

namespace {

std::vector<FamilyCall> requirement_calls(const SetRequirement& sets, std::span<const ArtifactSetName> candidates,
                                          PairRule pairs) {
  std::vector<FamilyCall> calls;
  if (sets.none()) {
    for (ArtifactSetName x : candidates) calls.push_back({four_family(), x, x});
    // Three candidates give six pairs when a set may pair with itself and three when it may not,
    // each pair tried over 30 rows.
    for (std::size_t i = 0; i < candidates.size(); ++i)
      for (std::size_t j = pairs == PairRule::WithItself ? i : i + 1; j < candidates.size(); ++j)
        calls.push_back({two_two_family(), candidates[i], candidates[j]});
    for (ArtifactSetName x : candidates) calls.push_back({two_family(), x, x});
    calls.push_back({free_family(), ArtifactSetName::Empty, ArtifactSetName::Empty});
  } else if (sets.count == 2) {
    calls.push_back({two_two_family(), sets.needs[0].set, sets.needs[1].set});
  } else if (sets.needs[0].pieces == 4) {
    calls.push_back({four_family(), sets.needs[0].set, sets.needs[0].set});
  } else {
    // A single need of other than four pieces is handled as a two-piece one. Four of the set
    // satisfies it too, so that family is run as well.
    const ArtifactSetName x = sets.needs[0].set;
    calls.push_back({four_family(), x, x});
    // Every partner of X: the six arrangements make the pair's order immaterial.
    for (ArtifactSetName y : candidates)
      if (pairs == PairRule::WithItself)
        calls.push_back({two_two_family(), y, x});
      else if (y != x)
        calls.push_back({two_two_family(), x, y});
    calls.push_back({two_family(), x, x});
  }
  return calls;
}

}  // namespace

std::array<int, kArtifactSetNameCount> own_pieces(const FamilyCall& call) {
  std::array<int, kArtifactSetNameCount> pieces{};
  const auto first = static_cast<std::size_t>(call.first), second = static_cast<std::size_t>(call.second);
  if (call.rows.data() == four_family().data()) {
    pieces[first] = 4;
  } else if (call.rows.data() == two_two_family().data()) {
    // Added rather than assigned, so a set paired with itself counts as four pieces.
    pieces[first] += 2;
    pieces[second] += 2;
  } else if (call.rows.data() == two_family().data()) {
    pieces[first] = 2;
  }
  // The free family matches no branch and returns all zeros, since it guarantees no bonus.
  return pieces;
}

std::vector<FamilyCall> family_calls(const SetRequirement& sets, std::span<const ArtifactSetName> candidates,
                                     PairRule pairs, const SetFilter& filter) {
  std::vector<FamilyCall> calls = requirement_calls(sets, candidates, pairs);
  // Erasing keeps the order of the remaining runs.
  if (filter.any())
    std::erase_if(calls, [&](const FamilyCall& c) { return !filter.admits(own_pieces(c)); });
  return calls;
}

}  // namespace zelo
