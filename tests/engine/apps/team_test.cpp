// The team optimizer: disjoint teams, withholding, fallback and failures.
#include <gtest/gtest.h>

#include <set>

#include "app/optimize_artifacts/optimize_single.h"
#include "app/team/team_optimizer.h"
#include "core/common/error.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using namespace apps_testing;
using S = ArtifactSlotName;
using Set = ArtifactSetName;

// Without hp the request carries no hyper parameters, which leaves the choice of values to the
// optimizer.
OptimizeTeamInterface2 team(std::vector<OptimizeArtifactInterface> members, std::vector<double> weights,
                            std::optional<TeamOptimizeHyperParam> hp = std::nullopt) {
  return {std::move(members), std::move(weights), hp};
}

// Per slot one piece rich in ATK and one rich in HP.
std::vector<Artifact> atk_and_hp_pool() {
  // Ids 10 to 14 are the ATK pieces and 20 to 24 the HP pieces, the last digit being the slot.
  // Tests below expect these very ids, and one of them relies on artifact 10 being the first in
  // the pool.
  std::vector<Artifact> pool;
  const StatValue mains[] = {{StatName::HPFixed, 4780}, {StatName::ATKFixed, 311}, {StatName::ATKPercentage, 0.466},
                             {StatName::ATKPercentage, 0.466}, {StatName::ATKPercentage, 0.466}};
  for (int k = 0; k < 5; ++k) {
    pool.push_back(piece(10 + k, static_cast<S>(k), Set::Empty, mains[k], {{StatName::ATKPercentage, 0.2}}));
    // The first two slots keep the same fixed main stat in both variants, so there only the sub
    // stat sets the pieces apart.
    StatValue hp_main = k < 2 ? mains[k] : StatValue{StatName::HPPercentage, 0.466};
    pool.push_back(piece(20 + k, static_cast<S>(k), Set::Empty, hp_main, {{StatName::HPPercentage, 0.2}}));
  }
  return pool;
}

// Empty slots are null and are skipped. The set drops slot and order, so two combinations compare
// equal when they wear the same ids.
std::set<std::uint64_t> ids_of(const std::array<const Artifact*, 5>& c) {
  std::set<std::uint64_t> ids;
  for (const Artifact* a : c)
    if (a) ids.insert(a->id);
  return ids;
}

// Compares the sum of the members' id counts with the size of their union. Two members with five
// pieces each make 10; one shared piece leaves 9 in the union and fails.
void expect_no_shared_artifact(const TeamSolution& t) {
  std::set<std::uint64_t> seen;
  std::size_t total = 0;
  for (const auto& member : t) {
    const auto ids = ids_of(member);
    total += ids.size();
    seen.insert(ids.begin(), ids.end());
  }
  EXPECT_EQ(seen.size(), total) << "an artifact is worn twice";
}

TEST(TeamOptimizer, DisjointBestCombinationsFormTheFirstTeam) {
  const std::vector<Artifact> pool = atk_and_hp_pool();
  const auto refs = artifact_refs(pool);
  const OptimizeArtifactInterface atk = hu_tao_request(TargetFunctionName::MaxATK, {});
  const OptimizeArtifactInterface hp = hu_tao_request(TargetFunctionName::MaxHP, {});
  // The two members want different pieces, one ATK and the other HP, so their own best
  // combinations do not clash. The first team must then be exactly what each member gets when
  // searched alone.
  const TeamOptimization got = optimize_team(team({atk, hp}, {1.0, 0.5}), refs);
  ASSERT_FALSE(got.teams.empty());
  EXPECT_EQ(ids_of(got.teams[0][0]), ids_of(optimize_single(atk, refs).results[0].artifacts));
  EXPECT_EQ(ids_of(got.teams[0][1]), ids_of(optimize_single(hp, refs).results[0].artifacts));
  for (const auto& t : got.teams) expect_no_shared_artifact(t);
}

TEST(TeamOptimizer, TwinMembersNeverShareAnArtifact) {
  const std::vector<Artifact> pool = random_pool(31, {4, 4, 4, 4, 4});
  const OptimizeArtifactInterface m = hu_tao_request();
  const TeamOptimization got = optimize_team(team({m, m}, {1.0, 1.0}, team_params(5, 200, 5, 200000, 50)), artifact_refs(pool));
  // The last parameter caps the number of teams. Reaching exactly 50 shows that clashing pairs are
  // passed over without using up places in the list.
  ASSERT_EQ(got.teams.size(), 50u);
  for (const auto& t : got.teams) {
    ASSERT_EQ(t.size(), 2u);
    expect_no_shared_artifact(t);
  }
}

