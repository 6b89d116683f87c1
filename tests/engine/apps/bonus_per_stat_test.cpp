// Bonus per stat: probes on one graph against set-ups rebuilt with the rolls
// worn on an extra artifact.
#include <gtest/gtest.h>

#include <cmath>

#include "app/bonus_per_stat/bonus_per_stat.h"
#include "core/common/error.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using namespace apps_testing;
using S = ArtifactSlotName;
using Set = ArtifactSetName;

// Only the character, the weapon and the target function are carried over from the request. Buffs
// and artifacts_config stay as WasmInput initialises them, so a test that wants its own set
// options must assign artifacts_config afterwards.
WasmInput input(TargetFunctionName tf, ConfigValue params, std::vector<Artifact> artifacts) {
  const OptimizeArtifactInterface r = hu_tao_request(tf, std::move(params));
  WasmInput in;
  in.character = r.character;
  in.weapon = r.weapon;
  in.tf = r.target_function;
  in.artifacts = std::move(artifacts);
  return in;
}

// One piece per slot from a fixed seed, so the same five pieces come back on each call. The first
// four are forced into Crimson Witch; the head keeps the set it drew, which may be Crimson Witch
// as well, so the count is at least four.
std::vector<Artifact> crimson_four() {
  std::vector<Artifact> a = random_pool(41, {1, 1, 1, 1, 1});
  // random_pool shuffles its result. Sorting by slot makes the index equal the slot number, on
  // which the loop below relies and so does the mastery test that rewrites worn[2] as the sand.
  std::sort(a.begin(), a.end(), [](const Artifact& x, const Artifact& y) { return x.slot < y.slot; });
  for (int k = 0; k < 4; ++k) a[k].set_name = Set::CrimsonWitchOfFlames;
  return a;
}

// The objective with `extra` worn besides the set-up's artifacts.
double objective_with(const WasmInput& in, const ArtifactEffectConfig& config, std::optional<StatValue> extra) {
  // Character, weapon, target function, set-up and graph are all built anew on each call, so no
  // value from an earlier probe can leak into this one. That independence is what makes the result
  // a reference for bonus_per_stat.
  const CharacterCommon c = build_character(in.character);
  const WeaponCommon w = build_weapon(in.weapon);
  const auto tf = build_target_function(in.tf, c, w);
  const CharacterSetup setup = build_setup(in.character, in.weapon, in.buffs, config);
  std::vector<Artifact> worn = in.artifacts;
  // A sixth piece only carries the stat; its set adds nothing.
  if (extra) worn.push_back(piece(99, S::Flower, Set::Empty, *extra));
  // The pointers refer to elements of worn, so they are taken after the push_back, which may
  // reallocate. Graph and objective then see the same list of pieces.
  const std::vector<const Artifact*> refs = artifact_refs(worn);
  SimpleGraph g;
  build_attribute(g, setup, refs);
  return tf->objective(g, {setup.character, setup.weapon, refs, Enemy::default_enemy()});
}

// One stat under test: field indexes both out.lists and BonusPerStatOutput::kFields, and per_roll
// is the amount one roll adds, with percentages written as fractions.
struct Row {
  std::size_t field;
  StatName stat;
  double per_roll;
};
const Row kRows[] = {
    {0, StatName::ATKFixed, 19},      {1, StatName::ATKPercentage, 0.058}, {2, StatName::DEFFixed, 23},
    {3, StatName::DEFPercentage, 0.073}, {4, StatName::HPFixed, 299},     {5, StatName::HPPercentage, 0.058},
    {6, StatName::CriticalRate, 0.039}, {7, StatName::CriticalDamage, 0.078}, {8, StatName::Recharge, 0.065},
    {9, StatName::ElementalMastery, 23}};

// Compares each curve with set-ups that really wear the rolls. The config passed here must equal
// the options bonus_per_stat settles on for this input, or the two sides measure different
// set-ups. The objective without extra rolls must not be 0, because each gain is a share of it.
void expect_gains_match_worn_rolls(const WasmInput& in, const ArtifactEffectConfig& config,
                                   std::initializer_list<std::size_t> empty_fields) {
  const BonusPerStatOutput out = bonus_per_stat(in);
  const double v0 = objective_with(in, config, std::nullopt);
  for (const Row& row : kRows) {
    // A stat that cannot move the objective is reported as an empty list, not as ten zeros, so the
    // loop skips it before any element is read.
    const bool expect_empty = std::find(empty_fields.begin(), empty_fields.end(), row.field) != empty_fields.end();
    if (expect_empty) {
      EXPECT_TRUE(out.lists[row.field].empty()) << BonusPerStatOutput::kFields[row.field];
      continue;
    }
    // The size is asserted because the loop below indexes ten entries. A failed ASSERT leaves only
    // this helper; the calling test carries on.
    ASSERT_EQ(out.lists[row.field].size(), 10u) << BonusPerStatOutput::kFields[row.field];
    for (int k = 1; k <= 10; ++k) {
      // Gains are cumulative, not per step: entry k - 1 holds the share won by k rolls at once.
      // For flat ATK, entry 2 compares a piece carrying 19 * 3 = 57 with no extra piece.
      const double expected = (objective_with(in, config, StatValue{row.stat, row.per_roll * k}) - v0) / v0;
      // The tolerance is relative, with a tiny absolute floor so that an expected gain close to 0
      // does not demand exact equality.
      EXPECT_NEAR(out.lists[row.field][k - 1], expected, 1e-12 * std::abs(expected) + 1e-15)
          << BonusPerStatOutput::kFields[row.field] << " k=" << k;
    }
  }
}

