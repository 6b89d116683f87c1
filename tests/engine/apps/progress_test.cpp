// Progress of the long computations: reported from their threads, never
// going back, reaching the end exactly once and only at the end; and the
// operations take their run control from the caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <set>

#include "api/operations.h"
#include "app/best_set/best_set.h"
#include "app/optimize_artifacts/optimize_single.h"
#include "app/potential/artifact_eff.h"
#include "app/potential/potential.h"
#include "app/team/team_optimizer.h"
#include "core/common/error.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using namespace apps_testing;

// Runs the engine's long computations with a listener attached and compares the progress they
// report with the answers they return, first by direct calls and then through the JSON operations.
// A Recorder's control goes into one computation, whose callbacks fill its list of reports. Once
// the call has returned, expect_sound checks the sequence and the test compares the last report
// with the result. Each run needs a fresh Recorder, because a second run in the same list would
// add a second end.
struct Recorder {
  // Held while a report is stored, since callbacks may come from several worker threads. The tests
  // read the list without it, so they must do so only after the computation has returned.
  std::mutex mutex;
  std::vector<Progress> reports;
  bool returned = false;  // the computation had returned when a report came

  // The callback keeps a plain pointer to this Recorder, so the Recorder must outlive every
  // computation that is given the control.
  RunControl control(int threads, std::chrono::milliseconds interval = std::chrono::milliseconds(100)) {
    RunControl c;
    c.threads = threads;
    c.progress_interval = interval;
    c.on_progress = [this](const Progress& p) {
      std::lock_guard lock(mutex);
      reports.push_back(p);
    };
    return c;
  }

  // Checks neighbouring reports pairwise, so it relies on the order in which they were stored. It
  // has to return void because the ASSERT macros leave it with a bare return.
  void expect_sound(const std::string& what) {
    ASSERT_FALSE(reports.empty()) << what;
    int finals = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
      const Progress& p = reports[i];
      EXPECT_LE(p.done, p.planned) << what;
      // A repeated count is allowed on the way but not at the end: with 4 planned, done values 1,
      // 2, 2, 4 give one final report and pass, while 1, 4, 4 give two and fail.
      if (p.done == p.planned) ++finals;
      if (i == 0) continue;
      const Progress& q = reports[i - 1];
      EXPECT_EQ(p.planned, q.planned) << what;
      EXPECT_GE(p.done, q.done) << what;
      EXPECT_GE(p.evaluations, q.evaluations) << what;
      // Early reports may have no best yet. Once one appears, it must stay present and never fall.
      if (q.best) {
        ASSERT_TRUE(p.best.has_value()) << what;
        EXPECT_GE(*p.best, *q.best) << what;
      }
    }
    EXPECT_EQ(finals, 1) << what;
    EXPECT_EQ(reports.back().done, reports.back().planned) << what << ": the last report is the end";
  }
};

