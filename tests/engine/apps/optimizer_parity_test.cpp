// "AStar" and "Naive" against every combination of small random collections.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/optimize_artifacts/optimize_single.h"
#include "app/optimize_artifacts/totals_evaluator.h"
#include "engine/apps/collection_generator.h"
#include "engine/apps/fixtures.h"
#include "engine/apps/suite_setups.h"

namespace zelo {
namespace {

using namespace apps_testing;

// One shape of collection and the constraint searched under. `per_slot` counts pieces in the order
// flower, feather, sand, goblet, head; an empty `constraint` leaves the request unconstrained.
struct ParityCase {
  const char* name;
  std::array<int, 5> per_slot;
  std::optional<ConstraintConfig> constraint;
};

// The second set matters to Set22; the kinds that name one set or none leave it at Empty.
ConstraintConfig sets(SetModeKind kind, ArtifactSetName a, ArtifactSetName b = ArtifactSetName::Empty) {
  ConstraintConfig c;
  c.set_mode = ConstraintSetMode{kind, a, b};
  return c;
}

// Takes the constraint by value, so a call can wrap the result of sets(). Both minimums are
// overwritten, and a nullopt clears the one it stands for.
ConstraintConfig with_minimums(ConstraintConfig c, std::optional<double> recharge, std::optional<double> crit) {
  c.recharge_min = recharge;
  c.crit_min = crit;
  return c;
}

// Sizes stay small because every combination is also evaluated by brute force: 5^5 = 3125 for
// "free" and 9^5 = 59049 for "larger_groups_four", repeated for each seed and algorithm.
const ParityCase kCases[] = {
    {"free", {5, 5, 5, 5, 5}, std::nullopt},
    {"any", {4, 5, 6, 4, 5}, sets(SetModeKind::Any, ArtifactSetName::Empty)},
    {"four_crimson", {6, 6, 6, 6, 6}, sets(SetModeKind::Set4, ArtifactSetName::CrimsonWitchOfFlames)},
    {"two_shimenawa", {5, 5, 5, 5, 5}, sets(SetModeKind::Set2, ArtifactSetName::ShimenawasReminiscence)},
    {"two_two", {6, 6, 6, 6, 6},
     sets(SetModeKind::Set22, ArtifactSetName::GladiatorsFinale, ArtifactSetName::CrimsonWitchOfFlames)},
    {"recharge", {5, 5, 5, 5, 5}, with_minimums(ConstraintConfig{}, 1.25, std::nullopt)},
    {"crit_and_sets", {5, 6, 5, 6, 5},
     with_minimums(sets(SetModeKind::Set2, ArtifactSetName::CrimsonWitchOfFlames), std::nullopt, 0.3)},
    {"single_goblet", {5, 5, 5, 1, 5}, std::nullopt},
    // Groups large enough that the search splits them several times over.
    {"larger_groups", {9, 9, 8, 9, 9}, std::nullopt},
    {"larger_groups_four", {9, 9, 9, 9, 9}, sets(SetModeKind::Set4, ArtifactSetName::CrimsonWitchOfFlames)},
    {"single_goblet_four", {6, 6, 6, 1, 6}, sets(SetModeKind::Set4, ArtifactSetName::EmblemOfSeveredFate)},
};

// Compares values and not pieces, because different combinations can tie and either may then fill
// the last places. Separately it checks that no combination is listed twice, which equal values
// alone would not reveal.
void expect_top_values(const OptimizeArtifactInterface& r, const std::vector<Artifact>& pool, const char* what) {
  std::vector<double> expected = brute_force_values(r, pool);
  // Brute force lists every combination that passes, best first, so its head is what the search
  // should return. A shorter list is compared whole.
  if (expected.size() > kSingleResultCount) expected.resize(kSingleResultCount);
  const SingleOptimization got = optimize_single(r, artifact_refs(pool));
  std::vector<double> values;
  std::set<std::array<std::uint64_t, 5>> tuples;
  for (const OptimizationEntry& e : got.results) {
    values.push_back(e.value);
    std::array<std::uint64_t, 5> ids{};
    // An empty slot is written as id 0, so the pieces of a pool need ids other than 0 to stay
    // distinct from it.
    for (int k = 0; k < 5; ++k) ids[k] = e.artifacts[k] ? e.artifacts[k]->id : 0;
    tuples.insert(ids);
  }
  // The doubles have to match bit for bit. Both sides must therefore compute a value by the same
  // arithmetic, and a reordered sum on one side may already fail here.
  EXPECT_EQ(values, expected) << what;
  // The set keeps one copy of each id tuple, so it is smaller than the result list as soon as a
  // combination repeats.
  EXPECT_EQ(tuples.size(), got.results.size()) << what << ": a combination appears twice";
  // A constraint may leave no combination at all, and front() needs a non-empty list.
  if (!got.results.empty()) {
    EXPECT_EQ(got.results.front().ratio, 1.0) << what;
  }
}

TEST(OptimizerParity, TopValuesEqualEveryCombination) {
  for (const ParityCase& c : kCases)
    for (std::uint64_t seed : {1u, 2u, 3u})
      for (auto algorithm : {SingleOptimizeAlgorithm::AStar, SingleOptimizeAlgorithm::Naive}) {
        OptimizeArtifactInterface r = hu_tao_request();
        r.constraint = c.constraint;
        r.algorithm = algorithm;
        // The algorithm takes no part in the seed, so AStar and Naive search the same pool. Seed 1
        // of "free" gives 7919 + 5 = 7924; cases with the same first count share their seed but
        // may differ in shape or constraint.
        const std::vector<Artifact> pool = random_pool(seed * 7919 + c.per_slot[0], c.per_slot);
        const std::string what = std::string(c.name) + " seed " + std::to_string(seed) +
                                 (algorithm == SingleOptimizeAlgorithm::AStar ? " AStar" : " Naive");
        expect_top_values(r, pool, what.c_str());
      }
}

TEST(OptimizerParity, OtherObjectives) {
  // Repeats the comparison for objectives other than the request's default, in case a shortcut of
  // the search holds for that one alone.
  for (TargetFunctionName tf : {TargetFunctionName::MaxATK, TargetFunctionName::PyroDamage})
    for (auto algorithm : {SingleOptimizeAlgorithm::AStar, SingleOptimizeAlgorithm::Naive}) {
      OptimizeArtifactInterface r = hu_tao_request(tf, ConfigValue{});
      r.algorithm = algorithm;
      expect_top_values(r, random_pool(11, {5, 5, 5, 5, 5}), kTargetFunctionNames[static_cast<int>(tf)].data());
    }
}

// Main stats worth little to the objective (for HuTao: DEF%, recharge,
// elements other than Pyro) share their groups in the search; the results
// stay those of every combination, also where a slot has nothing else, or
// where a minimum makes one of them the piece to take.
TEST(OptimizerParity, WeakMainStatsSearchedTogether) {
  struct Case {
    const char* name;
    std::vector<StatValue> sands, goblets;
    std::optional<double> recharge_min;
  };
  const Case cases[] = {
      {"weak sands only", {{StatName::DEFPercentage, 0.583}, {StatName::Recharge, 0.518}},
       {{StatName::PyroBonus, 0.466}, {StatName::HPPercentage, 0.466}}, std::nullopt},
      {"weak goblets beside strong ones", {{StatName::HPPercentage, 0.466}, {StatName::DEFPercentage, 0.583}},
       {{StatName::HydroBonus, 0.466}, {StatName::CryoBonus, 0.466}, {StatName::DEFPercentage, 0.583},
        {StatName::PyroBonus, 0.466}},
       std::nullopt},
      {"recharge sands under a minimum", {{StatName::HPPercentage, 0.466}, {StatName::Recharge, 0.518}},
       {{StatName::PyroBonus, 0.466}, {StatName::DEFPercentage, 0.583}}, 1.5},
  };
  for (const Case& c : cases) {
    std::vector<Artifact> pool = random_pool(23, {5, 5, 6, 6, 5});
    int sands = 0, goblets = 0;
    for (Artifact& a : pool) {
      // Deals the listed main stats out in turn and keeps the random substats. Six goblets over
      // the four stats of the second case become Hydro, Cryo, DEF%, Pyro, Hydro, Cryo, so a single
      // Pyro goblet stands against five weak ones.
      if (a.slot == ArtifactSlotName::Sand) a.main_stat = c.sands[sands++ % c.sands.size()];
      if (a.slot == ArtifactSlotName::Goblet) a.main_stat = c.goblets[goblets++ % c.goblets.size()];
    }
    OptimizeArtifactInterface r = hu_tao_request();
    // A constraint is created just for the case with a minimum; the others run unconstrained.
    if (c.recharge_min) {
      r.constraint = ConstraintConfig{};
      r.constraint->recharge_min = c.recharge_min;
    }
    // Without this guard two empty lists would compare equal, and the case would pass without
    // testing the search.
    ASSERT_FALSE(brute_force_values(r, pool).empty()) << c.name << ": no combination meets the request";
    expect_top_values(r, pool, c.name);
  }
}

// Set-ups of the speed suite (catalogue defaults, a recharge minimum, a
// four-piece requirement, mastery scaling) on small collections drawn as the
// game draws them, all level 20 and levels 16-20 mixed.
TEST(OptimizerParity, SuiteSetupsOnGeneratedCollections) {
  for (const char* name : {"Xiangling-ER", "Raiden-4Emblem", "Nahida-EM"}) {
    const auto& all = suite_setups();
    // Wraps the name in a std::string so that the text is compared and not the address.
    const auto s = std::find_if(all.begin(), all.end(), [&](const SuiteSetup& x) { return std::string(x.name) == name; });
    // Has to stop the test on an unknown name, because the iterator is dereferenced below.
    ASSERT_NE(s, all.end()) << name;
    for (int min_level : {20, 16})
      for (auto algorithm : {SingleOptimizeAlgorithm::AStar, SingleOptimizeAlgorithm::Naive}) {
        OptimizeArtifactInterface r = suite_request(*s);
        r.algorithm = algorithm;
        bench::CollectionShape shape;
        shape.per_slot = 6;
        shape.min_level = min_level;
        // Each level range gets its own draw: seed 51 for level 20 and seed 47 for levels from 16.
        shape.seed = 31 + static_cast<std::uint64_t>(min_level);
        // Drawing from just four sets makes it likely that six pieces a slot can still meet a
        // four-piece requirement; the assertion below confirms it for each pool.
        shape.sets = {ArtifactSetName::EmblemOfSeveredFate, ArtifactSetName::CrimsonWitchOfFlames,
                     ArtifactSetName::ShimenawasReminiscence, ArtifactSetName::WanderersTroupe};
        const std::string what = std::string(name) + " levels from " + std::to_string(min_level) +
                                 (algorithm == SingleOptimizeAlgorithm::AStar ? " AStar" : " Naive");
        const std::vector<Artifact> pool = bench::generate_collection(shape);
        ASSERT_FALSE(brute_force_values(r, pool).empty()) << what << ": no combination meets the request";
        expect_top_values(r, pool, what.c_str());
      }
  }
}

}  // namespace
}  // namespace zelo

