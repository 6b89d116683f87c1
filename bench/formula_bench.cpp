// What a formula objective costs against the built-in function it restates:
//   formula_bench [--repeat N] [--candidates N] [--per-slot N] [--only a,b,...]
// Figures: evaluation (one candidate: graph assembly and objective, over many
// random combinations of a generated collection), single (a whole single
// optimisation). Both run HuTaoDefault (vaporize 0.5) and the formula below
// on the same set-up and check that they agree before printing the ratio.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "api/prepare.h"
#include "app/common/evaluator.h"
#include "app/optimize_artifacts/optimize_single.h"
#include "collection_generator.h"
#include "dsl/formula_target_function.h"
#include "fixtures.h"

namespace {

using namespace zelo;

constexpr const char* kHuTaoFormula =
    "v = 0.5 m = 0\n"
    "dmg d = HuTao.Charged({after_e: true})\n"
    "result = d.normal.e * max(1 - v - m, 0) + v * d.v.e + m * d.m.e\n";

using apps_testing::config;

// Hu Tao 90 C0, talents 9, below half HP; Staff of Homa R1; Bennett's burst
// and the pyro resonance, so that the graph is as full as in real requests.
OptimizeArtifactInterface request(bool formula) {
  OptimizeArtifactInterface r;
  r.character.name = CharacterName::HuTao;
  r.character.level = 90;
  r.character.skill1 = r.character.skill2 = r.character.skill3 = 9;
  r.character.params = config("HuTao", {});
  r.character.params.values.set("le_50", {true});
  r.weapon.name = WeaponName::StaffOfHoma;
  r.weapon.level = 90;
  r.weapon.refine = 1;
  r.weapon.params = config("StaffOfHoma", {{"be50_rate", 1.0}});
  r.target_function.name = TargetFunctionName::HuTaoDefault;
  r.target_function.params = config("HuTaoDefault", {{"vaporize_rate", 0.5}, {"melt_rate", 0.0}});
  r.target_function.use_dsl = formula;
  if (formula) r.target_function.dsl_source = kHuTaoFormula;
  r.buffs = {{BuffName::BennettQ, config("BennettQ", {{"base_atk", 800}, {"c1", 1}, {"skill3", 13}})},
             {BuffName::ResonancePyro2, {}}};
  return r;
}

std::unique_ptr<TargetFunction> objective_of(const OptimizeArtifactInterface& r) {
  if (r.target_function.use_dsl) return dsl::create_formula_target_function(r.target_function.dsl_source);
  return build_target_function(r.target_function, build_character(r.character), build_weapon(r.weapon));
}

struct Figure {
  double wall = 0, cpu = 0;
};

// Best of `repeat` runs (other work on a shared machine only adds time).
Figure measure(int repeat, const std::function<void()>& work) {
  Figure best{1e300, 1e300};
  for (int i = 0; i < repeat; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    work();
    best.cpu = std::min(best.cpu, static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC);
    best.wall = std::min(best.wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

void evaluation_figures(const std::vector<Artifact>& pool, int candidates, int repeat) {
  // Random combinations, one piece a slot, drawn once.
  std::array<std::vector<const Artifact*>, 5> by_slot;
  for (const Artifact& a : pool) by_slot[static_cast<int>(a.slot)].push_back(&a);
  std::mt19937_64 rng(7);
  std::vector<std::array<const Artifact*, 5>> combos(static_cast<std::size_t>(candidates));
  for (auto& c : combos)
    for (int s = 0; s < 5; ++s) c[s] = by_slot[s][rng() % by_slot[s].size()];

  const OptimizeArtifactInterface built_in_request = request(false);
  const auto built_in = objective_of(built_in_request);
  const auto formula = objective_of(request(true));
  // One set-up for both: the built-in function's set-effect configuration.
  const CharacterSetup setup = build_setup(built_in_request.character, built_in_request.weapon,
                                           built_in_request.buffs, built_in->default_artifact_config());

  // Agreement first: the ratio means nothing if the formula computes another number.
  double worst = 0;
  for (const auto& c : combos) {
    CandidateEvaluator a(setup, *built_in, StatMinimums{}), b(setup, *formula, StatMinimums{});
    const double x = *a.evaluate(c), y = *b.evaluate(c);
    worst = std::max(worst, std::abs(x - y) / std::max(std::abs(x), 1e-300));
  }
  std::printf("agreement over %d candidates: largest relative difference %.3g\n", candidates, worst);
  if (worst > 1e-12) {
    std::printf("the formula does not restate HuTaoDefault; no figures\n");
    std::exit(1);
  }

  // The evaluator's own graph assembly with an objective that only reads one
  // node, so that taking it off leaves the objectives alone.
  struct ReadAttack final : TargetFunction {
    double objective(SimpleGraph& g, const TargetFunctionContext&) const override {
      return g.get_value(AttributeName::ATK);
    }
  } read_attack;
  double sink = 0;
  auto run = [&](const TargetFunction* tf) {
    return [&, tf] {
      CandidateEvaluator e(setup, *tf, StatMinimums{});
      for (const auto& c : combos) sink += *e.evaluate(c);
    };
  };
  const Figure graph = measure(repeat, run(&read_attack));
  const Figure b = measure(repeat, run(built_in.get()));
  const Figure f = measure(repeat, run(formula.get()));
  const double n = candidates;
  auto ns = [n](double seconds) { return seconds / n * 1e9; };
  std::printf("per candidate, best of %d runs over %d candidates (wall / processor):\n", repeat, candidates);
  std::printf("  graph assembly, one read     %8.0f ns / %8.0f ns\n", ns(graph.wall), ns(graph.cpu));
  std::printf("  built-in HuTaoDefault        %8.0f ns / %8.0f ns\n", ns(b.wall), ns(b.cpu));
  std::printf("  formula                      %8.0f ns / %8.0f ns\n", ns(f.wall), ns(f.cpu));
  std::printf("  ratio formula / built-in     %8.2f    / %8.2f     (whole candidate)\n", f.wall / b.wall, f.cpu / b.cpu);
  std::printf("  ratio of objectives alone    %8.2f    / %8.2f     (graph assembly taken off)\n",
              (f.wall - graph.wall) / (b.wall - graph.wall), (f.cpu - graph.cpu) / (b.cpu - graph.cpu));
  std::printf("(checksum %.6g)\n", sink);
}

void single_figures(const std::vector<Artifact>& pool, int repeat) {
  OptimizeArtifactInterface built_in = request(false), formula = request(true);
  // The same set-effect configuration for both, as in the evaluation figures.
  built_in.artifact_config = formula.artifact_config = objective_of(built_in)->default_artifact_config();
  const std::vector<const Artifact*> refs = artifact_refs(pool);
  SingleOptimization a, b;
  const Figure fb = measure(repeat, [&] { a = optimize_single(built_in, refs); });
  const Figure ff = measure(repeat, [&] { b = optimize_single(formula, refs); });
  const bool same = a.results.size() == b.results.size() && !a.results.empty() &&
                    std::equal(a.results.begin(), a.results.end(), b.results.begin(),
                               [](const OptimizationEntry& x, const OptimizationEntry& y) {
                                 return x.artifacts == y.artifacts && std::abs(x.value - y.value) <= 1e-9 * x.value;
                               });
  std::printf("single optimisation (AStar), best of %d runs (wall / processor):\n", repeat);
  std::printf("  built-in HuTaoDefault        %8.3f s / %8.3f s  (%llu evaluations)\n", fb.wall, fb.cpu,
              static_cast<unsigned long long>(a.evaluations));
  std::printf("  formula                      %8.3f s / %8.3f s  (%llu evaluations)\n", ff.wall, ff.cpu,
              static_cast<unsigned long long>(b.evaluations));
  std::printf("  ratio formula / built-in     %8.2f   / %8.2f    results %s\n", ff.wall / fb.wall, ff.cpu / fb.cpu,
              same ? "identical" : "DIFFER");
}

}  // namespace

int main(int argc, char** argv) {
  int repeat = 5, candidates = 200000;
  bench::CollectionShape shape;
  std::string only;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--repeat") == 0) repeat = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--candidates") == 0) candidates = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--per-slot") == 0) shape.per_slot = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--only") == 0) only = std::string(",") + argv[i + 1] + ",";
  }
  auto wanted = [&](const char* figure) {
    return only.empty() || only.find(std::string(",") + figure + ",") != std::string::npos;
  };
  const std::vector<Artifact> pool = bench::generate_collection(shape);
  std::printf("collection: %zu artifacts (%d per slot)\n", pool.size(), shape.per_slot);
  if (wanted("evaluation")) evaluation_figures(pool, candidates, repeat);
  if (wanted("single")) single_figures(pool, std::max(1, repeat / 2));
  return 0;
}
