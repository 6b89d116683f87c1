// The sets whose bonuses the search may leave out: known verdicts for a few
// set-ups, and for every target function of the catalogue, that taking the
// bonus of a set judged inert off a combination leaves its value unchanged.
#include <gtest/gtest.h>

#include <random>

#include "api/prepare.h"
#include "app/common/evaluator.h"
#include "app/common/objective.h"
#include "app/optimize_artifacts/set_relevance.h"
#include "core/artifact/sub_stats.h"
#include "core/catalog/static_data.h"
#include "engine/apps/collection_generator.h"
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

struct Judged {
  CharacterCommon character;
  WeaponCommon weapon;
  std::unique_ptr<TargetFunction> objective;
  std::unique_ptr<CharacterSetup> setup;
  StatMinimums minimums;
};

Judged prepare(const OptimizeArtifactInterface& r) {
  Judged j{build_character(r.character), build_weapon(r.weapon), nullptr, nullptr, StatMinimums::from(r.constraint)};
  j.objective = make_objective(r.target_function, j.character, j.weapon, FormulaUse::Ignore);
  j.setup = std::make_unique<CharacterSetup>(
      build_setup(r.character, r.weapon, r.buffs, j.objective->default_artifact_config()));
  return j;
}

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
  while (a.sub_stats.size() < 4) {
    const StatName s = kSubStatPool[rng() % kSubStatPool.size()];
    bool taken = s == a.main_stat.first;
    for (const StatValue& v : a.sub_stats) taken |= v.first == s;
    if (!taken)
      a.sub_stats.emplace_back(s, sub_stat_roll_value(s, static_cast<int>(rng() % 4), RarityColumn::FiveStar) *
                                      static_cast<double>(1 + rng() % 6));
  }
  return a;
}

// The owner of the target function (else HuTao), the first weapon of its
// type, every option at its catalogue default.
OptimizeArtifactInterface request_for(const TargetFunctionStatic& t) {
  OptimizeArtifactInterface r;
  const CharacterStatic& c = static_data(t.owner.value_or(CharacterName::HuTao));
  r.character.name = c.name;
  r.character.level = 90;
  r.character.skill1 = r.character.skill2 = r.character.skill3 = 9;
  r.character.params = catalog_defaults(c.id, c.config);
  for (const WeaponStatic& w : all_weapons())
    if (w.weapon_type == c.weapon_type) {
      r.weapon.name = w.name;
      r.weapon.params = catalog_defaults(w.id, w.config);
      break;
    }
  r.weapon.level = 90;
  r.target_function.name = t.name;
  r.target_function.params = catalog_defaults(t.id, t.config);
  return r;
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
    const Judged j = prepare(request_for(t));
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