// Checks the two attack curves against a closed form first, then all ten fields against rebuilt
// set-ups. The empty fields listed leave 0, 1, 4 and 5: flat and percentage ATK and HP.
TEST(BonusPerStat, MaxAtkGainsAreRollsOverTotalAttack) {
  const WasmInput in = input(TargetFunctionName::MaxATK, {}, crimson_four());
  const BonusPerStatOutput out = bonus_per_stat(in);
  const CharacterSetup setup = build_setup(in.character, in.weapon, in.buffs, ArtifactEffectConfig::all_default());
  SimpleGraph g;
  build_attribute(g, setup, std::span<const Artifact>(in.artifacts));
  // A flat roll adds its value directly, while a percentage roll scales base attack only. Three
  // ATK% rolls therefore add 0.174 of the base, and both kinds are divided by the total.
  const double atk = g.total_atk(), base = g.get_value(AttributeName::ATKBase);
  ASSERT_EQ(out.lists[0].size(), 10u);
  ASSERT_EQ(out.lists[1].size(), 10u);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_NEAR(out.lists[0][k - 1], 19.0 * k / atk, 1e-12);
    EXPECT_NEAR(out.lists[1][k - 1], base * 0.058 * k / atk, 1e-12);
  }
  // Staff of Homa turns max HP into attack, so HP moves it too; nothing else does.
  expect_gains_match_worn_rolls(in, ArtifactEffectConfig::all_default(), {2, 3, 6, 7, 8, 9});
}

TEST(BonusPerStat, HuTaoTakesTheTargetFunctionsDefaultSetOptions) {
  const ConfigValue params = config("HuTaoDefault", {{"vaporize_rate", 0.5}});
  const WasmInput in = input(TargetFunctionName::HuTaoDefault, params, crimson_four());
  // Built only to ask for its default set options. The input leaves artifacts_config unset, so the
  // reference has to use the same defaults for the gains to agree.
  const auto tf = build_target_function(in.tf, build_character(in.character), build_weapon(in.weapon));
  // DEF and recharge do not move her damage.
  expect_gains_match_worn_rolls(in, tf->default_artifact_config(), {2, 3, 8});
}

TEST(BonusPerStat, GivenSetOptionsAreUsedUnchanged) {
  WasmInput in = input(TargetFunctionName::HuTaoDefault, config("HuTaoDefault", {{"vaporize_rate", 0.5}}), crimson_four());
  ArtifactEffectConfig stacks = ArtifactEffectConfig::all_default();
  // Changes one option of one worn set, away from the all-default configuration. The same object
  // goes to the input and to the reference, so replacing or merging it on the way would show as a
  // difference wherever the option matters.
  stacks.of(Set::CrimsonWitchOfFlames).set("level", {3.0});
  in.artifacts_config = stacks;
  expect_gains_match_worn_rolls(in, stacks, {2, 3, 8});
}

// The empty parameters leave out vaporize_rate, which the other Hu Tao tests set to 0.5. The crit
// rate list is checked too, to show that only mastery drops out and the output as a whole is still
// filled.
TEST(BonusPerStat, WithoutReactionsMasteryHasNoCurve) {
  const WasmInput in = input(TargetFunctionName::HuTaoDefault, {}, crimson_four());
  const BonusPerStatOutput out = bonus_per_stat(in);
  EXPECT_TRUE(out.lists[9].empty());
  EXPECT_EQ(out.lists[6].size(), 10u);
}

TEST(BonusPerStat, AnObjectiveWorthNothingFailsInsteadOfDividingByZero) {
  // Hu Tao and her weapon carry no mastery: with nothing worn it is 0.
  const WasmInput bare = input(TargetFunctionName::MaxEM, {}, {});
  // The failure has to be an EngineError that names the cause. FAIL is reached only if the call
  // returns normally, and any other exception type escapes the catch and fails the test.
  try {
    bonus_per_stat(bare);
    FAIL() << "expected a failure";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("the objective is 0 for this set-up"), std::string::npos) << e.what();
  }
  // Worn mastery gives the same objective a curve of finite shares.
  std::vector<Artifact> worn = crimson_four();
  // Index 2 is the sand because crimson_four sorts by slot. Its new main stat guarantees a
  // baseline above 0, whatever sub stats the pieces drew.
  worn[2].main_stat = {StatName::ElementalMastery, 187.0};
  const BonusPerStatOutput out = bonus_per_stat(input(TargetFunctionName::MaxEM, {}, worn));
  ASSERT_EQ(out.lists[9].size(), 10u);
  for (double v : out.lists[9]) EXPECT_TRUE(std::isfinite(v) && v > 0.0);
}

}  // namespace
}  // namespace zelo