namespace zelo {
namespace {

using namespace apps_testing;

SetFilterConfig filter(std::vector<SetBonusPick> include, std::vector<SetBonusPick> exclude, bool rainbow = false) {
  return SetFilterConfig{std::move(include), std::move(exclude), rainbow};
}

constexpr auto kCrimson = ArtifactSetName::CrimsonWitchOfFlames;
constexpr auto kShimenawa = ArtifactSetName::ShimenawasReminiscence;
constexpr auto kGladiator = ArtifactSetName::GladiatorsFinale;
constexpr auto kEmblem = ArtifactSetName::EmblemOfSeveredFate;
// Six sets, so that five pieces can all be of different sets.
constexpr std::array<ArtifactSetName, 6> kSixSets = {kCrimson, kShimenawa, kGladiator, kEmblem,
                                                     ArtifactSetName::WanderersTroupe, ArtifactSetName::TheExile};

// Set filters alone and beside a set requirement and a minimum, against
// every combination. Emblem and Gladiator do little for this objective, so
// the search would take their rows as found elsewhere; naming them in the
// filter must keep their rows searched.
TEST(OptimizerParity, SetFiltersEqualEveryCombination) {
  struct Case {
    const char* name;
    SetFilterConfig filter;
    std::optional<ConstraintSetMode> mode;
    std::optional<double> recharge_min;
    bool six_sets = false;
    std::array<int, 5> per_slot = {6, 6, 6, 6, 6};
  };
  const Case cases[] = {
      {"include crimson 4", filter({{kCrimson, 4}}, {}), {}, {}},
      {"include crimson 2 and shimenawa 2", filter({{kCrimson, 2}, {kShimenawa, 2}}, {}), {}, {}},
      {"include emblem 2", filter({{kEmblem, 2}}, {}), {}, {}},
      {"include gladiator 4", filter({{kGladiator, 4}}, {}), {}, {}},
      {"exclude crimson 4", filter({}, {{kCrimson, 4}}), {}, {}},
      {"exclude crimson 2 and shimenawa 2", filter({}, {{kCrimson, 2}, {kShimenawa, 2}}), {}, {}},
      {"exclude gladiator 2", filter({}, {{kGladiator, 2}}), {}, {}},
      {"no rainbow", filter({}, {}, true), {}, {}, true},
      {"no rainbow without crimson", filter({}, {{kCrimson, 2}}, true), {}, {}, true},
      {"no rainbow, gladiator 2", filter({{kGladiator, 2}}, {}, true), {}, {}, true},
      {"two crimson, not four", filter({}, {{kCrimson, 4}}), ConstraintSetMode{SetModeKind::Set2, kCrimson, {}}, {}},
      {"two shimenawa with gladiator", filter({{kGladiator, 2}}, {}),
       ConstraintSetMode{SetModeKind::Set2, kShimenawa, {}}, {}},
      {"emblem under a recharge minimum", filter({{kEmblem, 2}}, {{kCrimson, 4}}), {}, 1.3},
      {"empty goblet slot", filter({{kCrimson, 2}}, {{kShimenawa, 2}}), {}, {}, false, {5, 5, 5, 0, 5}},
  };
  for (const Case& c : cases)
    for (std::uint64_t seed : {1u, 2u})
      for (auto algorithm : {SingleOptimizeAlgorithm::AStar, SingleOptimizeAlgorithm::Naive}) {
        OptimizeArtifactInterface r = hu_tao_request();
        r.constraint = ConstraintConfig{};
        r.constraint->set_filter = c.filter;
        r.constraint->set_mode = c.mode;
        r.constraint->recharge_min = c.recharge_min;
        r.algorithm = algorithm;
        const std::vector<Artifact> pool =
            c.six_sets ? random_pool(seed * 31, c.per_slot, kSixSets) : random_pool(seed * 31, c.per_slot);
        const std::string what = std::string(c.name) + " seed " + std::to_string(seed) +
                                 (algorithm == SingleOptimizeAlgorithm::AStar ? " AStar" : " Naive");
        ASSERT_FALSE(brute_force_values(r, pool).empty()) << what << ": no combination meets the request";
        expect_top_values(r, pool, what.c_str());
      }
}

// A filter skips whole runs of set pieces: against the same search refusing
// the combinations only as they are valued (filtering afterwards), it finds
// the same results with fewer bounds and candidates valued.
TEST(OptimizerParity, SetFilterPrunesBeforeSearching) {
  const std::vector<Artifact> pool = random_pool(5, {8, 8, 8, 8, 8});
  const std::vector<const Artifact*> refs = artifact_refs(pool);
  const BuiltSetup built = built_setup(hu_tao_request());
  using Search = std::vector<ScoredCombination> (*)(const SearchInput&);
  for (const auto& [name, search] : {std::pair<const char*, Search>{"AStar", a_star_search},
                                     std::pair<const char*, Search>{"Naive", naive_search}})
    for (const SetFilterConfig& f : {filter({{kShimenawa, 4}}, {}), filter({}, {{kCrimson, 2}, {kShimenawa, 2}}),
                                     filter({{kGladiator, 2}}, {{kCrimson, 4}})}) {
      ConstraintConfig k;
      k.set_filter = f;
      const SetFilter sets = SetFilter::from(k);
      std::array<std::vector<double>, 2> values;
      std::array<std::uint64_t, 2> spent{};
      for (int pruned : {0, 1}) {
        CandidateEvaluator evaluator(*built.setup, *built.objective, StatMinimums{}, Enemy::default_enemy(), sets);
        TotalsEvaluator totals(*built.setup, *built.objective, StatMinimums{});
        SearchInput in{refs, evaluator, totals, SetRequirement{}, 20};
        if (pruned) in.set_filter = sets;
        for (const ScoredCombination& c : search(in)) values[pruned].push_back(c.value);
        spent[pruned] = evaluator.evaluations() + totals.evaluations();
      }
      EXPECT_EQ(values[1], values[0]) << name;
      EXPECT_EQ(values[1].size(), 20u) << name;
      EXPECT_LT(spent[1], spent[0]) << name;
    }
}

// Minimums on panel fields, alone, twice on one field, beside a set filter
// and a requirement, against every combination. Thresholds sit inside the
// pool's range, so that some combinations pass and some do not.
TEST(OptimizerParity, PanelMinimumsEqualEveryCombination) {
  const auto field = [](const char* name) {
    return static_cast<int>(std::find_if(kPanelStatNames.begin(), kPanelStatNames.end(),
                                         [&](const char* n) { return std::string(n) == name; }) -
                            kPanelStatNames.begin());
  };
  struct Case {
    const char* name;
    std::vector<PanelMinimum> minimums;
    std::optional<SetFilterConfig> filter;
    std::optional<ConstraintSetMode> mode;
  };
  const Case cases[] = {
      {"pyro bonus", {{field("bonus_pyro"), 0.5}}, {}, {}},
      {"mastery with its extra", {{field("elemental_mastery"), 60}}, {}, {}},
      {"crit rate unclamped", {{field("critical"), 0.45}}, {}, {}},
      {"hp twice, the higher holds", {{field("hp"), 20000}, {field("hp"), 33000}}, {}, {}},
      {"atk beside a set filter", {{field("atk"), 1200}, {field("hp"), 30000}}, filter({{kShimenawa, 2}}, {{kCrimson, 4}}), {}},
      {"recharge beside a requirement", {{field("recharge"), 1.2}}, {},
       ConstraintSetMode{SetModeKind::Set4, kCrimson, {}}},
  };
  for (const Case& c : cases)
    for (std::uint64_t seed : {1u, 2u})
      for (auto algorithm : {SingleOptimizeAlgorithm::AStar, SingleOptimizeAlgorithm::Naive}) {
        OptimizeArtifactInterface r = hu_tao_request();
        r.constraint = ConstraintConfig{};
        r.constraint->extra_minimums = c.minimums;
        r.constraint->set_filter = c.filter;
        r.constraint->set_mode = c.mode;
        r.algorithm = algorithm;
        std::vector<Artifact> pool = random_pool(seed * 17, {6, 6, 6, 6, 6});
        const std::string what = std::string(c.name) + " seed " + std::to_string(seed) +
                                 (algorithm == SingleOptimizeAlgorithm::AStar ? " AStar" : " Naive");
        const std::vector<double> all = brute_force_values(r, pool);
        ASSERT_FALSE(all.empty()) << what << ": no combination meets the request";
        OptimizeArtifactInterface unconstrained = r;
        unconstrained.constraint->extra_minimums.clear();
        ASSERT_LT(all.size(), brute_force_values(unconstrained, pool).size()) << what << ": the minimum refuses nothing";
        expect_top_values(r, pool, what.c_str());
      }
}

// Keqing 90, C0, talents 10, Mistsplitter Reforged R1: an Electro character
// whose skill and infused attacks aggravate.
OptimizeArtifactInterface keqing_request(TargetFunctionName tf = TargetFunctionName::KeqingDefault,
                                         ConfigValue params = config("KeqingDefault", {{"aggravate_rate", 0.5}})) {
  return level_90_request(CharacterName::Keqing, WeaponName::MistsplitterReforged, tf, std::move(params));
}

// Minimums on damage entries' expected values against every combination, the
// reference reading each from the calculator's damage analysis with the entry
// options at their catalogue defaults: HuTao's charged attack vaporized, her
// burst melted beside an HP minimum, her skill's plain hit beside a set filter;
// her skill where Golden Troupe (read by nothing else) lifts it; Keqing's skill
// aggravated, her burst's hit given twice (the higher holds).
// The objective (ATK) leaves crit and mastery out, so that the minimums refuse
// some of its best combinations.
TEST(OptimizerParity, EntryMinimumsEqualEveryCombination) {
  constexpr TargetFunctionName kMaxATK = TargetFunctionName::MaxATK;
  struct Case {
    const char* name;
    OptimizeArtifactInterface request;
    ConfigValue entry_options;
    std::vector<EntryMinimum> entries;
    std::vector<PanelMinimum> panel;
    std::optional<SetFilterConfig> filter;
    std::vector<ArtifactSetName> pool_sets = {kPoolSets.begin(), kPoolSets.end()};
  };
  const ConfigValue hu_tao = config("HuTao", {{"after_e", 1}});
  const ConfigValue keqing = config("Keqing", {{"after_e", 1}});
  const Case cases[] = {
      {"HuTao charged vaporized", hu_tao_request(kMaxATK, {}), hu_tao, {{7, 15000, HitReaction::Vaporize}}, {}, {}},
      {"HuTao burst melted beside HP", hu_tao_request(kMaxATK, {}), hu_tao, {{12, 40000, HitReaction::Melt}},
       {{2, 30000}} /* hp */, {}},
      {"HuTao skill beside a set filter", hu_tao_request(kMaxATK, {}), hu_tao, {{11, 4000, std::nullopt}}, {},
       filter({{kCrimson, 2}}, {})},
      {"HuTao skill with Golden Troupe", hu_tao_request(kMaxATK, {}), hu_tao, {{11, 4500, std::nullopt}}, {}, {},
       {ArtifactSetName::GoldenTroupe, kGladiator}},
      {"Keqing skill aggravated", keqing_request(kMaxATK, {}), keqing, {{11, 3200, HitReaction::Aggravate}}, {}, {}},
      {"Keqing burst twice", keqing_request(kMaxATK, {}), keqing, {{15, 1500, std::nullopt}, {15, 2500, std::nullopt}}, {}, {}},
  };
  const auto best = [](std::vector<double> v) {
    v.resize(std::min(v.size(), kSingleResultCount));
    return v;
  };
  for (const Case& c : cases)
    for (std::uint64_t seed : {1u, 2u}) {
      OptimizeArtifactInterface r = c.request;
      r.constraint = ConstraintConfig{};
      r.constraint->entry_minimums = c.entries;
      r.constraint->extra_minimums = c.panel;
      r.constraint->set_filter = c.filter;
      const std::vector<Artifact> pool = random_pool(seed * 31, {5, 5, 5, 5, 5}, c.pool_sets);
      const std::string what = std::string(c.name) + " seed " + std::to_string(seed);
      const std::vector<double> expected = best(brute_force_values(r, pool, c.entry_options));
      ASSERT_FALSE(expected.empty()) << what << ": no combination meets the request";
      OptimizeArtifactInterface unconstrained = r;
      unconstrained.constraint->entry_minimums.clear();
      // Refused among the results kept, where the searches' bounds have to tell.
      ASSERT_NE(expected, best(brute_force_values(unconstrained, pool))) << what << ": the minimum refuses none of the best";
      for (auto algorithm : {SingleOptimizeAlgorithm::AStar, SingleOptimizeAlgorithm::Naive}) {
        r.algorithm = algorithm;
        std::vector<double> got;
        for (const OptimizationEntry& e : optimize_single(r, artifact_refs(pool)).results) got.push_back(e.value);
        EXPECT_EQ(got, expected) << what << (algorithm == SingleOptimizeAlgorithm::AStar ? " AStar" : " Naive");
      }
    }
}

// The bounds read an entry's minimum too (its expected value grows with every
// stat it reads): against the same search refusing the combinations only as
// they are valued, the same results for fewer bounds and candidates valued.
TEST(OptimizerParity, EntryMinimumPrunesByTheBounds) {
  const std::vector<Artifact> pool = random_pool(5, {8, 8, 8, 8, 8});
  const std::vector<const Artifact*> refs = artifact_refs(pool);
  const BuiltSetup built = built_setup(hu_tao_request(TargetFunctionName::MaxATK, {}));
  ConstraintConfig k;
  k.entry_minimums = {{7, 15000, HitReaction::Vaporize}};
  const StatMinimums minimums = StatMinimums::from(k, &built.setup->character);
  using Search = std::vector<ScoredCombination> (*)(const SearchInput&);
  for (const auto& [name, search] : {std::pair<const char*, Search>{"AStar", a_star_search},
                                     std::pair<const char*, Search>{"Naive", naive_search}}) {
    std::array<std::vector<double>, 2> values;
    std::array<std::uint64_t, 2> spent{};
    for (int pruned : {0, 1}) {
      CandidateEvaluator evaluator(*built.setup, *built.objective, minimums);
      TotalsEvaluator totals(*built.setup, *built.objective, pruned ? minimums : StatMinimums{});
      SearchInput in{refs, evaluator, totals, SetRequirement{}, 20};
      for (const ScoredCombination& c : search(in)) values[pruned].push_back(c.value);
      spent[pruned] = evaluator.evaluations() + totals.evaluations();
    }
    EXPECT_EQ(values[1], values[0]) << name;
    EXPECT_EQ(values[1].size(), 20u) << name;
    EXPECT_LT(spent[1], spent[0]) << name;
  }
}

}  // namespace
}  // namespace zelo
