#include "app/team/team_optimizer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "app/common/parallel_parts.h"
#include "app/optimize_artifacts/optimize_single.h"
#include "app/team/team_collector.h"
#include "app/team/team_pass.h"
#include "app/team/team_progress.h"
#include "core/common/error.h"

namespace zelo {

TeamHyperParams TeamHyperParams::from(const std::optional<TeamOptimizeHyperParam>& p) {
  if (!p) return {};
  return {p->mva_step, p->work_space, p->max_re_optimize, p->max_search, p->count};
}

namespace {

// What one search level shares with the levels of its fallback.
struct TeamRun {
  const TeamHyperParams& hp;
  int threads;
  const RunControl& control;
  TeamProgress* progress;  // null: not reported (the fallback's levels)
  TeamOptimization& stats;
};

class TeamSearch {
 public:
  TeamSearch(std::span<const OptimizeArtifactInterface> members, std::span<const double> weights,
             std::size_t first_member, TeamRun& run)
      : members_(members), weights_(weights), first_member_(first_member), run_(run), hp_(run.hp) {}

  std::vector<TeamSolution> run(std::span<const Artifact* const> pool,
                                const std::vector<std::vector<MemberCandidate>>* first_lists = nullptr) {
    position_.clear();
    ids_.clear();
    for (const Artifact* a : pool)
      if (position_.emplace(a->id, static_cast<std::uint32_t>(ids_.size())).second) ids_.push_back(a->id);
    std::vector<CandidateList> lists(members_.size());
    // A pass's items: the lists it makes, then its search.
    std::size_t made = first_lists ? 0 : members_.size();
    start_pass(made + 1, hp_.max_re_optimize <= 1);
    if (first_lists)
      take_lists(lists, *first_lists);
    else
      fill_lists(lists, 0, pool);
    for (std::uint32_t pass = 0; pass < hp_.max_re_optimize; ++pass) {
      std::vector<std::uint64_t> conflicts(ids_.size(), 0);
      std::vector<ScoredTeam> found = search(lists, conflicts, made);
      if (!found.empty()) {
        if (run_.progress) run_.progress->offer_best(found.front().score);
        return solutions(lists, found);
      }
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
      made = members_.size() - 1;  // the first member keeps its list
      // After the last pass the lists serve only the fallback, beyond the bar.
      if (pass + 1 < hp_.max_re_optimize)
        start_pass(made + 1, pass + 2 >= hp_.max_re_optimize);
      else
        start_pass(0, true);
      fill_lists(lists, 1, reduced);
    }
    return fallback(lists.front(), pool);
  }

 private:
  void start_pass(std::size_t items, bool last) {
    if (run_.progress) run_.progress->start_pass(items, last);
  }
  void report(std::size_t item, double fraction, std::uint64_t evaluations = 0) {
    if (run_.progress) run_.progress->item(item, fraction, evaluations);
  }

  // The candidate lists of members `from`.. over `pool`, one single
  // optimization each, side by side, each the pass's item of its place. A
  // failure is the first failing member's, as if they had run in order.
  void fill_lists(std::vector<CandidateList>& lists, std::size_t from, std::span<const Artifact* const> pool) {
    const std::size_t n = members_.size() - from;
    std::vector<SingleOptimization> singles(n);
    std::vector<std::exception_ptr> errors(n);
    // The members share the threads: each search gets its part of them
    // (its answer is the same on any number).
    const int inner = std::max(1, run_.threads / static_cast<int>(std::max<std::size_t>(n, 1)));
    run_parts(
        n, run_.threads,
        [&](std::size_t k, int) {
          try {
            OptimizeArtifactInterface member = members_[from + k];
            if (!member.threads) member.threads = inner;
            RunControl own;
            own.cancel = run_.control.cancel;
            own.progress_interval = run_.control.progress_interval;
            if (run_.progress) own.on_progress = [this, k](const Progress& p) { report(k, p.fraction(), p.evaluations); };
            singles[k] = optimize_single(member, pool, hp_.work_space, FormulaUse::Ignore, own);
          } catch (...) {
            errors[k] = std::current_exception();
          }
          report(k, 1.0, singles[k].evaluations);
        },
        run_.control.cancel);
    throw_if_cancelled(run_.control);
    for (const std::exception_ptr& e : errors)
      if (e) std::rethrow_exception(e);
    for (std::size_t k = 0; k < n; ++k) {
      ++run_.stats.single_optimizations;
      run_.stats.evaluations += singles[k].evaluations;
      lists[from + k] = candidates(singles[k]);
    }
  }

