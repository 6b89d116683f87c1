// The set-effect configuration an objective assumes, as the requests carry it,
// and each candidate artifact's gain of the objective on a set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "api/decode.h"
#include "api/encode.h"
#include "api/operations.h"
#include "app/artifact_gain/artifact_gain.h"
#include "core/common/error.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using namespace apps_testing;
using S = ArtifactSlotName;
using Set = ArtifactSetName;

// Takes only the character, weapon and target function from the shared Hu Tao request; the worn
// pieces are the caller's, and every other field, buffs included, keeps its default. The tests can
// therefore vary the objective and the pieces independently.
WasmInput input(TargetFunctionName tf, ConfigValue params, std::vector<Artifact> worn) {
  const OptimizeArtifactInterface r = hu_tao_request(tf, std::move(params));
  WasmInput in;
  in.character = r.character;
  in.weapon = r.weapon;
  in.tf = r.target_function;
  in.artifacts = std::move(worn);
  return in;
}

// Sorting by slot makes the index follow slot order, which a later test uses to pick one worn
// piece by position. Only the first four join the set; the fifth keeps whatever set it was drawn
// with, so the four-piece effect is active.
std::vector<Artifact> shimenawa_four() {
  std::vector<Artifact> a = random_pool(7, {1, 1, 1, 1, 1});
  std::sort(a.begin(), a.end(), [](const Artifact& x, const Artifact& y) { return x.slot < y.slot; });
  for (int k = 0; k < 4; ++k) a[k].set_name = Set::ShimenawasReminiscence;
  return a;
}

// Values `worn` from scratch under an explicit configuration, giving the tests a reference to
// compare other results with. The pieces come from the parameter, not from `in.artifacts`, so a
// caller can swap one without touching the input.
double objective_of(const WasmInput& in, const ArtifactEffectConfig& config, const std::vector<Artifact>& worn) {
  const CharacterCommon c = build_character(in.character);
  const WeaponCommon w = build_weapon(in.weapon);
  const auto tf = build_target_function(in.tf, c, w);
  const CharacterSetup setup = build_setup(in.character, in.weapon, in.buffs, config);
  const std::vector<const Artifact*> refs = artifact_refs(worn);
  SimpleGraph g;
  // The attributes must be in the graph before the objective reads them on the next line.
  build_attribute(g, setup, refs);
  return tf->objective(g, {setup.character, setup.weapon, refs, Enemy::default_enemy()});
}

TEST(AssumedArtifactConfig, TheWrittenRecordReproducesTheObjectivesOwnConfiguration) {
  const ConfigValue params = config("HuTaoDefault", {{"vaporize_rate", 0.5}});
  // The final inequality needs a worn set whose effect depends on its configuration; with four
  // Shimenawa pieces the assumed rate of 1.0 counts.
  const WasmInput in = input(TargetFunctionName::HuTaoDefault, params, shimenawa_four());
  const ArtifactEffectConfig own = assumed_artifact_config(in.character, in.weapon, in.tf);
  const Json written = encode_artifact_effect_config(own);
  EXPECT_EQ(written["config_shimenawas_reminiscence"]["rate"], 1.0);
  EXPECT_EQ(written["config_crimson_witch_of_flames"]["level"], 1);
  // Read back as a request's record, it values the set-up exactly as the objective's own does,
  // and differently from the configuration with every option at rest.
  const ArtifactEffectConfig read = decode_artifact_effect_config(written);
  const double with_own = objective_of(in, own, in.artifacts);
  EXPECT_EQ(objective_of(in, read, in.artifacts), with_own);
  EXPECT_NE(objective_of(in, ArtifactEffectConfig::all_default(), in.artifacts), with_own);
}

TEST(AssumedArtifactConfig, AnObjectiveWithoutAssumptionsLeavesEveryOptionAtRest) {
  const WasmInput in = input(TargetFunctionName::MaxATK, {}, {});
  const Json written = encode_artifact_effect_config(assumed_artifact_config(in.character, in.weapon, in.tf));
  const Json rest = encode_artifact_effect_config(ArtifactEffectConfig::all_default());
  EXPECT_EQ(written, rest);
  // Asks the same question through the named operation, with character, weapon and target function
  // as positional arguments.
  const Json op = call_operation("CommonInterface.get_assumed_artifact_config",
                                 Json::array({Json{{"name", "HuTao"}, {"level", 90}, {"ascend", false}, {"constellation", 0},
                                                   {"skill1", 9}, {"skill2", 9}, {"skill3", 9}, {"params", "NoConfig"}},
                                              Json{{"name", "StaffOfHoma"}, {"level", 90}, {"ascend", false},
                                                   {"refine", 1}, {"params", "NoConfig"}},
                                              Json{{"name", "MaxATK"}, {"params", "NoConfig"}}}));
  EXPECT_EQ(op, rest);
}

TEST(ArtifactGains, EachCandidateTakesItsSlotAndIsValuedAgainstTheSetUp) {
  const ConfigValue params = config("HuTaoDefault", {{"vaporize_rate", 0.5}});
  const WasmInput in = input(TargetFunctionName::HuTaoDefault, params, shimenawa_four());
  const ArtifactEffectConfig own = assumed_artifact_config(in.character, in.weapon, in.tf);
  std::vector<Artifact> candidates = random_pool(11, {2, 2, 2, 2, 2});
  // Fresh ids 100 to 109 keep the ten candidates distinct, since the loop below finds each piece
  // by its id alone.
  for (std::size_t k = 0; k < candidates.size(); ++k) candidates[k].id = 100 + k;
  // One candidate is a worn piece again: it changes nothing.
  candidates.push_back(in.artifacts[2]);
  candidates.back().id = 999;

  const auto gains = artifact_gains(in, candidates);
  ASSERT_EQ(gains.size(), candidates.size());
  // Gains come largest first; the strict comparison lets ties stand in either order.
  EXPECT_TRUE(std::is_sorted(gains.begin(), gains.end(), [](const auto& x, const auto& y) { return x.second > y.second; }));
  // `artifact_gains` is given no configuration, so agreement with this base shows that it applies
  // the objective's own.
  const double base = objective_of(in, own, in.artifacts);
  for (const auto& [id, gain] : gains) {
    const Artifact& a = *std::find_if(candidates.begin(), candidates.end(), [&](const Artifact& c) { return c.id == id; });
    std::vector<Artifact> worn;
    for (const Artifact& w : in.artifacts)
      if (w.slot != a.slot) worn.push_back(w);
    worn.push_back(a);
    // A gain is relative: a base of 200 rising to 210 gives 0.05. The candidate is appended last
    // rather than put in its slot's place, so sums may round differently, hence the tolerance.
    EXPECT_NEAR(gain, (objective_of(in, own, worn) - base) / base, 1e-12) << id;
  }
  // Exactly zero, because putting the same piece back leaves no difference to divide.
  EXPECT_EQ(std::find_if(gains.begin(), gains.end(), [](const auto& g) { return g.first == 999; })->second, 0.0);
}

TEST(ArtifactGains, ASetUpWorthNothingFailsWithItsReason) {
  // Without artifacts Hu Tao has no mastery.
  const WasmInput bare = input(TargetFunctionName::MaxEM, {}, {});
  // A relative gain divides by the worn set-up's value, so a base of 0 has no answer and must
  // raise an error.
  try {
    artifact_gains(bare, random_pool(3, {1, 1, 1, 1, 1}));
    FAIL() << "expected a failure";
  } catch (const EngineError& e) {
    // Checking the message keeps an `EngineError` with another cause from passing.
    EXPECT_NE(std::string(e.what()).find("the objective is 0"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace zelo
