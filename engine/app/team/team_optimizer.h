// The team optimizer: every member optimized alone, then a depth-first
// search over the members' candidate lists for teams that share no
// artifact, with contested artifacts withheld and a fallback that fixes the
// first member's best combination.
//
// The members' single optimizations and the search's subtrees (one per
// candidate of the first member) run on the control's threads; the teams are
// those of one thread whatever their number.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "api/records.h"
#include "app/common/run_control.h"

namespace zelo {

struct TeamHyperParams {
  std::uint32_t mva_step = 5, work_space = 1000, max_re_optimize = 5, max_search = 200000, count = 100;
  static TeamHyperParams from(const std::optional<TeamOptimizeHyperParam>& p);
};

// One combination per member, in team order (null for an empty slot).
using TeamSolution = std::vector<std::array<const Artifact*, 5>>;

struct TeamOptimization {
  std::vector<TeamSolution> teams;  // highest score first; equal scores in search order
  std::uint64_t single_optimizations = 0;
  std::uint64_t evaluations = 0;
};

// A member's candidate: one combination (null for an empty slot) and its
// value as a fraction of the member's best.
struct MemberCandidate {
  std::array<const Artifact*, 5> artifacts{};
  double ratio = 0;
};

// Member `member`'s candidates over the whole pool, as the first pass of
// optimize_team lists them: with these lists handed back, the team search
// need not run its members' first searches itself, so they can run apart.
std::vector<MemberCandidate> member_candidates(const OptimizeTeamInterface2& request, std::size_t member,
                                               std::span<const Artifact* const> pool, const RunControl& control = {});

// `pool` holds pointers into the caller's artifacts; the results point there.
// Progress follows the members' single optimizations and the search inside
// each (team_progress.h); its best value is the best team score found so far. `first_lists`, when given, are every
// member's candidates over `pool` (member_candidates' answers): the first
// pass takes them instead of searching; the teams are the same.
TeamOptimization optimize_team(const OptimizeTeamInterface2& request, std::span<const Artifact* const> pool,
                               const RunControl& control = {},
                               const std::vector<std::vector<MemberCandidate>>* first_lists = nullptr);

}  // namespace zelo
