// Target functions: the objectives the optimizers maximise.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/artifact/artifact.h"
#include "core/artifact/effect_config.h"
#include "core/attribute/simple_graph.h"
#include "core/character/character.h"
#include "core/damage/enemy.h"
#include "core/weapon/weapon.h"

namespace zelo {

// Stat weights in the hint's own order: flat ATK, ATK%, flat HP, HP%, flat
// DEF, DEF%, recharge, mastery, crit rate, crit damage, healing, then the
// Electro, Pyro, Hydro, Anemo, Cryo, Geo, Dendro and Physical bonuses.
struct OptimizationHint {
  std::array<double, 19> weights{};
  std::vector<StatName> sand_main_stats, goblet_main_stats, head_main_stats;
  std::optional<std::vector<ArtifactSetName>> recommended_sets, very_critical_sets;
  double normal_threshold = 0.75, critical_threshold = 0.5, very_critical_threshold = 0.1;

  // The weight of a stat, looked up through the hint's order.
  double weight_of(StatName s) const;
};

struct TargetFunctionContext {
  const CharacterCommon& character;
  const WeaponCommon& weapon;
  std::span<const Artifact* const> artifacts;
  const Enemy& enemy;
};

class TargetFunction {
 public:
  virtual ~TargetFunction() = default;
  // Only a few functions carry a hint; the others fail with "not implemented".
  virtual OptimizationHint optimization_hint() const;
  virtual ArtifactEffectConfig default_artifact_config() const { return ArtifactEffectConfig::all_default(); }
  virtual double objective(SimpleGraph& g, const TargetFunctionContext& ctx) const = 0;
  // Whether the graph nodes the objective reads follow from its code alone,
  // not from the values it computes: a search may then judge on a few probes
  // which set bonuses cannot change its value.
  virtual bool reads_fixed() const { return true; }
};

struct TargetFunctionBehaviour {
  std::unique_ptr<TargetFunction> (*create)(const OptionValues& options, const CharacterCommon& c,
                                            const WeaponCommon& w) = nullptr;
};

bool register_target_function(TargetFunctionName name, TargetFunctionBehaviour behaviour);
bool target_function_implemented(TargetFunctionName name);
std::unique_ptr<TargetFunction> create_target_function(TargetFunctionName name, const ConfigValue& config,
                                                       const CharacterCommon& c, const WeaponCommon& w);

// Pieces of one set among a candidate's artifacts.
int count_set_pieces(std::span<const Artifact* const> artifacts, ArtifactSetName set);

}  // namespace zelo
