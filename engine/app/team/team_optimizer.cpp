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
  double ratio;
};
using CandidateList = std::vector<Candidate>;

struct Node {
  std::size_t depth;                // index of the last member assigned
  std::vector<std::uint32_t> path;  // chosen candidate per member
  std::vector<std::uint64_t> used;  // ids the path holds
  double score;
};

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
    std::vector<CandidateList> lists;
    for (const auto& m : members_) lists.push_back(candidates(m, pool));
    for (std::uint32_t pass = 0; pass < hp_.max_re_optimize; ++pass) {
      std::unordered_map<std::uint64_t, std::uint64_t> conflicts;
      std::vector<ScoredTeam> found = search(lists, conflicts);
      if (!found.empty()) return solutions(lists, found);
      // Withhold the artifacts fought over most from the later members;
      // only this pass's counts decide.
      std::vector<std::pair<std::uint64_t, std::uint64_t>> ranked(conflicts.begin(), conflicts.end());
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
      Candidate c{e.artifacts, {}, e.ratio};
      for (const Artifact* a : e.artifacts)
        if (a) c.ids.push_back(a->id);
      out.push_back(std::move(c));
    }
    return out;
  }

  // One pass: complete teams in lexicographic order of candidate indices,
  // at most max_search of them, the best `count` kept.
  std::vector<ScoredTeam> search(const std::vector<CandidateList>& lists,
                                 std::unordered_map<std::uint64_t, std::uint64_t>& conflicts) {
    std::vector<ScoredTeam> kept;  // min-heap on score
    std::vector<Node> stack;
    const std::size_t last = members_.size() - 1;
    for (std::size_t j = lists[0].size(); j-- > 0;)
      stack.push_back({0, {static_cast<std::uint32_t>(j)}, lists[0][j].ids, weights_[0] * lists[0][j].ratio});
    std::uint64_t complete = 0;
    while (!stack.empty() && complete < hp_.max_search) {
      Node node = std::move(stack.back());
      stack.pop_back();
      if (node.depth == last) {
        ++complete;
        if (hp_.count == 0) continue;
        kept.push_back({std::move(node.path), node.score});
        std::push_heap(kept.begin(), kept.end(), lower_score);
        if (kept.size() > hp_.count) {
          std::pop_heap(kept.begin(), kept.end(), lower_score);
          kept.pop_back();
        }
        continue;
      }
      const std::size_t d = node.depth + 1;
      const CandidateList& next = lists[d];
      for (std::size_t j = next.size(); j-- > 0;) {
        const Candidate& c = next[j];
        bool clash = false;
        for (std::uint64_t id : c.ids)
          if (std::find(node.used.begin(), node.used.end(), id) != node.used.end()) {
            ++conflicts[id];
            clash = true;
          }
        if (clash) continue;
        Node child{d, node.path, node.used, node.score + weights_[d] * c.ratio};
        child.path.push_back(static_cast<std::uint32_t>(j));
        child.used.insert(child.used.end(), c.ids.begin(), c.ids.end());
        stack.push_back(std::move(child));
      }
    }
    std::stable_sort(kept.begin(), kept.end(), lower_score);
    return kept;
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
