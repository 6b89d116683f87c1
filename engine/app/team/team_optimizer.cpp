#include "app/team/team_optimizer.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "app/optimize_artifacts/optimize_single.h"
#include "core/common/error.h"

namespace zelo {

TeamHyperParams TeamHyperParams::from(const std::optional<TeamOptimizeHyperParam>& p) {
  if (!p) return {};
  return {p->mva_step, p->work_space, p->max_re_optimize, p->max_search, p->count};
}

namespace {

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

struct ScoredTeam {
  std::vector<std::uint32_t> path;
  double score;
};

bool lower_score(const ScoredTeam& a, const ScoredTeam& b) { return a.score > b.score; }

class TeamSearch {
 public:
  TeamSearch(std::span<const OptimizeArtifactInterface> members, std::span<const double> weights,
             const TeamHyperParams& hp, std::size_t first_member, TeamOptimization& stats)
      : members_(members), weights_(weights), hp_(hp), first_member_(first_member), stats_(stats) {}

  std::vector<TeamSolution> run(std::span<const Artifact* const> pool) {
    position_.clear();
    ids_.clear();
    for (const Artifact* a : pool)
      if (position_.emplace(a->id, static_cast<std::uint32_t>(ids_.size())).second) ids_.push_back(a->id);
    std::vector<CandidateList> lists;
    for (const auto& m : members_) lists.push_back(candidates(m, pool));
    for (std::uint32_t pass = 0; pass < hp_.max_re_optimize; ++pass) {
      std::vector<std::uint64_t> conflicts(ids_.size(), 0);
      std::vector<ScoredTeam> found = search(lists, conflicts);
      if (!found.empty()) return solutions(lists, found);
      // Withhold the artifacts fought over most from the later members;
      // only this pass's counts decide.
      std::vector<std::pair<std::uint64_t, std::uint64_t>> ranked;
      for (std::size_t i = 0; i < conflicts.size(); ++i)
        if (conflicts[i] > 0) ranked.emplace_back(ids_[i], conflicts[i]);
      std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
      if (ranked.size() > hp_.mva_step) ranked.resize(hp_.mva_step);
      std::unordered_set<std::uint64_t> withheld;
      for (const auto& [id, n] : ranked) withheld.insert(id);
      const std::vector<const Artifact*> reduced = without(pool, withheld);
      for (std::size_t i = 1; i < members_.size(); ++i) lists[i] = candidates(members_[i], reduced);
    }
    return fallback(lists.front(), pool);
  }

 private:
  CandidateList candidates(const OptimizeArtifactInterface& member, std::span<const Artifact* const> pool) {
    const SingleOptimization single = optimize_single(member, pool, hp_.work_space, FormulaUse::Ignore);
    ++stats_.single_optimizations;
    stats_.evaluations += single.evaluations;
    CandidateList out;
    out.reserve(single.results.size());
    for (const OptimizationEntry& e : single.results) {
      Candidate c{e.artifacts, {}, {}, 0, e.ratio};
      for (const Artifact* a : e.artifacts)
        if (a) {
          c.ids.push_back(a->id);
          c.slots[c.slot_count++] = position_.at(a->id);
        }
      out.push_back(std::move(c));
    }
    return out;
  }

  // One pass: complete teams in lexicographic order of candidate indices,
  // at most max_search of them, the best `count` kept. Depth-first with one
  // row of storage per member: a member's compatible candidates are listed
  // (counting the conflicts of the others) when its predecessor's choice is
  // expanded, exactly when a stack of copied partial teams would list them.
  std::vector<ScoredTeam> search(const std::vector<CandidateList>& lists, std::vector<std::uint64_t>& conflicts) {
    const std::size_t n = members_.size();
    kept_.clear();
    complete_ = 0;
    used_.assign(ids_.size(), 0);
    path_.assign(n, 0);
    open_.resize(n);
    for (std::size_t j = 0; j < lists[0].size() && complete_ < hp_.max_search; ++j)
      visit(lists, conflicts, 0, static_cast<std::uint32_t>(j), 0.0);
    std::vector<ScoredTeam> kept = std::move(kept_);
    std::stable_sort(kept.begin(), kept.end(), lower_score);
    return kept;
  }

