// The sets whose bonuses the search may leave out: known verdicts for a few
// set-ups, and for every target function of the catalogue, that taking the
// bonus of a set judged inert off a combination leaves its value unchanged.
#include <gtest/gtest.h>

#include <random>

#include "api/prepare.h"
#include "app/common/evaluator.h"
#include "app/common/objective.h"
#include "app/optimize_artifacts/set_relevance.h"
#include "core/catalog/static_data.h"
#include "engine/apps/collection_generator.h"
#include "engine/apps/fixtures.h"
#include "engine/apps/suite_setups.h"

namespace zelo {
namespace {

using namespace apps_testing;

// Totals of five typical pieces and of five strong ones.
std::vector<StatTotals> probes_of(const std::vector<Artifact>& pool) {
  StatTotals typical{}, strong{};
  for (const Artifact& a : pool) {
    const StatTotals t = stat_totals(a);
    for (int s = 0; s < kStatCount; ++s) {
      typical[s] += t[s] * 5 / static_cast<double>(pool.size());
      strong[s] = std::max(strong[s], 5 * t[s]);
    }
  }
  return {typical, strong};
}

struct Judged : BuiltSetup {
  StatMinimums minimums;
};

Judged prepare(const OptimizeArtifactInterface& r) { return {built_setup(r), StatMinimums::from(r.constraint)}; }

const SuiteSetup& setup_named(const char* name) {
  for (const SuiteSetup& s : suite_setups())
    if (std::string(s.name) == name) return s;
  throw std::runtime_error(name);
}

TEST(SetRelevance, KnownVerdicts) {
  using S = ArtifactSetName;
  struct Case {
    const char* setup;
    S set;
    bool two_inert;
  };
  const Case cases[] = {
      {"HuTao", S::Thundersoother, true},           // its two pieces do nothing at all
      {"HuTao", S::CrimsonWitchOfFlames, false},    // pyro damage
      {"HuTao", S::WanderersTroupe, false},         // mastery feeds vaporize
      {"HuTao", S::BlizzardStrayer, true},          // cryo damage, never dealt
      {"Itto-DEF", S::HuskOfOpulentDreams, false},  // defence
      {"Xiangling-ER", S::EmblemOfSeveredFate, false},  // recharge, read by the minimum
  };
  bench::CollectionShape shape;
  shape.per_slot = 40;
  const std::vector<Artifact> pool = bench::generate_collection(shape);
  for (const Case& c : cases) {
    const Judged j = prepare(suite_request(setup_named(c.setup)));
    const InertSets inert =
        find_inert_sets(*j.setup, *j.objective, j.minimums, bench::default_bench_sets(), probes_of(pool));
    EXPECT_EQ(inert.two[static_cast<int>(c.set)], c.two_inert)
        << c.setup << ", " << kArtifactSetNames[static_cast<int>(c.set)];
  }
}

// A damage entry's minimum reads what its hit reads: Golden Troupe's two
// pieces (elemental skill damage) do nothing for HuTao's ATK and her panel,
// but feed her skill's damage; a set that does nothing at all stays inert.
TEST(SetRelevance, EntryMinimumsKeepTheSetsTheirHitsRead) {
  using S = ArtifactSetName;
  struct Case {
    const char* name;
    std::vector<EntryMinimum> entries;
    S set;
    bool two_inert;
  };
  const Case cases[] = {
      {"panel minimum alone", {}, S::GoldenTroupe, true},
      {"skill's minimum", {{11, 1, std::nullopt}}, S::GoldenTroupe, false},
      {"skill's melt minimum", {{11, 1, HitReaction::Melt}}, S::GoldenTroupe, false},
      {"normal attack's minimum", {{0, 1, std::nullopt}}, S::GoldenTroupe, true},
      {"skill's minimum", {{11, 1, std::nullopt}}, S::Thundersoother, true},
  };
  bench::CollectionShape shape;
  shape.per_slot = 20;
  const std::vector<Artifact> pool = bench::generate_collection(shape);
  for (const Case& c : cases) {
    OptimizeArtifactInterface r = hu_tao_request(TargetFunctionName::MaxATK, {});
    r.constraint = ConstraintConfig{};
    r.constraint->hp_min = 1;
    r.constraint->entry_minimums = c.entries;
    const BuiltSetup built = built_setup(r);
    const StatMinimums minimums = StatMinimums::from(r.constraint, &built.setup->character);
    const S sets[] = {S::GoldenTroupe, S::Thundersoother, S::CrimsonWitchOfFlames};
    const InertSets inert = find_inert_sets(*built.setup, *built.objective, minimums, sets, probes_of(pool));
    EXPECT_EQ(inert.two[static_cast<int>(c.set)], c.two_inert) << c.name << ", " << kArtifactSetNames[static_cast<int>(c.set)];
  }
}

// Random level-20 pieces of the bench sets, four sub stats each.
Artifact random_piece(std::mt19937_64& rng, int slot, ArtifactSetName set) {
  static const std::array<StatName, 5> mains = {StatName::HPFixed, StatName::ATKFixed, StatName::ATKPercentage,
                                                StatName::PyroBonus, StatName::CriticalRate};
  Artifact a;
  a.slot = static_cast<ArtifactSlotName>(slot);
  a.set_name = set;
  a.level = 20;
  a.star = 5;
  a.main_stat = {mains[slot], slot == 0 ? 4780.0 : slot == 1 ? 311.0 : 0.466};
  bench::add_random_sub_stats(a, rng);
  return a;
}

TEST(SetRelevance, InertBonusesNeverChangeAValue) {
  const std::vector<ArtifactSetName>& sets = bench::default_bench_sets();
  bench::CollectionShape shape;
  shape.per_slot = 30;
  const std::vector<Artifact> pool = bench::generate_collection(shape);
  const std::vector<StatTotals> probes = probes_of(pool);
  std::mt19937_64 rng(7);
  int judged_inert = 0;
  for (const TargetFunctionStatic& t : all_target_functions()) {
    SCOPED_TRACE(std::string(t.id));
    const Judged j = prepare(catalogue_request(t));
    const InertSets inert = find_inert_sets(*j.setup, *j.objective, j.minimums, sets, probes);
    CandidateEvaluator graph(*j.setup, *j.objective, StatMinimums::none());
    for (int i = 0; i < 40; ++i) {
      // Two sets over four slots and a fifth piece of either: 2+2, 3+2 or 4+1.
      const ArtifactSetName x = sets[rng() % sets.size()], y = sets[rng() % sets.size()];
      const int of_x = 2 + static_cast<int>(rng() % 3);
      std::array<Artifact, 5> pieces;
      for (int k = 0; k < 5; ++k) pieces[k] = random_piece(rng, k, k < of_x ? x : y);
      std::array<const Artifact*, 5> refs;
      for (int k = 0; k < 5; ++k) refs[k] = &pieces[k];
      const double value = *graph.evaluate(refs);
      for (ArtifactSetName z : {x, y}) {
        int count = 0;
        for (const Artifact& a : pieces) count += a.set_name == z;
        const bool inert_here = count >= 4 ? inert.four[static_cast<int>(z)]
                                : count >= 2 ? inert.two[static_cast<int>(z)] && x != y
                                             : false;
        if (!inert_here) continue;
        ++judged_inert;
        std::array<Artifact, 5> without = pieces;
        for (Artifact& a : without)
          if (a.set_name == z) a.set_name = ArtifactSetName::Empty;
        std::array<const Artifact*, 5> wrefs;
        for (int k = 0; k < 5; ++k) wrefs[k] = &without[k];
        EXPECT_EQ(*graph.evaluate(wrefs), value) << kArtifactSetNames[static_cast<int>(z)] << " x" << count;
      }
    }
  }
  EXPECT_GT(judged_inert, 100) << "the check must meet inert bonuses to mean anything";
}

}  // namespace
}  // namespace zelo
