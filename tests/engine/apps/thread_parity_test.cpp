// The long computations give the same answer on 1, 2 and 4 threads, and the
// team search's answer is the one a plain walk of the teams in order gives.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "app/best_set/best_set.h"
#include "app/optimize_artifacts/optimize_single.h"
#include "app/potential/artifact_eff.h"
#include "app/potential/potential.h"
#include "app/team/team_optimizer.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using namespace apps_testing;

constexpr int kThreadCounts[] = {1, 2, 4};

RunControl on_threads(int n) {
  RunControl c;
  c.threads = n;
  return c;
}

// ---- team ----------------------------------------------------------------

using TeamIds = std::vector<std::vector<std::uint64_t>>;  // per member, ids by slot (0 for none)

TeamIds ids_of(const TeamSolution& t) {
  TeamIds out;
  for (const auto& member : t) {
    std::vector<std::uint64_t> ids;
    for (const Artifact* a : member) ids.push_back(a ? a->id : 0);
    out.push_back(ids);
  }
  return out;
}

// The first pass written from the rules directly: every team in
// lexicographic order of candidate indices until `max_search` are reached,
// the best `count` kept, ties to the team met first.
std::vector<TeamIds> walk_in_order(const OptimizeTeamInterface2& request, std::span<const Artifact* const> pool) {
  const TeamOptimizeHyperParam hp = *request.hyper_param;
  std::vector<std::vector<OptimizationEntry>> lists;
  for (const auto& m : request.single_interfaces)
    lists.push_back(optimize_single(m, pool, hp.work_space, FormulaUse::Ignore).results);
  struct Found {
    double score;
    std::size_t order;
    TeamIds ids;
  };
  std::vector<Found> found;
  std::vector<std::size_t> path;
  std::multiset<std::uint64_t> used;
  const std::size_t n = lists.size();
  std::function<void(std::size_t, double)> walk = [&](std::size_t d, double score) {
    if (d == n) {
      TeamIds ids;
      for (std::size_t m = 0; m < n; ++m) {
        std::vector<std::uint64_t> member;
        for (const Artifact* a : lists[m][path[m]].artifacts) member.push_back(a ? a->id : 0);
        ids.push_back(member);
      }
      found.push_back({score, found.size(), ids});
      return;
    }
    for (std::size_t j = 0; j < lists[d].size() && found.size() < hp.max_search; ++j) {
      const auto& c = lists[d][j].artifacts;
      bool clash = false;
      for (const Artifact* a : c) clash = clash || (a && used.contains(a->id));
      if (clash) continue;
      for (const Artifact* a : c)
        if (a) used.insert(a->id);
      path.push_back(j);
      walk(d + 1, score + request.weights[d] * lists[d][j].ratio);
      path.pop_back();
      for (const Artifact* a : c)
        if (a) used.erase(used.find(a->id));
    }
  };
  walk(0, 0.0);
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.score > b.score; });
  if (found.size() > hp.count) found.resize(hp.count);
  std::vector<TeamIds> out;
  for (const Found& f : found) out.push_back(f.ids);
  return out;
}

struct TeamCase {
  const char* name;
  std::vector<TargetFunctionName> members;
  std::vector<double> weights;
  TeamOptimizeHyperParam hp;
  bool first_pass;  // answered by the first pass (checked against the plain walk)
};

TEST(ThreadParity, TeamSearchIsTheSameOnEveryThreadCount) {
  const std::vector<Artifact> pool = random_pool(11, {5, 5, 5, 5, 5});
  const auto refs = artifact_refs(pool);
  using T = TargetFunctionName;
  const TeamCase cases[] = {
      // The cap falls inside a subtree of the first member's candidates.
      {"cap inside a subtree", {T::MaxATK, T::MaxHP}, {1.0, 0.5}, team_params(5, 40, 5, 97, 25), true},
      {"no cap, equal weights", {T::MaxATK, T::MaxHP}, {1.0, 1.0}, team_params(5, 30, 5, 1000000, 60), true},
      // Two alike members: their best combinations clash in the first passes.
      {"alike members", {T::MaxATK, T::MaxATK}, {1.0, 1.0}, team_params(5, 30, 5, 1000000, 60), false},
      {"all weights zero: every score ties", {T::MaxHP, T::MaxATK}, {0.0, 0.0}, team_params(5, 20, 5, 1000000, 15), true},
      {"three members", {T::MaxATK, T::MaxHP, T::MaxDEF}, {1.0, 0.7, 0.3}, team_params(5, 15, 5, 2000, 40), true},
      // One candidate each for the same objective: they clash, artifacts are
      // withheld and the lists made again.
      {"withheld and searched again", {T::MaxATK, T::MaxATK}, {1.0, 1.0}, team_params(5, 1, 5, 1000, 10), false},
  };
  for (const TeamCase& c : cases) {
    OptimizeTeamInterface2 request;
    for (T tf : c.members) request.single_interfaces.push_back(hu_tao_request(tf, {}));
    request.weights = c.weights;
    request.hyper_param = c.hp;
    std::vector<TeamIds> one;
    for (int threads : kThreadCounts) {
      const TeamOptimization got = optimize_team(request, refs, on_threads(threads));
      std::vector<TeamIds> teams;
      for (const TeamSolution& t : got.teams) teams.push_back(ids_of(t));
      ASSERT_FALSE(teams.empty()) << c.name;
      if (threads == 1) {
        one = teams;
        if (c.first_pass) {
          EXPECT_EQ(teams, walk_in_order(request, refs)) << c.name;
        }
      } else {
        EXPECT_EQ(teams, one) << c.name << " on " << threads << " threads";
      }
    }
  }
}

