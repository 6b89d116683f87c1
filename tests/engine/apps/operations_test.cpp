// The five application operations through their JSON arguments and results.
#include <gtest/gtest.h>

#include "api/operations.h"
#include "core/common/error.h"

namespace zelo {
namespace {

Json hu_tao_character() {
  return {{"name", "HuTao"}, {"level", 90}, {"ascend", false}, {"constellation", 0}, {"skill1", 9},
          {"skill2", 9},     {"skill3", 9}, {"params", "NoConfig"}};
}
Json homa() { return {{"name", "StaffOfHoma"}, {"level", 90}, {"ascend", false}, {"refine", 1}, {"params", "NoConfig"}}; }
Json max_atk() { return {{"name", "MaxATK"}, {"params", "NoConfig"}}; }

// Each piece is a level 20, five-star GladiatorsFinale, so pieces built here differ just in id,
// slot, main stat and substats. The main stat is a two-element array of name and value, the same
// shape as each entry of `subs`; without substats the field is an empty array, not null.
Json artifact(std::uint64_t id, const char* slot, const char* main, double value, Json subs = Json::array()) {
  return {{"set_name", "GladiatorsFinale"}, {"slot", slot}, {"level", 20}, {"star", 5},
          {"main_stat", Json::array({main, value})}, {"sub_stats", std::move(subs)}, {"id", id}};
}

// Ids follow the position in the pool, 1 to 5. The two heads are the one choice left open, so the
// pool allows 1 * 1 * 1 * 2 = 2 combinations. The CriticalRate head has to stay last, because
// worn_without_goblet() drops the last element.
Json pool_without_goblet() {
  return Json::array({artifact(1, "Flower", "HPFixed", 4780), artifact(2, "Feather", "ATKFixed", 311),
                      artifact(3, "Sand", "ATKPercentage", 0.466), artifact(4, "Head", "ATKPercentage", 0.466),
                      artifact(5, "Head", "CriticalRate", 0.311)});
}

// What a character wears: one piece a slot (the pool's first head).
Json worn_without_goblet() {
  Json worn = pool_without_goblet();
  // Removes id 5, the second head, and leaves ids 1 to 4 with one piece in each filled slot.
  worn.erase(worn.size() - 1);
  return worn;
}

// `buffs` has to be present even when empty: OptimizeReportsDecodingFailures erases it and expects
// an error. A null `constraint` asks for no constraint.
Json optimize_request() {
  return {{"character", hu_tao_character()}, {"weapon", homa()}, {"target_function", max_atk()},
          {"buffs", Json::array()}, {"constraint", nullptr}};
}

TEST(ApplicationOperations, OptimizeLeavesAMissingSlotEmpty) {
  // Operations take their arguments as one JSON array in positional order, here the request and
  // then the pool. The two possible combinations, one for each head, give exactly two results.
  const Json out = call_operation("OptimizeSingleWasm.optimize", Json::array({optimize_request(), pool_without_goblet()}));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_TRUE(out[0]["goblet"].is_null());
  EXPECT_EQ(out[0]["flower"], 1);
  EXPECT_EQ(out[0]["feather"], 2);
  EXPECT_EQ(out[0]["sand"], 3);
  EXPECT_EQ(out[0]["head"], 4) << "the ATK% head gives more attack";
  // The ratio compares an entry with the best one, so the first is exactly 1.0 and the runner-up
  // lies strictly below it.
  EXPECT_EQ(out[0]["ratio"], 1.0);
  EXPECT_LT(out[1]["ratio"].get<double>(), 1.0);
  EXPECT_GT(out[0]["value"].get<double>(), out[1]["value"].get<double>());
}

TEST(ApplicationOperations, IdentifiersBeyondExactNumbersCannotBeReturned) {
  Json pool = pool_without_goblet();
  // This is 2^53. From there on a double no longer tells neighbouring integers apart: 2^53 + 1
  // rounds to 2^53. The limit itself already fails. The id sits on the pool's only flower, so
  // every combination that fills the slot would have to return it.
  pool[0]["id"] = 9007199254740992ull;
  EXPECT_THROW(call_operation("OptimizeSingleWasm.optimize", Json::array({optimize_request(), pool})), EngineError);
}

TEST(ApplicationOperations, OptimizeReportsDecodingFailures) {
  Json request = optimize_request();
  // The request alone is at fault here; the empty pool that goes with it is valid input.
  request.erase("buffs");
  try {
    call_operation("OptimizeSingleWasm.optimize", Json::array({request, Json::array()}));
    // Reached just when the call returns normally. An exception of another type is not caught
    // below and fails the test as well.
    FAIL();
  } catch (const EngineError& e) {
    EXPECT_STREQ(e.what(), "missing field `buffs`");
  }
}

TEST(ApplicationOperations, TeamResultHasOneEntryPerMember) {
  // Both members make the same request and therefore compete for the same pieces. `weights` has
  // one number for each entry of `single_interfaces`.
  const Json team = {{"single_interfaces", Json::array({optimize_request(), optimize_request()})},
                     {"weights", Json::array({1, 1})},
                     {"hyper_param", {{"mva_step", 5}, {"work_space", 10}, {"max_re_optimize", 5}, {"max_search", 1000}, {"count", 3}}}};
  Json pool = pool_without_goblet();
  // Adds a second copy of each piece under ids 11 to 15, so that each member can have a flower of
  // its own. The loop walks a fresh pool because appending to the array being iterated could
  // invalidate its iterators.
  for (const Json& a : pool_without_goblet()) {
    Json b = a;
    b["id"] = a["id"].get<int>() + 10;
    pool.push_back(b);
  }
  const Json out = call_operation("TeamOptimizationWasm.optimize_team2", Json::array({team, pool}));
  // Without this check an empty list would skip the loop below and the test would pass without
  // examining a team.
  ASSERT_FALSE(out["artifacts"].empty());
  for (const Json& t : out["artifacts"]) {
    // A team is an array with one set of slots per member. Different flower ids show that one
    // piece is not given to two members.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NE(t[0]["flower"], t[1]["flower"]);
    EXPECT_TRUE(t[0]["goblet"].is_null());
  }
}

// Runs the team search in two stages, first the candidates of each member and then the team built
// from them, and requires the same JSON as the one-call search. Unequal weights make the members
// differ although their requests are equal.
TEST(ApplicationOperations, TeamFromCandidatesSearchedApartIsTheTeamSearch) {
  const Json team = {{"single_interfaces", Json::array({optimize_request(), optimize_request(), optimize_request()})},
                     {"weights", Json::array({1, 0.5, 2})},
                     {"hyper_param", {{"mva_step", 5}, {"work_space", 20}, {"max_re_optimize", 5}, {"max_search", 1000}, {"count", 10}}}};
  Json pool = pool_without_goblet();
  // Copies get ids 11 to 15 and 21 to 25. With the originals that makes 15 pieces and three of
  // each filled slot, enough to dress all three members.
  for (int copy = 1; copy <= 2; ++copy)
    for (const Json& a : pool_without_goblet()) {
      Json b = a;
      b["id"] = a["id"].get<int>() + 10 * copy;
      pool.push_back(b);
    }
  // The candidates cross as JSON text, as between workers.
  Json lists = Json::array();
  // Members are numbered from 0. Dumping and parsing again has to keep each number exact, since
  // the result is later compared with `whole` without a tolerance.
  for (int m = 0; m < 3; ++m)
    lists.push_back(Json::parse(call_operation("TeamOptimizationWasm.member_candidates", Json::array({team, pool, m})).dump()));
  ASSERT_FALSE(lists[0].empty());
  EXPECT_TRUE(lists[0][0]["goblet"].is_null());
  EXPECT_EQ(lists[0][0]["ratio"], 1.0);
  const Json whole = call_operation("TeamOptimizationWasm.optimize_team2", Json::array({team, pool}));
  ASSERT_FALSE(whole["artifacts"].empty());
  EXPECT_EQ(call_operation("TeamOptimizationWasm.optimize_team_with_candidates", Json::array({team, pool, lists})), whole);

  // Turns an expected error into its message so that one EXPECT_EQ can check it. A call that
  // succeeds yields "no failure", which matches none of the expected texts; exceptions other than
  // EngineError pass through.
  const auto failure = [&](const char* op, const Json& args) {
    try {
      call_operation(op, args);
    } catch (const EngineError& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  // The argument counts from 0 but the message counts from 1, so index 3 is reported as member 4.
  EXPECT_EQ(failure("TeamOptimizationWasm.member_candidates", Json::array({team, pool, 3})),
            "team optimization has no member 4: the team has 3");
  // Works on a copy, so the valid lists stay as they were. Id 999 lies outside 1 to 5, 11 to 15
  // and 21 to 25, so the candidate points at a piece the pool does not have.
  Json foreign = lists;
  foreign[1][0]["flower"] = 999;
  EXPECT_EQ(failure("TeamOptimizationWasm.optimize_team_with_candidates", Json::array({team, pool, foreign})),
            "a team candidate names artifact 999, which is not in the collection");
  // A missing argument is reported by its position counted from 1, together with its name.
  EXPECT_EQ(failure("TeamOptimizationWasm.optimize_team_with_candidates", Json::array({team, pool})),
            "invalid length 2, expected argument 3 (candidates)");
}

TEST(ApplicationOperations, PotentialRecordAndRanking) {
  const Json subs = Json::array({Json::array({"ATKFixed", 14}), Json::array({"HPFixed", 209}),
                                 Json::array({"DEFFixed", 16}), Json::array({"CriticalRate", 0.039})});
  // The two pieces share their stats and differ in id and level: 7 is finished at level 20, while
  // 8 is at level 16 and can still improve.
  Json done = artifact(7, "Head", "ATKPercentage", 0.466, subs), one_left = done;
  one_left["level"] = 16;
  one_left["id"] = 8;
  Json params = Json::object();
  // Builds keys such as "atk_use" and "atk_weight" for ten stats, with only "critical_use" true.
  // The comparison goes through std::string because comparing two `const char*` would compare
  // addresses.
  for (const char* stem : {"atk", "atk_p", "hp", "hp_p", "def", "def_p", "critical", "critical_damage",
                           "elemental_mastery", "recharge"}) {
    params[std::string(stem) + "_use"] = std::string(stem) == "critical";
    params[std::string(stem) + "_weight"] = 1.0;
  }
  const Json f = {{"name", "ArtifactEff"}, {"config", {{"ArtifactEff", params}}}};
  const Json out = call_operation("PotentialInterface.get_potential", Json::array({Json::array({done, one_left}), f}));
  // Results are [id, score] pairs, best first, so 8 comes before 7 although 7 was passed first.
  // Only the critical rate counts: the finished piece scores 1.0, and the level 16 piece gains
  // about 0.2115 for what it may still become.
  EXPECT_EQ(out, Json::array({Json::array({8, 1.2115384615384617}), Json::array({7, 1.0})}));

  // Without a `config` nothing is counted: both pieces score 0.0, and the tie comes back in the
  // order they were passed.
  const Json none = call_operation("PotentialInterface.get_potential",
                                   Json::array({Json::array({done, one_left}), {{"name", "ArtifactEff"}}}));
  EXPECT_EQ(none, Json::array({Json::array({7, 0.0}), Json::array({8, 0.0})}));

  // One missing weight is enough to reject the whole config. The artifact list is empty in this
  // call and the next, so the errors cannot come from scoring a piece.
  params.erase("recharge_weight");
  EXPECT_THROW(call_operation("PotentialInterface.get_potential",
                              Json::array({Json::array(), {{"name", "ArtifactEff"}, {"config", {{"ArtifactEff", params}}}}})),
               EngineError);
  EXPECT_THROW(call_operation("PotentialInterface.get_potential", Json::array({Json::array(), {{"name", "Other"}}})),
               EngineError);
}

TEST(ApplicationOperations, BonusPerStatListsEveryField) {
  const Json input = {{"character", hu_tao_character()}, {"weapon", homa()}, {"buffs", Json::array()},
                      {"artifacts", worn_without_goblet()}, {"tf", max_atk()}};
  // The fields are asserted before they are read because `out` is const, and operator[] on a const
  // Json object requires the key to exist.
  const Json out = call_operation("BonusPerStat.bonus_per_stat", Json::array({input}));
  for (const char* field : {"atk", "atk_percentage", "def", "def_percentage", "hp", "hp_percentage", "critical_rate",
                            "critical_damage", "recharge", "elemental_mastery"})
    ASSERT_TRUE(out.contains(field)) << field;
  EXPECT_EQ(out["atk"].size(), 10u);
  // A stat can have an empty list, but its key is still there. Attack, the target here, does not
  // depend on the critical rate.
  EXPECT_TRUE(out["critical_rate"].empty());
}

TEST(ApplicationOperations, BestSetEntriesAreTaggedSetTypes) {
  // With defence as the target the answer is predictable: the one entry names a defence set, and
  // all three of its stats are DEFPercentage.
  const Json request = {{"character", hu_tao_character()}, {"weapon", homa()},
                        {"target_function", {{"name", "MaxDEF"}, {"params", "NoConfig"}}}};
  const Json out = call_operation("CalcArtifactBestSet.calc_artifact_best_set", Json::array({request}));
  ASSERT_EQ(out.size(), 1u);
  // The braces hold a single key and value, so this is the object {"Set4": "HuskOfOpulentDreams"}
  // and not an array of two strings.
  EXPECT_EQ(out[0]["set_type"], Json({{"Set4", "HuskOfOpulentDreams"}}));
  EXPECT_EQ(out[0]["stats"], Json::array({"DEFPercentage", "DEFPercentage", "DEFPercentage"}));
  EXPECT_GT(out[0]["value"].get<double>(), 0.0);
}

}  // namespace
}  // namespace zelo