TEST(TeamOptimizer, ZeroWeightsStillKeepUpToCountTeams) {
  const std::vector<Artifact> pool = random_pool(32, {3, 3, 3, 3, 3});
  const OptimizeArtifactInterface m = hu_tao_request();
  // With both weights 0 the members' values cannot tell one team from another. Teams must still be
  // collected up to the cap of 7, not dropped for being worth nothing.
  const TeamOptimization got = optimize_team(team({m, m}, {0.0, 0.0}, team_params(5, 100, 5, 200000, 7)), artifact_refs(pool));
  EXPECT_EQ(got.teams.size(), 7u);
}

TEST(TeamOptimizer, ContestedArtifactsAreWithheldForTheNextPass) {
  // One candidate each: both members want the same best combination; after
  // the first pass its pieces are withheld from the second member.
  const std::vector<Artifact> pool = atk_and_hp_pool();
  const OptimizeArtifactInterface atk = hu_tao_request(TargetFunctionName::MaxATK, {});
  // Each member brings one candidate, and both bring 10 to 14, so the first pass finds no team.
  // The withholding step of 5 covers all five contested pieces at once, so a single new search
  // gives the second member 20 to 24.
  const TeamOptimization got = optimize_team(team({atk, atk}, {1, 1}, team_params(5, 1, 5, 1000, 10)), artifact_refs(pool));
  ASSERT_EQ(got.teams.size(), 1u);
  EXPECT_EQ(ids_of(got.teams[0][0]), (std::set<std::uint64_t>{10, 11, 12, 13, 14}));
  EXPECT_EQ(ids_of(got.teams[0][1]), (std::set<std::uint64_t>{20, 21, 22, 23, 24}));
  EXPECT_EQ(got.single_optimizations, 3u) << "two at the start, one for the second member after pass 1";
}

TEST(TeamOptimizer, FallbackKeepsTheFirstBestAndGivesOneTeam) {
  // Nothing is withheld (mva_step 0), so every pass fails the same way.
  const std::vector<Artifact> pool = atk_and_hp_pool();
  const OptimizeArtifactInterface atk = hu_tao_request(TargetFunctionName::MaxATK, {});
  // With one candidate each and nothing withheld, no pass can form a team. The first member then
  // keeps its best combination and the second is dressed from what remains, which gives one team
  // although ten are allowed.
  const TeamOptimization got = optimize_team(team({atk, atk}, {1, 1}, team_params(0, 1, 3, 1000, 10)), artifact_refs(pool));
  ASSERT_EQ(got.teams.size(), 1u);
  EXPECT_EQ(ids_of(got.teams[0][0]), (std::set<std::uint64_t>{10, 11, 12, 13, 14}));
  EXPECT_EQ(ids_of(got.teams[0][1]), (std::set<std::uint64_t>{20, 21, 22, 23, 24}));
}

TEST(TeamOptimizer, FailuresEndTheCall) {
  const std::vector<Artifact> pool = atk_and_hp_pool();
  const auto refs = artifact_refs(pool);
  const OptimizeArtifactInterface atk = hu_tao_request(TargetFunctionName::MaxATK, {});
  OptimizeArtifactInterface impossible = atk;
  impossible.constraint = ConstraintConfig{};
  // No combination of this pool comes near 10 million HP, so this member has no candidate at all,
  // and that must fail the whole call instead of leaving a place unfilled.
  impossible.constraint->hp_min = 1e7;
  EXPECT_THROW(optimize_team(team({}, {}), refs), EngineError);
  // Every member needs a weight, so one weight for two members is an error, while surplus weights
  // are accepted at the end of this test.
  EXPECT_THROW(optimize_team(team({atk, atk}, {1}), refs), EngineError);
  EXPECT_THROW(optimize_team(team({atk, impossible}, {1, 1}), refs), EngineError);
  EXPECT_THROW(optimize_team(team({atk}, {1}, team_params(5, 10, 5, 0, 10)), refs), EngineError) << "max_search 0";
  EXPECT_NO_THROW(optimize_team(team({atk}, {1, 2, 3}), refs)) << "extra weights are ignored";
}