  // Member d takes candidate j on top of the score of members 0..d-1.
  void visit(const std::vector<CandidateList>& lists, std::vector<std::uint64_t>& conflicts, std::size_t d,
             std::uint32_t j, double before) {
    const Candidate& c = lists[d][j];
    const double score = d == 0 ? weights_[0] * c.ratio : before + weights_[d] * c.ratio;
    path_[d] = j;
    if (d + 1 == members_.size()) {
      ++complete_;
      if (hp_.count == 0) return;
      // A team not above the smallest kept would be dropped again at once.
      if (kept_.size() == hp_.count && score <= kept_.front().score) return;
      kept_.push_back({path_, score});
      std::push_heap(kept_.begin(), kept_.end(), lower_score);
      if (kept_.size() > hp_.count) {
        std::pop_heap(kept_.begin(), kept_.end(), lower_score);
        kept_.pop_back();
      }
      return;
    }
    for (std::uint32_t i = 0; i < c.slot_count; ++i) ++used_[c.slots[i]];
    std::vector<std::uint32_t>& open = open_[d];
    open.clear();
    const CandidateList& next = lists[d + 1];
    for (std::uint32_t k = 0; k < next.size(); ++k) {
      const Candidate& o = next[k];
      bool clash = false;
      for (std::uint32_t i = 0; i < o.slot_count; ++i)
        if (used_[o.slots[i]] > 0) {
          ++conflicts[o.slots[i]];
          clash = true;
        }
      if (!clash) open.push_back(k);
    }
    for (std::size_t i = 0; i < open.size() && complete_ < hp_.max_search; ++i)
      visit(lists, conflicts, d + 1, open[i], score);
    for (std::uint32_t i = 0; i < c.slot_count; ++i) --used_[c.slots[i]];
  }

  std::vector<TeamSolution> solutions(const std::vector<CandidateList>& lists, const std::vector<ScoredTeam>& teams) {
    std::vector<TeamSolution> out;
    out.reserve(teams.size());
    for (const ScoredTeam& t : teams) {
      TeamSolution s;
      for (std::size_t m = 0; m < t.path.size(); ++m) s.push_back(lists[m][t.path[m]].artifacts);
      out.push_back(std::move(s));
    }
    return out;
  }

  // No pass formed a team: the first member keeps its best combination and
  // the others are solved without its artifacts.
  std::vector<TeamSolution> fallback(const CandidateList& first, std::span<const Artifact* const> pool) {
    if (first.empty())
      throw EngineError(fmt::format(
          "team optimization found no team: member {} has no combination that meets its constraint and set "
          "requirement",
          first_member_ + 1));
    if (members_.size() == 1)
      throw EngineError(fmt::format("team optimization found no team: no pass completed a team for member {}",
                                    first_member_ + 1));
    const std::unordered_set<std::uint64_t> taken(first.front().ids.begin(), first.front().ids.end());
    const std::vector<const Artifact*> reduced = without(pool, taken);
    TeamSearch rest(members_.subspan(1), weights_.subspan(1), hp_, first_member_ + 1, stats_);
    const std::vector<TeamSolution> others = rest.run(reduced);
    TeamSolution team{first.front().artifacts};
    team.insert(team.end(), others.front().begin(), others.front().end());
    return {team};
  }

  static std::vector<const Artifact*> without(std::span<const Artifact* const> pool,
                                              const std::unordered_set<std::uint64_t>& ids) {
    std::vector<const Artifact*> out;
    out.reserve(pool.size());
    for (const Artifact* a : pool)
      if (!ids.contains(a->id)) out.push_back(a);
    return out;
  }

  std::span<const OptimizeArtifactInterface> members_;
  std::span<const double> weights_;
  std::unordered_map<std::uint64_t, std::uint32_t> position_;  // id -> position in the pool
  std::vector<std::uint64_t> ids_;                               // position -> id
  // The pass in progress: artifacts taken, current path, each member's
  // compatible candidates, complete teams reached, teams kept (min-heap).
  std::vector<std::uint8_t> used_;
  std::vector<std::uint32_t> path_;
  std::vector<std::vector<std::uint32_t>> open_;
  std::uint64_t complete_ = 0;
  std::vector<ScoredTeam> kept_;
  const TeamHyperParams& hp_;
  std::size_t first_member_;
  TeamOptimization& stats_;
};

}  // namespace

TeamOptimization optimize_team(const OptimizeTeamInterface2& request, std::span<const Artifact* const> pool) {
  if (request.single_interfaces.empty()) throw EngineError("team optimization needs at least one member");
  if (request.weights.size() < request.single_interfaces.size())
    throw EngineError(fmt::format("team optimization needs one weight per member: {} members, {} weights",
                                  request.single_interfaces.size(), request.weights.size()));
  const TeamHyperParams hp = TeamHyperParams::from(request.hyper_param);
  TeamOptimization out;
  TeamSearch search(request.single_interfaces, request.weights, hp, 0, out);
  out.teams = search.run(pool);
  return out;
}

}  // namespace zelo