TEST(Progress, EveryLongComputationReachesTheEndOnceOnAnyThreadCount) {
  const std::vector<Artifact> pool = random_pool(3, {4, 4, 4, 4, 4});
  const auto refs = artifact_refs(pool);
  for (int threads : {1, 2, 4}) {
    const std::string on = " on " + std::to_string(threads) + " threads";
    {
      Recorder r;
      const SingleOptimization got = optimize_single(hu_tao_request(TargetFunctionName::MaxATK, {}), refs,
                                                     kSingleResultCount, FormulaUse::Honour, r.control(threads));
      r.expect_sound("single" + on);
      ASSERT_FALSE(got.results.empty());
      // An empty best is unequal to any plain value, so this also fails if the last report carried
      // none.
      EXPECT_EQ(r.reports.back().best, got.results.front().value) << on;
      // The last report has to include the work of every thread, so one sent before all counts
      // were added up would fail here.
      EXPECT_EQ(r.reports.back().evaluations, got.evaluations) << on;
    }
    {
      Recorder r;
      OptimizeTeamInterface2 team;
      team.single_interfaces = {hu_tao_request(TargetFunctionName::MaxATK, {}),
                                hu_tao_request(TargetFunctionName::MaxATK, {})};
      team.weights = {1.0, 1.0};
      TeamOptimizeHyperParam hp;
      hp.work_space = 1;  // the two clash: artifacts withheld, several passes
      team.hyper_param = hp;
      const TeamOptimization got = optimize_team(team, refs, r.control(threads));
      r.expect_sound("team" + on);
      EXPECT_EQ(r.reports.back().evaluations, got.evaluations) << on;
      EXPECT_TRUE(r.reports.back().best.has_value()) << on;
    }
    {
      Recorder r;
      CalcArtifactBestSetInterface b;
      const OptimizeArtifactInterface base = hu_tao_request(TargetFunctionName::MaxATK, {});
      b.character = base.character;
      b.weapon = base.weapon;
      b.target_function = base.target_function;
      BestSetOptions options;
      options.samples = 4;
      const auto got = calc_artifact_best_set(b, options, std::uint64_t{1}, r.control(threads));
      r.expect_sound("best set" + on);
      ASSERT_FALSE(got.empty());
      // The best set list is read from its back, where its highest value is expected, while the
      // single and potential results are compared through their front.
      EXPECT_EQ(r.reports.back().best, got.back().value) << "the best estimate" << on;
      // Every planned part costs one evaluation per sample, and samples is 4 above: 10 planned
      // parts would mean 40 evaluations.
      EXPECT_EQ(r.reports.back().evaluations, r.reports.back().planned * 4) << on;
    }
    {
      Recorder r;
      std::vector<Artifact> unfinished = pool;
      // The levels are changed on a copy, as the pool is shared by all the blocks and thread
      // counts.
      for (Artifact& a : unfinished) a.level = 8;
      ArtifactEffParams p;
      p.use.fill(true);
      p.weight.fill(1.0);
      const auto got = get_potential(unfinished, ArtifactEff(p), r.control(threads));
      r.expect_sound("potential" + on);
      // The plan counts one part for each artifact.
      EXPECT_EQ(r.reports.back().planned, unfinished.size()) << on;
      EXPECT_EQ(r.reports.back().best, got.front().second) << on;
    }
  }
}

