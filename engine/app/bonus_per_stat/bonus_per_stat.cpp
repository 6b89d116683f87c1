#include "app/bonus_per_stat/bonus_per_stat.h"

#include <cmath>
#include <optional>

#include "api/prepare.h"
#include "app/common/objective.h"
#include "core/common/error.h"

namespace zelo {

namespace {

using A = AttributeName;

// One probed stat: the node it changes, the probe, and the amount of k rolls
// (a percentage stat as the flat amount it gives on its base).
struct StatProbe {
  A node;
  double probe;
  double per_roll;
  std::optional<A> base;
};

constexpr std::array<StatProbe, 10> kProbes = {{
    {A::ATKFixed, 10000, 19, std::nullopt},
    {A::ATKFixed, 10000, 0.058, A::ATKBase},
    {A::DEFFixed, 10000, 23, std::nullopt},
    {A::DEFFixed, 10000, 0.073, A::DEFBase},
    {A::HPFixed, 10000, 299, std::nullopt},
    {A::HPFixed, 10000, 0.058, A::HPBase},
    {A::CriticalBase, 1.0, 0.039, std::nullopt},
    {A::CriticalDamageBase, 1.0, 0.078, std::nullopt},
    {A::Recharge, 1.0, 0.065, std::nullopt},
    {A::ElementalMastery, 1000, 23, std::nullopt},
}};

}  // namespace

BonusPerStatOutput bonus_per_stat(const WasmInput& input) {
  const CharacterCommon character = build_character(input.character);
  const WeaponCommon weapon = build_weapon(input.weapon);
  const std::unique_ptr<TargetFunction> objective = make_objective(input.tf, character, weapon, FormulaUse::Honour);
  const ArtifactEffectConfig config =
      input.artifacts_config ? *input.artifacts_config : objective->default_artifact_config();
  const CharacterSetup setup = build_setup(input.character, input.weapon, input.buffs, config);
  const std::vector<const Artifact*> artifacts = artifact_refs(input.artifacts);
  const Enemy enemy = Enemy::default_enemy();

  SimpleGraph g;
  build_attribute(g, setup, artifacts);
  // From here on every change marks what depends on it for recomputation.
  g.set_propagate(true);
  const auto evaluate = [&] {
    return objective->objective(g, TargetFunctionContext{setup.character, setup.weapon, artifacts, enemy});
  };
  // A change is undone by adding its negation, never by rebuilding.
  const auto evaluate_with = [&](A node, double amount) {
    g.add_value(node, "", amount);
    const double v = evaluate();
    g.add_value(node, "", -amount);
    return v;
  };

  const double v0 = evaluate();
  BonusPerStatOutput out;
  for (std::size_t i = 0; i < kProbes.size(); ++i) {
    const StatProbe& s = kProbes[i];
    if (std::abs(evaluate_with(s.node, s.probe) - v0) < 1e-6) continue;
    // Gains are shares of the objective: an objective worth nothing (say mastery
    // with none worn) has no share to give, and dividing by it is no answer.
    if (v0 == 0.0)
      throw EngineError("the objective is 0 for this set-up, so its gain per stat cannot be given as a share of it: "
                        "give the character artifacts or choose another objective");
    const double base = s.base ? g.get_value(*s.base) : 1.0;
    for (int k = 1; k <= 10; ++k) {
      // Flat rolls are whole numbers; a percentage is the base times k rolls.
      const double amount = s.base ? base * (k * s.per_roll) : s.per_roll * k;
      out.lists[i].push_back((evaluate_with(s.node, amount) - v0) / v0);
    }
  }
  return out;
}

}  // namespace zelo
