/*
 * Values the set-up once with the artifacts it wears, then again for each candidate placed in its
 * slot, and ranks the candidates by relative change. The objective, the set-effect configuration
 * and the default enemy are prepared once and shared by these valuations, so results differ only
 * by the pieces worn. The lists of worn pieces hold pointers into the caller's data.
 */
#include "app/artifact_gain/artifact_gain.h"

#include <algorithm>
#include <cmath>

#include "api/prepare.h"
#include "app/common/objective.h"
#include "core/attribute/simple_graph.h"
#include "core/common/error.h"

namespace zelo {

ArtifactEffectConfig assumed_artifact_config(const CharacterInterface& character, const WeaponInterface& weapon,
                                             const TargetFunctionInterface& tf) {
  const CharacterCommon c = build_character(character);
  const WeaponCommon w = build_weapon(weapon);
  return make_objective(tf, c, w, FormulaUse::Honour)->default_artifact_config();
}

std::vector<std::pair<std::uint64_t, double>> artifact_gains(const WasmInput& input, const std::vector<Artifact>& candidates) {
  const CharacterCommon character = build_character(input.character);
  const WeaponCommon weapon = build_weapon(input.weapon);
  const std::unique_ptr<TargetFunction> objective = make_objective(input.tf, character, weapon, FormulaUse::Honour);
  const ArtifactEffectConfig config =
      input.artifacts_config ? *input.artifacts_config : objective->default_artifact_config();
  const CharacterSetup setup = build_setup(input.character, input.weapon, input.buffs, config);
  const Enemy enemy = Enemy::default_enemy();

  // Set effects depend on the whole set, so every candidate gets a graph of its own.
  const auto value_of = [&](const std::vector<const Artifact*>& worn) {
    SimpleGraph g;
    build_attribute(g, setup, worn);
    return objective->objective(g, TargetFunctionContext{setup.character, setup.weapon, worn, enemy});
  };
  const std::vector<const Artifact*> worn = artifact_refs(input.artifacts);
  const double base = value_of(worn);
  // The base divides every gain below, so zero or a non-finite value must stop the run here.
  if (!std::isfinite(base) || base == 0.0)
    throw EngineError("the objective is 0 for this set-up without the candidates, so a candidate's gain cannot be "
                      "given as a share of it: give the character artifacts or choose another objective");

  std::vector<std::pair<std::uint64_t, double>> gains;
  gains.reserve(candidates.size());
  for (const Artifact& a : candidates) {
    std::vector<const Artifact*> with;
    // The candidate replaces what sits in its slot; if the slot is bare, it is simply added.
    for (const Artifact* w : worn)
      if (w->slot != a.slot) with.push_back(w);
    with.push_back(&a);
    // With 1000 before and 1100 after, the gain is 100 / 1000 = 0.1. A loss stays in the list as a
    // negative share.
    const double gain = (value_of(with) - base) / base;
    // NaN compares false with everything, which would leave the sort below without a valid order.
    if (std::isnan(gain)) throw EngineError("an artifact's gain is not a number: the objective cannot rank artifacts");
    gains.emplace_back(a.id, gain);
  }
  std::stable_sort(gains.begin(), gains.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  return gains;
}

}  // namespace zelo