// The team search reports inside its passes: through the members' searches
// and through the walk over their lists, whether the walk ends on the cap or
// after every subtree, and whether the first lists were searched apart (the
// interface's second stage, where the walk is all the work). Listening
// changes no team.
TEST(Progress, TeamSearchMovesThroughItsPassesAndKeepsItsTeams) {
  const std::vector<Artifact> wide = random_pool(7, {8, 8, 8, 8, 8});
  const std::vector<Artifact> narrow = random_pool(41, {4, 4, 4, 4, 4});
  const OptimizeArtifactInterface hu_tao = hu_tao_request();
  const OptimizeArtifactInterface atk = hu_tao_request(TargetFunctionName::MaxATK, {});
  const OptimizeArtifactInterface hp = hu_tao_request(TargetFunctionName::MaxHP, {});
  struct Case {
    const char* name;
    const std::vector<Artifact>* pool;
    OptimizeTeamInterface2 request;
    bool apart;         // the first lists searched apart and handed in
    bool intermediate;  // the bar must stop between its ends more than twice
    bool fallback = false;
  };
  const auto team = [](std::vector<OptimizeArtifactInterface> m, std::vector<double> w, TeamOptimizeHyperParam p) {
    return OptimizeTeamInterface2{std::move(m), std::move(w), p};
  };
  // The first and third cases use the same pool, team and parameters and differ only in whether
  // the lists are handed in, so between them they cover both ways into the walk.
  const Case cases[] = {
      {"the cap falls in the walk", &wide, team({hu_tao, atk, hp}, {1, 0.8, 0.6}, team_params(5, 300, 5, 40000, 50)), true, true},
      {"every subtree walked", &narrow, team({hu_tao, atk, hp}, {1, 0.8, 0.6}, team_params(5, 60, 5, 1000000, 50)), true, true},
      {"members searched here", &wide, team({hu_tao, atk, hp}, {1, 0.8, 0.6}, team_params(5, 300, 5, 40000, 50)), false, true},
      {"several passes", &narrow, team({atk, atk}, {1, 1}, team_params(5, 1, 5, 1000, 10)), false, false},
      {"fallback", &narrow, team({atk, atk}, {1, 1}, team_params(0, 1, 3, 1000, 10)), false, false, true},
  };
  for (const Case& c : cases) {
    const auto refs = artifact_refs(*c.pool);
    // Declared outside the thread loop because the pointer below refers to it in both searches of
    // every round. It holds one list per member, in the order of the request's members.
    std::vector<std::vector<MemberCandidate>> lists;
    if (c.apart)
      for (std::size_t m = 0; m < c.request.single_interfaces.size(); ++m)
        lists.push_back(member_candidates(c.request, m, refs));
    // Null leaves the first member searches to optimize_team itself.
    const auto* given = c.apart ? &lists : nullptr;
    for (int threads : {1, 3}) {
      const std::string what = std::string(c.name) + " on " + std::to_string(threads) + " threads";
      RunControl alone;
      alone.threads = threads;  // pruning, so the evaluations, depend on the threads
      // The reference run has the same threads and lists and lacks only the listener, so a
      // difference in the teams can be put down to the reporting.
      const TeamOptimization quiet = optimize_team(c.request, refs, alone, given);
      ASSERT_FALSE(quiet.teams.empty()) << what;
      Recorder r;
      // The zero interval keeps reports from being thinned out by time. With the default 100 ms, a
      // quick search could pass its middle stops unreported and fail the count below.
      const TeamOptimization heard = optimize_team(c.request, refs, r.control(threads, std::chrono::milliseconds(0)), given);
      r.expect_sound(what);
      EXPECT_EQ(heard.teams, quiet.teams) << what;
      // On threads, pruning (so the count) depends on which thread gets where first.
      if (threads == 1) EXPECT_EQ(heard.evaluations, quiet.evaluations) << what;
      // The fallback's searches are beyond the bar: their evaluations are not reported.
      if (c.fallback)
        EXPECT_LT(r.reports.back().evaluations, heard.evaluations) << what;
      else
        EXPECT_EQ(r.reports.back().evaluations, heard.evaluations) << what;
      if (!c.intermediate || threads != 1) continue;
      // A set, so that several reports at the same stop count once. With 100 planned and reports
      // at 0, 10, 10, 40, 95 and 100, only 10 and 40 are kept, which is too few for the check
      // below.
      std::set<std::uint64_t> between;
      for (const Progress& p : r.reports)
        if (p.done > 0 && p.fraction() < 0.9) between.insert(p.done);
      EXPECT_GT(between.size(), 2u) << what << ": " << r.reports.size() << " reports";
    }
  }
}

// The cancel flag takes the address of a plain function, which can't capture anything, so the
// counter and its limit live at namespace scope. The counter is atomic because a computation may
// ask from any of its threads.
std::atomic<int> outside_asked{0};
// Not atomic, so it must be set before a run starts and left alone until the run ends.
int outside_answer_after = 0;
// Says no to the first outside_answer_after questions and yes from then on. With 3, calls one to
// three return false and the fourth returns true; with 0, the first already returns true.
bool outside_cancel() { return ++outside_asked > outside_answer_after; }