  // Lists searched elsewhere: one per member, their artifacts in the pool.
  void take_lists(std::vector<CandidateList>& lists, const std::vector<std::vector<MemberCandidate>>& given) {
    if (given.size() != members_.size())
      throw EngineError(fmt::format("team optimization got candidate lists for {} members, the team has {}",
                                    given.size(), members_.size()));
    for (std::size_t m = 0; m < given.size(); ++m) {
      lists[m].reserve(given[m].size());
      for (const MemberCandidate& e : given[m]) {
        for (const Artifact* a : e.artifacts)
          if (a && !position_.contains(a->id))
            throw EngineError(fmt::format("the candidates of team member {} name artifact {}, which is not in the collection",
                                          m + 1, a->id));
        lists[m].push_back(candidate(e.artifacts, e.ratio));
      }
      ++run_.stats.single_optimizations;
    }
  }

  Candidate candidate(const std::array<const Artifact*, 5>& artifacts, double ratio) const {
    Candidate c{artifacts, {}, {}, 0, ratio};
    for (const Artifact* a : artifacts)
      if (a) {
        c.ids.push_back(a->id);
        c.slots[c.slot_count++] = position_.at(a->id);
      }
    return c;
  }

  CandidateList candidates(const SingleOptimization& single) const {
    CandidateList out;
    out.reserve(single.results.size());
    for (const OptimizationEntry& e : single.results) out.push_back(candidate(e.artifacts, e.ratio));
    return out;
  }

