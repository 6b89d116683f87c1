// Figures for the engine applications on a generated collection:
//   optimize_bench [--repeat N] [--per-slot N] [--only a,b,...]
// Figures: evaluation, single, single-set4, team, potential, best-set (all by
// default). --per-slot sizes the pool of the optimizations (default 300).
// Every figure is measured N times (default 3) and printed as the best time
// and the spread (worst - best), since other work on the machine adds noise.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "api/prepare.h"
#include "app/common/evaluator.h"
#include "app/best_set/best_set.h"
#include "app/optimize_artifacts/optimize_single.h"
#include "app/potential/artifact_eff.h"
#include "app/potential/potential.h"
#include "app/team/team_optimizer.h"
#include "collection_generator.h"
#include "fixtures.h"

namespace {

using namespace zelo;

using apps_testing::config;
using apps_testing::hu_tao_request;

// Hu Tao 90, C0, talents 10, Staff of Homa R1 with HuTaoDefault.
OptimizeArtifactInterface hu_tao_default() { return hu_tao_request(); }

// Runs `work` `repeat` times; prints the best wall time and its spread, the
// best processor time of this process (less disturbed by other work on a
// shared machine), and what `detail` says about the last run.
void measure(const char* name, int repeat, const std::function<std::string()>& work) {
  // Both lists get one entry per run, and their minima are taken separately, so the printed wall
  // and processor times may come from different runs. The caller must pass repeat of at least 1,
  // because the minimum of an empty list cannot be dereferenced; main clamps it.
  std::vector<double> seconds, cpu;
  std::string detail;
  for (int i = 0; i < repeat; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    // Each run overwrites the text, and building it falls inside the timed stretch, so a figure
    // should do only brief formatting next to its real load.
    detail = work();
    cpu.push_back(static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  const auto [lo, hi] = std::minmax_element(seconds.begin(), seconds.end());
  std::printf("%-58s %8.3f s  (spread %.3f s over %d runs, cpu %.3f s)  %s\n", name, *lo, *hi - *lo, repeat,
              *std::min_element(cpu.begin(), cpu.end()), detail.c_str());
  // Figures can take long, so each line is pushed out at once instead of waiting in the buffer
  // when output goes to a file or pipe.
  std::fflush(stdout);
}

std::string single(const OptimizeArtifactInterface& r, const std::vector<Artifact>& pool) {
  const SingleOptimization got = optimize_single(r, artifact_refs(pool));
  char text[160];
  std::snprintf(text, sizeof text, "evaluations %llu, results %zu, best %.1f, last kept %.1f",
                static_cast<unsigned long long>(got.evaluations), got.results.size(),
                got.results.empty() ? 0.0 : got.results.front().value, got.results.empty() ? 0.0 : got.results.back().value);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  int repeat = 3;
  bench::CollectionShape shape;
  std::string only;
  // The loop stops one short of the end so that argv[i + 1] exists, which means a flag in last
  // place is ignored. Values are not skipped but compared as flags too, and unknown words pass
  // silently. Text that atoi reads as 0 is raised to 1.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--repeat") == 0) repeat = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--per-slot") == 0) shape.per_slot = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--only") == 0) {
      // The commas at both ends make the search below match whole names: with --only single-set4
      // the list is ",single-set4,", which does not contain ",single,", so the plain single figure
      // stays off.
      only = ",";
      only += argv[i + 1];
      only += ",";
    }
  }
  const auto wanted = [&](const char* figure) {
    std::string key = ",";
    key += figure;
    key += ",";
    return only.empty() || only.find(key) != std::string::npos;
  };

  const std::vector<Artifact> pool = bench::generate_collection(shape);
  std::printf("collection: %zu artifacts (%d per slot), 5 stars, levels 16-20, 20 sets\n", pool.size(), shape.per_slot);

  if (wanted("evaluation")) {
    // The unit cost of every search: one graph assembly and one objective.
    const OptimizeArtifactInterface r = hu_tao_default();
    const CharacterCommon c = build_character(r.character);
    const WeaponCommon w = build_weapon(r.weapon);
    const auto tf = build_target_function(r.target_function, c, w);
    const CharacterSetup setup = build_setup(r.character, r.weapon, r.buffs, tf->default_artifact_config());
    std::array<const Artifact*, 5> combo{};
    // Later pieces overwrite earlier ones, so the combination ends up with the last artifact of
    // every slot. The pool has to contain all five slots, or a null pointer would remain in the
    // array.
    for (const Artifact& a : pool) combo[static_cast<int>(a.slot)] = &a;
    // The figure's printed title repeats this count as text, so change both together.
    constexpr int kEvaluations = 1000000;
    measure("one candidate evaluation (x 1,000,000)", repeat, [&] {
      // The evaluator is built once per run inside the timed part, which spreads its set-up cost
      // over the million evaluations.
      CandidateEvaluator e(setup, *tf, StatMinimums{});
      double sum = 0;
      // The sum feeds the printed checksum, so the compiler cannot discard the evaluations. As the
      // combination is the same each time, the checksum is simply its value.
      for (int i = 0; i < kEvaluations; ++i) sum += *e.evaluate(combo);
      char text[96];
      std::snprintf(text, sizeof text, "checksum %.1f", sum / kEvaluations);
      return std::string(text);
    });
  }

  if (wanted("single"))
    measure("single, HuTaoDefault, no constraint, AStar", repeat, [&] { return single(hu_tao_default(), pool); });

  if (wanted("single-set4")) measure("single, HuTaoDefault, Set4 Crimson Witch, recharge >= 1.2", repeat, [&] {
    OptimizeArtifactInterface r = hu_tao_default();
    // The constraint is optional in the request and has to be given a value before its members can
    // be set through the arrow.
    r.constraint = ConstraintConfig{};
    r.constraint->set_mode = ConstraintSetMode{SetModeKind::Set4, ArtifactSetName::CrimsonWitchOfFlames, {}};
    r.constraint->recharge_min = 1.2;
    return single(r, pool);
  });

  if (wanted("team")) measure("team of four, client hyper parameters", repeat, [&] {
    OptimizeTeamInterface2 team;
    // The four requests come from the same helper and differ in the target function; four weights
    // follow for them. Building them is repeated in every run and counted in its time, though it
    // is small next to the search.
    team.single_interfaces = {hu_tao_default(), hu_tao_request(TargetFunctionName::MaxATK, {}),
                              hu_tao_request(TargetFunctionName::MaxHP, {}),
                              hu_tao_request(TargetFunctionName::PyroDamage, {})};
    team.weights = {1.0, 0.8, 0.6, 0.4};
    TeamOptimizeHyperParam hp;  // what the team page sends
    hp.mva_step = 5;
    hp.work_space = 1000;
    hp.max_re_optimize = 5;
    hp.max_search = 1000000;
    hp.count = 1000;
    team.hyper_param = hp;
    const TeamOptimization got = optimize_team(team, artifact_refs(pool));
    char text[160];
    std::snprintf(text, sizeof text, "teams %zu, single optimizations %llu, evaluations %llu", got.teams.size(),
                  static_cast<unsigned long long>(got.single_optimizations),
                  static_cast<unsigned long long>(got.evaluations));
    return std::string(text);
  });

  // This second collection is independent of --per-slot, so 200 pieces in each of five slots keep
  // the 1000 artifacts named in the figure's title. It is generated outside the measured work.
  bench::CollectionShape mixed;
  mixed.per_slot = 200;
  mixed.min_level = 0;
  mixed.seed = 7;
  const std::vector<Artifact> unfinished = bench::generate_collection(mixed);
  if (wanted("potential")) measure("potential, 1000 artifacts of levels 0-20, all ten stats", repeat, [&] {
    ArtifactEffParams p;
    // All stats are enabled with equal weight, so none is left out of the rating.
    p.use.fill(true);
    p.weight.fill(1.0);
    const auto ranked = get_potential(unfinished, ArtifactEff(p));
    char text[96];
    // The ranking is read as best first, with the score in the second half of each pair.
    std::snprintf(text, sizeof text, "best %.4f, worst %.4f", ranked.front().second, ranked.back().second);
    return std::string(text);
  });

  if (wanted("best-set")) measure("best set, HuTaoDefault", repeat, [&] {
    const OptimizeArtifactInterface r = hu_tao_default();
    // Only the character, weapon and target function are carried over; the request's buffs are not
    // passed on.
    CalcArtifactBestSetInterface b;
    b.character = r.character;
    b.weapon = r.weapon;
    b.target_function = r.target_function;
    const std::vector<BestSetEntry> got = calc_artifact_best_set(b);
    char text[96];
    // The best entry is read from the back here, the opposite end from the single optimisation's
    // results.
    std::snprintf(text, sizeof text, "entries %zu, best %.1f", got.size(), got.empty() ? 0.0 : got.back().value);
    return std::string(text);
  });
  return 0;
}