TEST(Progress, ACancelledComputationEndsWithoutAnAnswerOrAReport) {
  // Cancelled before it starts: no part runs, so nothing is reported. (A
  // cancel between parts is the part hand-out's own test.)
  const std::vector<Artifact> pool = random_pool(3, {4, 4, 4, 4, 4});
  const auto refs = artifact_refs(pool);
  ArtifactEffParams p;
  p.use.fill(true);
  p.weight.fill(1.0);
  OptimizeTeamInterface2 team;
  team.single_interfaces = {hu_tao_request(TargetFunctionName::MaxATK, {}), hu_tao_request(TargetFunctionName::MaxHP, {})};
  team.weights = {1.0, 1.0};
  CalcArtifactBestSetInterface b;
  b.character = team.single_interfaces[0].character;
  b.weapon = team.single_interfaces[0].weapon;
  b.target_function = team.single_interfaces[0].target_function;
  // Gives the four computations one signature so that both loops below can drive them. The lambdas
  // capture the requests and the pool by reference and drop the results, as each run is expected
  // to throw.
  const std::pair<const char*, std::function<void(const RunControl&)>> runs[] = {
      {"single", [&](const RunControl& c) {
         optimize_single(team.single_interfaces[0], refs, kSingleResultCount, FormulaUse::Honour, c);
       }},
      {"team", [&](const RunControl& c) { optimize_team(team, refs, c); }},
      {"best set", [&](const RunControl& c) { calc_artifact_best_set(b, BestSetOptions{4, 100, {}}, std::uint64_t{1}, c); }},
      {"potential", [&](const RunControl& c) { get_potential(pool, ArtifactEff(p), c); }},
  };
  for (const auto& [name, run] : runs) {
    Recorder r;
    CancelFlag cancel;
    // Raised before the run begins, so the first check already finds it.
    cancel.cancel();
    RunControl c = r.control(2);
    // The control holds only the flag's address, so the flag is declared outside the try block and
    // outlives the run.
    c.cancel = &cancel;
    try {
      run(c);
      ADD_FAILURE() << name << ": a cancelled computation has no answer";
    } catch (const EngineError& e) {
      EXPECT_STREQ(e.what(), kCancelledMessage) << name;
    }
    EXPECT_TRUE(r.reports.empty()) << name;
  }
  // A cancel that lives outside the engine (the module's page) is asked at
  // the same checks: from the first one, and after a few.
  for (const int after : {0, 3}) {
    for (const auto& [name, run] : runs) {
      // Reset for every run, or the questions of the previous one would count towards this run's
      // limit.
      outside_asked = 0;
      outside_answer_after = after;
      const CancelFlag cancel(&outside_cancel);
      Recorder r;
      RunControl c = r.control(1);
      c.cancel = &cancel;
      try {
        run(c);
        ADD_FAILURE() << name << " after " << after << ": a cancelled computation has no answer";
      } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), kCancelledMessage) << name << " after " << after;
      }
      // With a limit of 3 this needs at least four questions, which shows that the computation
      // keeps asking as it works. Reports are not checked here, since work done before the yes may
      // have been reported.
      EXPECT_GT(outside_asked.load(), after) << name;
    }
  }
}

TEST(Progress, OperationsReportThroughTheCallersControl) {
  const Json potential_args = Json::parse(R"([
    [{"set_name":"GladiatorsFinale","slot":"Flower","level":4,"star":5,"id":7,
      "main_stat":["HPFixed",4780],"sub_stats":[["CriticalRate",0.039],["ATKFixed",19],["HPPercentage",0.058]]}],
    {"name":"ArtifactEff","config":{"ArtifactEff":{
      "atk_use":false,"atk_weight":0,"atk_p_use":false,"atk_p_weight":0,"hp_use":false,"hp_weight":0,
      "hp_p_use":false,"hp_p_weight":0,"def_use":false,"def_weight":0,"def_p_use":false,"def_p_weight":0,
      "critical_use":true,"critical_weight":1,"critical_damage_use":false,"critical_damage_weight":0,
      "elemental_mastery_use":false,"elemental_mastery_weight":0,"recharge_use":false,"recharge_weight":0}}}])");
  Recorder r;
  const Json out = call_operation("PotentialInterface.get_potential", potential_args, r.control(2));
  // One artifact goes in, so one entry must come out. The assertion also guards the out[0] access
  // below.
  ASSERT_EQ(out.size(), 1u);
  r.expect_sound("potential operation");
  EXPECT_EQ(r.reports.back().best, out[0][1].get<double>());
  // If the control stayed current after the call, later work on this thread could report into a
  // Recorder that no longer exists.
  EXPECT_FALSE(current_run_control().on_progress) << "the control ends with its call";
}