  // One pass: complete teams in lexicographic order of candidate indices, at
  // most max_search of them, the best `count` kept. Each candidate of the
  // first member roots a subtree walked on its own; subtrees are merged in
  // their order, so the cap falls where it would in one walk: on the subtree
  // that crosses it, walked again with the room left unless it was walked
  // with that room (it is, when the subtrees before it were merged as it
  // began: always on one thread). Conflicts matter only when no team was
  // kept, and then no subtree met the cap, so every walker's counts add up to
  // those of one walk.
  //
  // Its progress (item `item` of the pass) is the larger of the subtrees done
  // and the complete teams met in order against the cap: the cap usually
  // ends the pass inside its first subtrees.
  std::vector<ScoredTeam> search(const std::vector<CandidateList>& lists, std::vector<std::uint64_t>& conflicts,
                                 std::size_t item) {
    const std::size_t parts = lists[0].size();
    if (hp_.max_search == 0 || parts == 0) return {};
    const int threads = static_cast<int>(std::min<std::size_t>(parts, static_cast<std::size_t>(std::max(1, run_.threads))));
    std::vector<std::unique_ptr<PassWalker>> walkers(static_cast<std::size_t>(threads));

    TeamCollector kept(hp_.count);
    std::mutex merge_mutex;
    struct Walked {
      SubtreeResult result;
      std::uint64_t cap;
    };
    std::vector<std::optional<Walked>> waiting(parts);
    std::size_t next = 0;           // the first subtree not merged yet
    std::uint64_t before = 0;       // complete teams in the merged subtrees
    std::optional<std::size_t> crossing;  // the subtree where the cap falls
    std::uint64_t crossing_room = 0;
    std::atomic<std::size_t> last_needed{parts - 1};
    std::atomic<std::size_t> walked{0};  // subtrees walked or passed over
    const double max_search = static_cast<double>(hp_.max_search);
    const auto report_search = [&](std::uint64_t in_order) {
      const double subtrees = static_cast<double>(walked.load(std::memory_order_relaxed)) / static_cast<double>(parts);
      report(item, std::max(subtrees, static_cast<double>(in_order) / max_search));
    };

    run_parts(
        parts, threads,
        [&](std::size_t j, int worker) {
          if (j > last_needed.load(std::memory_order_relaxed)) {
            walked.fetch_add(1, std::memory_order_relaxed);
            return;
          }
          auto& walker = walkers[static_cast<std::size_t>(worker)];
          if (!walker) walker = std::make_unique<PassWalker>(lists, weights_, ids_.size(), hp_.count);
          // The subtree next in order is walked with the room left, which
          // needs no second walk; its teams count toward the cap as they come.
          std::uint64_t cap = hp_.max_search, merged = 0;
          bool in_order = false;
          {
            std::lock_guard lock(merge_mutex);
            if (j == next && !crossing) {
              cap = hp_.max_search - before;
              merged = before;
              in_order = true;
            }
          }
          std::function<void(std::uint64_t)> on_teams;
          if (run_.progress && in_order) on_teams = [&, merged](std::uint64_t n) { report_search(merged + n); };
          SubtreeResult r = walker->walk(static_cast<std::uint32_t>(j), cap, on_teams);
          walked.fetch_add(1, std::memory_order_relaxed);
          std::lock_guard lock(merge_mutex);
          waiting[j] = Walked{std::move(r), cap};
          while (!crossing && next < parts && waiting[next]) {
            Walked& w = *waiting[next];
            SubtreeResult& s = w.result;
            const std::uint64_t room = hp_.max_search - before;
            if (s.complete >= room) {
              crossing = next;
              crossing_room = room;
              last_needed.store(next, std::memory_order_relaxed);
              // Walked with this very cap: nothing to walk again.
              if (w.cap == room) {
                kept.merge(std::move(s.kept));
                crossing_room = 0;
              }
            } else {
              before += s.complete;
              kept.merge(std::move(s.kept));
            }
            waiting[next].reset();
            ++next;
          }
          if (run_.progress) report_search(crossing ? hp_.max_search : before);
        },
        run_.control.cancel);
    throw_if_cancelled(run_.control);
    if (crossing && crossing_room > 0) {
      PassWalker again(lists, weights_, ids_.size(), hp_.count);
      kept.merge(again.walk(static_cast<std::uint32_t>(*crossing), crossing_room).kept);
    }
    for (const auto& w : walkers)
      if (w)
        for (std::size_t i = 0; i < conflicts.size(); ++i) conflicts[i] += w->conflicts()[i];
    report(item, 1.0);
    return kept.take_best_first();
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
    // The fallback's levels are beyond the planned work: they report nothing.
    TeamRun quiet{run_.hp, run_.threads, run_.control, nullptr, run_.stats};
    TeamSearch rest(members_.subspan(1), weights_.subspan(1), first_member_ + 1, quiet);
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
  std::size_t first_member_;
  TeamRun& run_;
  const TeamHyperParams& hp_;
  std::unordered_map<std::uint64_t, std::uint32_t> position_;  // id -> position in the pool
  std::vector<std::uint64_t> ids_;                               // position -> id
};

}  // namespace

std::vector<MemberCandidate> member_candidates(const OptimizeTeamInterface2& request, std::size_t member,
                                               std::span<const Artifact* const> pool, const RunControl& control) {
  if (member >= request.single_interfaces.size())
    throw EngineError(fmt::format("team optimization has no member {}: the team has {}", member + 1,
                                  request.single_interfaces.size()));
  const TeamHyperParams hp = TeamHyperParams::from(request.hyper_param);
  const SingleOptimization single = optimize_single(request.single_interfaces[member], pool, hp.work_space, FormulaUse::Ignore, control);
  std::vector<MemberCandidate> out;
  out.reserve(single.results.size());
  for (const OptimizationEntry& e : single.results) out.push_back({e.artifacts, e.ratio});
  return out;
}

TeamOptimization optimize_team(const OptimizeTeamInterface2& request, std::span<const Artifact* const> pool,
                               const RunControl& control, const std::vector<std::vector<MemberCandidate>>* first_lists) {
  if (request.single_interfaces.empty()) throw EngineError("team optimization needs at least one member");
  if (request.weights.size() < request.single_interfaces.size())
    throw EngineError(fmt::format("team optimization needs one weight per member: {} members, {} weights",
                                  request.single_interfaces.size(), request.weights.size()));
  const TeamHyperParams hp = TeamHyperParams::from(request.hyper_param);
  TeamOptimization out;
  std::optional<TeamProgress> progress;
  if (control.on_progress) progress.emplace(control.on_progress, control.progress_interval);
  TeamRun run{hp, thread_count(control.threads), control, progress ? &*progress : nullptr, out};
  TeamSearch search(request.single_interfaces, request.weights, 0, run);
  out.teams = search.run(pool, first_lists);
  if (progress) progress->finish();
  return out;
}

}  // namespace zelo
