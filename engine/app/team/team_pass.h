// One pass of the team search, walked one subtree at a time: the subtree of
// a first-member candidate holds every team that starts with it. A walker
// owns the storage of its walks, so each thread keeps one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "app/team/team_collector.h"
#include "core/artifact/artifact.h"

namespace zelo {

struct Candidate {
  std::array<const Artifact*, 5> artifacts;
  std::vector<std::uint64_t> ids;
  // The same artifacts as positions in the search's pool, so that the search
  // marks and counts them in flat arrays instead of hashing ids.
  std::array<std::uint32_t, 5> slots;
  std::uint32_t slot_count = 0;
  double ratio;
};
using CandidateList = std::vector<Candidate>;

struct SubtreeResult {
  std::uint64_t complete = 0;    // complete teams reached (at most the cap)
  std::vector<ScoredTeam> kept;  // the subtree's best, as a collector keeps them
};

class PassWalker {
 public:
  PassWalker(const std::vector<CandidateList>& lists, std::span<const double> weights, std::size_t pool_size,
             std::uint32_t count);

  // The teams whose first member takes candidate `first`, in lexicographic
  // order, stopping once `cap` complete teams are reached: exactly what one
  // walk over every subtree does in this one when it arrives with room for
  // `cap` more. `on_teams`, when set, is told the complete teams reached so
  // far every kTeamsPerReport of them.
  static constexpr std::uint64_t kTeamsPerReport = 4096;
  SubtreeResult walk(std::uint32_t first, std::uint64_t cap, const std::function<void(std::uint64_t)>& on_teams = {});

  // Per pool position, the refusals of a candidate over that artifact, summed
  // over this walker's walks.
  const std::vector<std::uint64_t>& conflicts() const { return conflicts_; }

 private:
  // Member d takes candidate j on top of the score of members 0..d-1.
  void visit(std::size_t d, std::uint32_t j, double before);

  const std::vector<CandidateList>& lists_;
  std::span<const double> weights_;
  std::uint32_t count_;
  std::vector<std::uint64_t> conflicts_;
  // The walk in progress: artifacts taken, current path, each member's
  // compatible candidates, complete teams reached and the cap, teams kept.
  std::vector<std::uint8_t> used_;
  std::vector<std::uint32_t> path_;
  std::vector<std::vector<std::uint32_t>> open_;
  std::uint64_t complete_ = 0, cap_ = 0;
  TeamCollector* kept_ = nullptr;
  const std::function<void(std::uint64_t)>* on_teams_ = nullptr;
};

}  // namespace zelo