TEST(Progress, BestSetRequestCarriesSeedSharesAndThreads) {
  const Json character = {{"name", "HuTao"}, {"level", 90}, {"ascend", false}, {"constellation", 0},
                          {"skill1", 9}, {"skill2", 9}, {"skill3", 9}, {"params", "NoConfig"}};
  const Json weapon = {{"name", "StaffOfHoma"}, {"level", 90}, {"ascend", false}, {"refine", 1}, {"params", "NoConfig"}};
  // Builds the shared request and merges the extra keys into its top level, so each call differs
  // only in seed, threads or part.
  const auto call = [&](Json extra) {
    Json request = {{"character", character}, {"weapon", weapon},
                    {"target_function", {{"name", "MaxATK"}, {"params", "NoConfig"}}}};
    request.update(extra);
    return call_operation("CalcArtifactBestSet.calc_artifact_best_set", Json::array({request}));
  };
  const Json whole = call({{"seed", 77}, {"threads", 2}});
  ASSERT_FALSE(whole.empty());
  // Compares the whole JSON, order of entries included, so the thread count may change neither the
  // values nor their order.
  EXPECT_EQ(call({{"seed", 77}, {"threads", 1}}), whole) << "one seed, one answer";
  // Two shares hold every entry of the whole between them.
  const Json first = call({{"seed", 77}, {"part", {{"index", 0}, {"count", 2}}}});
  const Json second = call({{"seed", 77}, {"part", {{"index", 1}, {"count", 2}}}});
  EXPECT_FALSE(first.empty());
  EXPECT_FALSE(second.empty());
  std::vector<double> values;
  for (const Json* share : {&first, &second})
    for (const Json& e : *share) values.push_back(e["value"].get<double>());
  // Each share returns its own ascending list, so the joined values must be sorted before they can
  // be trimmed and compared.
  std::sort(values.begin(), values.end());
  std::vector<double> expected;
  for (const Json& e : whole) expected.push_back(e["value"].get<double>());
  // Together the shares may return more entries than the whole run keeps. Dropping from the front
  // leaves the highest: values 1 to 6 against a whole of 4 entries become 3, 4, 5, 6.
  if (values.size() > expected.size()) values.erase(values.begin(), values.end() - static_cast<std::ptrdiff_t>(expected.size()));
  // The expected values are not sorted here, so this also requires the whole answer to come in
  // ascending order.
  EXPECT_EQ(values, expected);

  // The cases sit just outside the limits: an index equal to its count, a count of 0, a count one
  // above 256, and a part with its count left out.
  const struct {
    Json part;
    const char* message;
  } bad[] = {{{{"index", 2}, {"count", 2}}, "part index 2 of count 2: the count must be from 1 to 256 and the index below it"},
             {{{"index", 0}, {"count", 0}}, "part index 0 of count 0: the count must be from 1 to 256 and the index below it"},
             {{{"index", 0}, {"count", 257}}, "part index 0 of count 257: the count must be from 1 to 256 and the index below it"},
             {{{"index", 0}}, "missing field `count`"}};
  for (const auto& b : bad) {
    try {
      call({{"part", b.part}});
      ADD_FAILURE() << b.part.dump();
    } catch (const EngineError& e) {
      // Compares the full text, so rewording one of these messages in the engine means changing
      // the table too.
      EXPECT_STREQ(e.what(), b.message);
    }
  }
}

}  // namespace
}  // namespace zelo