// ---- best set --------------------------------------------------------------

CalcArtifactBestSetInterface best_set_request(TargetFunctionName tf) {
  const OptimizeArtifactInterface r = hu_tao_request(tf, {});
  CalcArtifactBestSetInterface b;
  b.character = r.character;
  b.weapon = r.weapon;
  b.target_function = r.target_function;
  return b;
}

using EntryKey = std::tuple<int, int, int, std::array<StatName, 3>, double>;

std::vector<EntryKey> keys(const std::vector<BestSetEntry>& entries) {
  std::vector<EntryKey> out;
  for (const BestSetEntry& e : entries)
    out.emplace_back(static_cast<int>(e.kind), static_cast<int>(e.first), static_cast<int>(e.second), e.stats, e.value);
  return out;
}

// The shares' answers merged as the interface merges its workers': best
// first by value, a tie to the lower share, then each share's own order.
std::vector<EntryKey> merge_shares(const std::vector<std::vector<BestSetEntry>>& shares, std::size_t keep) {
  struct Item {
    double value;
    std::size_t share, rank;
    EntryKey key;
  };
  std::vector<Item> all;
  for (std::size_t s = 0; s < shares.size(); ++s) {
    const std::vector<EntryKey> k = keys(shares[s]);
    for (std::size_t r = 0; r < k.size(); ++r) {
      const std::size_t from_best = k.size() - 1 - r;
      all.push_back({std::get<4>(k[r]), s, from_best, k[r]});
    }
  }
  std::sort(all.begin(), all.end(), [](const Item& a, const Item& b) {
    if (a.value != b.value) return a.value > b.value;
    return a.share != b.share ? a.share < b.share : a.rank < b.rank;
  });
  if (all.size() > keep) all.resize(keep);
  std::vector<EntryKey> out;
  for (auto it = all.rbegin(); it != all.rend(); ++it) out.push_back(it->key);
  return out;
}

TEST(ThreadParity, BestSetDependsOnTheSeedOnly) {
  for (TargetFunctionName tf : {TargetFunctionName::MaxATK, TargetFunctionName::HuTaoDefault}) {
    const CalcArtifactBestSetInterface request = best_set_request(tf);
    BestSetOptions options;
    options.samples = 8;
    options.keep = 30;
    const std::vector<EntryKey> one = keys(calc_artifact_best_set(request, options, std::uint64_t{42}, on_threads(1)));
    ASSERT_FALSE(one.empty());
    for (int threads : kThreadCounts)
      EXPECT_EQ(keys(calc_artifact_best_set(request, options, std::uint64_t{42}, on_threads(threads))), one)
          << threads << " threads";
    EXPECT_NE(keys(calc_artifact_best_set(request, options, std::uint64_t{43}, on_threads(2))), one)
        << "another seed draws other samples";

    // Shared out among parts (the interface's workers) and merged back.
    for (std::uint32_t count : {2u, 3u, 7u}) {
      std::vector<std::vector<BestSetEntry>> shares;
      for (std::uint32_t index = 0; index < count; ++index) {
        BestSetOptions part = options;
        part.part = RunPart{index, count};
        shares.push_back(calc_artifact_best_set(request, part, std::uint64_t{42}, on_threads(2)));
      }
      EXPECT_EQ(merge_shares(shares, options.keep), one) << count << " parts";
    }
  }
}

// ---- potential ---------------------------------------------------------------

std::vector<Artifact> unfinished_pool() {
  std::vector<Artifact> pool = random_pool(5, {12, 12, 12, 12, 12});
  std::mt19937_64 rng(9);
  for (Artifact& a : pool) {
    // Back to an earlier level with fewer rolls: keep the first three or four.
    const int level = static_cast<int>(rng() % 5) * 4;
    a.level = level;
    if (a.sub_stats.size() == 4 && rng() % 2 == 0) a.sub_stats.pop_back();
  }
  // Two equal artifacts under other ids: a tie the ranking must keep in order.
  Artifact twin = pool[3];
  twin.id = 1000;
  pool.insert(pool.begin() + 1, twin);
  return pool;
}

TEST(ThreadParity, PotentialRankingIsTheSameOnEveryThreadCount) {
  const std::vector<Artifact> pool = unfinished_pool();
  ArtifactEffParams p;
  for (std::size_t i = 0; i < p.use.size(); ++i) {
    p.use[i] = i % 3 != 1;
    p.weight[i] = 0.25 + 0.1 * static_cast<double>(i);
  }
  const ArtifactEff f(p);
  // The reference: each artifact alone, ranked with ties in input order.
  std::vector<std::pair<std::uint64_t, double>> expected;
  for (const Artifact& a : pool) expected.emplace_back(a.id, f.engine().expectation(f, a));
  std::stable_sort(expected.begin(), expected.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  for (int threads : kThreadCounts)
    EXPECT_EQ(get_potential(pool, f, on_threads(threads)), expected) << threads << " threads";
}

}  // namespace
}  // namespace zelo
