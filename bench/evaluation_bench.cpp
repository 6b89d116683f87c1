// One candidate evaluation as the optimizers do it (their evaluator): set the
// working graph back to the graph of HuTao with Staff of Homa and two buffs,
// add five level-20 artifacts and their sets, check the minimums, evaluate
// HuTaoDefault. The second figure assembles the whole graph every time, for
// comparison. BM_SuiteEvaluation does the same for the speed suite's set-ups
// (catalogue defaults), cycling through 256 combinations of a generated
// collection; BM_SuiteBound values their summed stats as a bound does (the
// compiled program of the totals evaluator), BM_SuiteCombinationFromTotals
// whole combinations the same way. BM_ReactionBound is BM_SuiteBound for
// objectives that count transformative or Lunar reactions.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>

#include "api/prepare.h"
#include "app/common/evaluator.h"
#include "app/optimize_artifacts/totals_evaluator.h"
#include "collection_generator.h"
#include "suite_setups.h"
#include "core/attribute/simple_graph.h"
#include "core/setup/character_setup.h"
#include "core/target_function/target_function.h"

namespace zelo {
namespace {

Artifact piece(ArtifactSetName set, ArtifactSlotName slot, StatValue main, std::vector<StatValue> subs) {
  Artifact a;
  a.set_name = set;
  a.slot = slot;
  a.level = 20;
  a.star = 5;
  a.main_stat = main;
  a.sub_stats = std::move(subs);
  return a;
}

void BM_CandidateEvaluation(benchmark::State& state) {
  const CharacterCommon c = create_character(CharacterName::HuTao, 90, false, 0, 9, 9, 9);
  const WeaponCommon w = create_weapon(WeaponName::StaffOfHoma, 90, false, 1);
  ConfigValue homa;
  homa.variant = "StaffOfHoma";
  homa.values.set("be50_rate", {1.0});
  ConfigValue bennett;
  bennett.variant = "BennettQ";
  bennett.values.set("base_atk", {800});
  bennett.values.set("c1", {1});
  bennett.values.set("skill3", {13});
  ConfigValue tf_options;
  tf_options.variant = "HuTaoDefault";
  tf_options.values.set("vaporize_rate", {0.5});
  tf_options.values.set("melt_rate", {0.0});
  const auto tf = create_target_function(TargetFunctionName::HuTaoDefault, tf_options, c, w);
  const CharacterSetup setup(c, {}, w, homa, {{BuffName::BennettQ, bennett}, {BuffName::ResonancePyro2, {}}},
                             tf->default_artifact_config());
  using S = ArtifactSetName;
  using P = ArtifactSlotName;
  const std::array<Artifact, 5> artifacts = {
      piece(S::CrimsonWitchOfFlames, P::Flower, {StatName::HPFixed, 4780},
            {{StatName::CriticalRate, 0.074}, {StatName::CriticalDamage, 0.148}, {StatName::ElementalMastery, 42}, {StatName::ATKPercentage, 0.047}}),
      piece(S::CrimsonWitchOfFlames, P::Feather, {StatName::ATKFixed, 311},
            {{StatName::CriticalRate, 0.101}, {StatName::CriticalDamage, 0.132}, {StatName::HPPercentage, 0.093}, {StatName::Recharge, 0.052}}),
      piece(S::CrimsonWitchOfFlames, P::Sand, {StatName::HPPercentage, 0.466},
            {{StatName::CriticalRate, 0.066}, {StatName::CriticalDamage, 0.194}, {StatName::ElementalMastery, 19}, {StatName::DEFFixed, 37}}),
      piece(S::CrimsonWitchOfFlames, P::Goblet, {StatName::PyroBonus, 0.466},
            {{StatName::CriticalRate, 0.035}, {StatName::CriticalDamage, 0.21}, {StatName::HPFixed, 508}, {StatName::ATKFixed, 33}}),
      piece(S::GladiatorsFinale, P::Head, {StatName::CriticalRate, 0.311},
            {{StatName::CriticalDamage, 0.264}, {StatName::HPPercentage, 0.099}, {StatName::ElementalMastery, 40}, {StatName::ATKFixed, 18}}),
  };
  const std::array<const Artifact*, 5> refs = {&artifacts[0], &artifacts[1], &artifacts[2], &artifacts[3], &artifacts[4]};
  const Enemy enemy;
  if (state.range(0) == 0) {
    CandidateEvaluator evaluator(setup, *tf, StatMinimums::from(std::nullopt), enemy);
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.evaluate(refs));
  } else {
    const TargetFunctionContext ctx{setup.character, setup.weapon, refs, enemy};
    for (auto _ : state) {
      SimpleGraph g;
      build_attribute(g, setup, std::span<const Artifact* const>(refs));
      benchmark::DoNotOptimize(tf->objective(g, ctx));
    }
  }
  state.SetLabel(state.range(0) == 0 ? "evaluator (working graph set back)" : "whole graph assembled");
  state.counters["evaluations_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CandidateEvaluation)->Arg(0)->Arg(1);

// The set-up of suite_setups()[index], 256 combinations drawn from a
// generated level-20 collection, evaluated in turn.
struct SuiteCase {
  OptimizeArtifactInterface request;
  CharacterCommon character;
  WeaponCommon weapon;
  std::unique_ptr<TargetFunction> objective;
  std::unique_ptr<CharacterSetup> setup;
  std::vector<Artifact> pool;
  std::vector<std::array<const Artifact*, 5>> combinations;

  explicit SuiteCase(int index) : SuiteCase(apps_testing::suite_request(apps_testing::suite_setups()[index])) {}
  explicit SuiteCase(OptimizeArtifactInterface r)
      : request(std::move(r)),
        character(build_character(request.character)),
        weapon(build_weapon(request.weapon)),
        objective(build_target_function(request.target_function, character, weapon)) {
    setup = std::make_unique<CharacterSetup>(
        build_setup(request.character, request.weapon, request.buffs, objective->default_artifact_config()));
    bench::CollectionShape shape;
    shape.min_level = 20;
    pool = bench::generate_collection(shape);
    std::array<std::vector<const Artifact*>, 5> by_slot;
    for (const Artifact& a : pool) by_slot[static_cast<int>(a.slot)].push_back(&a);
    std::mt19937_64 rng(5);
    for (int i = 0; i < 256; ++i) {
      std::array<const Artifact*, 5> c;
      for (int k = 0; k < 5; ++k) c[k] = by_slot[k][rng() % by_slot[k].size()];
      combinations.push_back(c);
    }
  }
};

void count_rate(benchmark::State& state, const char* label) {
  state.SetLabel(label);
  state.counters["evaluations_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Whole combinations valued one after another, as the final check values them.
void run_evaluations(benchmark::State& state, const SuiteCase& k, const StatMinimums& minimums) {
  CandidateEvaluator evaluator(*k.setup, *k.objective, minimums);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(evaluator.evaluate(k.combinations[i++ & 255]));
  count_rate(state, apps_testing::suite_setups()[state.range(0)].name);
}

void BM_SuiteEvaluation(benchmark::State& state) {
  const SuiteCase k(static_cast<int>(state.range(0)));
  run_evaluations(state, k, StatMinimums::from(k.request.constraint));
}
BENCHMARK(BM_SuiteEvaluation)->DenseRange(0, 8);

// The same with a minimum on the character's first damage entry that every
// combination meets: the objective plus that entry's hit, per evaluation and
// per bound.
ConstraintConfig with_first_entry_minimum(std::optional<ConstraintConfig> c) {
  ConstraintConfig k = c.value_or(ConstraintConfig{});
  k.entry_minimums.push_back({0, 0.0, std::nullopt});
  return k;
}

void BM_SuiteEvaluationWithEntryMinimum(benchmark::State& state) {
  const SuiteCase k(static_cast<int>(state.range(0)));
  run_evaluations(state, k, StatMinimums::from(with_first_entry_minimum(k.request.constraint), &k.setup->character));
}
BENCHMARK(BM_SuiteEvaluationWithEntryMinimum)->DenseRange(0, 8);

// The combinations' sets and summed stats, as a bound sees them.
struct SummedCombinations {
  std::vector<SlotSets> sets;
  std::vector<StatTotals> sums;

  explicit SummedCombinations(const SuiteCase& k) {
    for (const auto& c : k.combinations) {
      SlotSets s;
      StatTotals sum{};
      for (int j = 0; j < 5; ++j) {
        s[j] = c[j]->set_name;
        const StatTotals t = stat_totals(*c[j]);
        for (int x = 0; x < kStatCount; ++x) sum[x] += t[x];
      }
      sets.push_back(s);
      sums.push_back(sum);
    }
  }
};

// A search values many bounds per set signature: one signature per 16 bounds.
void run_bounds(benchmark::State& state, TotalsEvaluator& evaluator, const SummedCombinations& c) {
  std::size_t i = 0;
  for (auto _ : state) {
    if ((i & 15) == 0) evaluator.use_sets(c.sets[(i >> 4) & 255]);
    benchmark::DoNotOptimize(evaluator.evaluate(c.sums[i & 255]));
    ++i;
  }
}

// A bound as the searches value it: the same combinations' summed stats and
// sets through the totals evaluator. Also prints the size of the compiled
// program of the last sets: nodes and edges computed per evaluation, out of
// the nodes depending on the totals.
void BM_SuiteBound(benchmark::State& state) {
  const SuiteCase k(static_cast<int>(state.range(0)));
  TotalsEvaluator evaluator(*k.setup, *k.objective, StatMinimums::from(k.request.constraint));
  run_bounds(state, evaluator, SummedCombinations(k));
  count_rate(state, apps_testing::suite_setups()[state.range(0)].name);
  const TotalsEvaluator::ProgramSize size = evaluator.program_size();
  state.counters["program_nodes"] = size.nodes;
  state.counters["program_edges"] = size.edges;
  state.counters["dependent_nodes"] = size.dependent_nodes;
}
BENCHMARK(BM_SuiteBound)->DenseRange(0, 8);

void BM_SuiteBoundWithEntryMinimum(benchmark::State& state) {
  const SuiteCase k(static_cast<int>(state.range(0)));
  TotalsEvaluator evaluator(*k.setup, *k.objective,
                            StatMinimums::from(with_first_entry_minimum(k.request.constraint), &k.setup->character));
  run_bounds(state, evaluator, SummedCombinations(k));
  count_rate(state, apps_testing::suite_setups()[state.range(0)].name);
}
BENCHMARK(BM_SuiteBoundWithEntryMinimum)->DenseRange(0, 8);

// Objectives that count reactions, each with its owner and catalogue
// defaults but the counts named here (the defaults count none for some).
struct ReactionSetup {
  const char* name;
  TargetFunctionName target;
  std::vector<std::pair<const char*, double>> options;
};

const std::vector<ReactionSetup>& reaction_setups() {
  using T = TargetFunctionName;
  static const std::vector<ReactionSetup> setups = {
      {"Mizuki-swirl", T::YumemizukiMizukiDefault, {}},
      {"Ifa-swirl", T::IfaDefault, {}},
      {"Nahida-bloom", T::NahidaDefault, {{"bloom_count", 2.0}, {"burn_duration", 1.0}}},
      {"Cyno-reactions", T::CynoDefault, {{"overload_rate", 0.3}, {"hyperbloom_rate", 0.3}}},
      {"Xiangling-overload", T::XianglingDefault, {{"overload_rate", 0.5}}},
      {"Lauma-hyperbloom", T::LaumaDefault, {}},
      {"Flins-lunar", T::FlinsDefault, {}},
      {"Zibai-lunar", T::ZibaiDefault, {}},
  };
  return setups;
}

OptimizeArtifactInterface reaction_request(const ReactionSetup& s) {
  OptimizeArtifactInterface r = apps_testing::catalogue_request(static_data(s.target));
  // The first entry of a name wins a lookup, so the counts go in front.
  ConfigValue changed;
  changed.variant = r.target_function.params.variant;
  for (const auto& [k, v] : s.options) changed.values.set(k, {v});
  for (const OptionDescriptor& d : static_data(s.target).config)
    changed.values.set(d.name, d.kind == OptionKind::Elements8 ? std::vector<double>(8, 0.0)
                                                               : std::vector<double>{d.default_value});
  r.target_function.params = std::move(changed);
  return r;
}

void BM_ReactionBound(benchmark::State& state) {
  const ReactionSetup& s = reaction_setups()[static_cast<std::size_t>(state.range(0))];
  const SuiteCase k(reaction_request(s));
  TotalsEvaluator evaluator(*k.setup, *k.objective, StatMinimums::from(k.request.constraint));
  run_bounds(state, evaluator, SummedCombinations(k));
  count_rate(state, s.name);
}
BENCHMARK(BM_ReactionBound)->DenseRange(0, 7);

// A whole combination valued from its pieces' stats through the totals
// evaluator: summing five stat vectors and selecting its sets (a different
// signature nearly every time) come on top of the bound.
void BM_SuiteCombinationFromTotals(benchmark::State& state) {
  const SuiteCase k(static_cast<int>(state.range(0)));
  TotalsEvaluator evaluator(*k.setup, *k.objective, StatMinimums::from(k.request.constraint));
  std::vector<std::array<StatTotals, 5>> pieces;
  for (const auto& c : k.combinations) {
    std::array<StatTotals, 5> p;
    for (int j = 0; j < 5; ++j) p[j] = stat_totals(*c[j]);
    pieces.push_back(p);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& c = k.combinations[i & 255];
    const auto& p = pieces[i & 255];
    SlotSets sets;
    StatTotals sum = p[0];
    for (int j = 0; j < 5; ++j) sets[j] = c[j]->set_name;
    for (int j = 1; j < 5; ++j)
      for (int x = 0; x < kStatCount; ++x) sum[x] += p[j][x];
    evaluator.use_sets(sets);
    benchmark::DoNotOptimize(evaluator.evaluate(sum));
    ++i;
  }
  count_rate(state, apps_testing::suite_setups()[state.range(0)].name);
}
BENCHMARK(BM_SuiteCombinationFromTotals)->DenseRange(0, 8);

}  // namespace
}  // namespace zelo

BENCHMARK_MAIN();