TEST(TeamOptimizer, SingleMemberTeamsAreItsCandidates) {
  const std::vector<Artifact> pool = random_pool(33, {3, 3, 3, 3, 3});
  const auto refs = artifact_refs(pool);
  const OptimizeArtifactInterface m = hu_tao_request();
  // The limits of 20 candidates and 20 teams match the 20 results asked of the single search, so
  // both lists can be compared entry by entry.
  const TeamOptimization got = optimize_team(team({m}, {1}, team_params(5, 20, 5, 1000, 20)), refs);
  const SingleOptimization single = optimize_single(m, refs, 20);
  ASSERT_EQ(got.teams.size(), single.results.size());
  // This compares pointers, not contents, which works because both searches were given the same
  // refs.
  for (std::size_t i = 0; i < got.teams.size(); ++i) EXPECT_EQ(got.teams[i][0], single.results[i].artifacts);
}

// The members' first lists searched apart and handed in give the teams of
// the search that runs them itself, later passes and withholding included.
TEST(TeamOptimizer, FirstListsSearchedApartGiveTheSameTeams) {
  const std::vector<Artifact> contested = atk_and_hp_pool();
  const std::vector<Artifact> mixed = random_pool(41, {4, 4, 4, 4, 4});
  const OptimizeArtifactInterface atk = hu_tao_request(TargetFunctionName::MaxATK, {});
  const OptimizeArtifactInterface hu_tao = hu_tao_request();
  struct Case {
    const char* name;
    const std::vector<Artifact>* pool;
    OptimizeTeamInterface2 request;
  };
  // The cases cover a second pass with withheld pieces, the fallback, twins on either side of a
  // different member, and a team without any possible clash. The pools are held by pointer and
  // must outlive the table.
  const Case cases[] = {
      {"withheld after the first pass", &contested, team({atk, atk}, {1, 1}, team_params(5, 1, 5, 1000, 10))},
      {"fallback", &contested, team({atk, atk}, {1, 1}, team_params(0, 1, 3, 1000, 10))},
      {"three members", &mixed, team({hu_tao, atk, hu_tao}, {1, 0.5, 2}, team_params(5, 30, 5, 20000, 25))},
      {"one member", &mixed, team({atk}, {1}, team_params(5, 10, 5, 1000, 10))},
  };
  for (const Case& c : cases) {
    const auto refs = artifact_refs(*c.pool);
    // Lists must be in member order, since a list's position says whose candidates it holds. They
    // are built from the same refs as the team search, because teams are compared by pointer.
    std::vector<std::vector<MemberCandidate>> lists;
    for (std::size_t m = 0; m < c.request.single_interfaces.size(); ++m)
      lists.push_back(member_candidates(c.request, m, refs));
    const TeamOptimization whole = optimize_team(c.request, refs);
    const TeamOptimization apart = optimize_team(c.request, refs, {}, &lists);
    ASSERT_FALSE(whole.teams.empty()) << c.name;
    EXPECT_EQ(apart.teams, whole.teams) << c.name;
  }
}

TEST(TeamOptimizer, GivenListsMustFitTheTeamAndThePool) {
  const std::vector<Artifact> pool = atk_and_hp_pool();
  const auto refs = artifact_refs(pool);
  const OptimizeArtifactInterface atk = hu_tao_request(TargetFunctionName::MaxATK, {});
  const OptimizeTeamInterface2 request = team({atk, atk}, {1, 1});
  const std::vector<MemberCandidate> first = member_candidates(request, 0, refs);
  ASSERT_FALSE(first.empty());
  // Turns the outcome into text, so that a call that wrongly succeeds shows up as a mismatch. The
  // pool is a parameter because one case searches a smaller pool than the one the lists came from.
  const auto message = [&](const std::vector<std::vector<MemberCandidate>>& lists, std::span<const Artifact* const> p) {
    try {
      optimize_team(request, p, {}, &lists);
    } catch (const EngineError& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  EXPECT_EQ(message({first}, refs), "team optimization got candidate lists for 1 members, the team has 2");
  // A candidate over a piece the pool no longer holds.
  const std::span<const Artifact* const> without_first(refs.data() + 1, refs.size() - 1);
  // The shortened span leaves out artifact 10, which the best ATK combination wears, so the lists
  // no longer fit the pool. The message counts members from 1.
  EXPECT_EQ(message({first, first}, without_first),
            "the candidates of team member 1 name artifact 10, which is not in the collection");
  // Members are indexed from 0, so 2 is one past the end of a team of two.
  EXPECT_THROW(member_candidates(request, 2, refs), EngineError);
}

}  // namespace
}  // namespace zelo
