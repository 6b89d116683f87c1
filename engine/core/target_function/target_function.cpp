/*
 * Keeps one table slot per target function name, holding the callback that builds that objective.
 * The objective files fill slots from namespace-scope initialisers, and creation later picks the
 * slot by name, narrows the config to the id in the name's static data and passes those options
 * on. A slot nobody filled keeps a null callback, which is how a name counts as unimplemented.
 */
#include "core/target_function/target_function.h"

#include <fmt/format.h>

#include "core/common/error.h"

namespace zelo {

namespace {
// A function-local static is constructed on first use, so registrations from other files'
// initialisers work in any order.
std::array<TargetFunctionBehaviour, kTargetFunctionNameCount>& registry() {
  static std::array<TargetFunctionBehaviour, kTargetFunctionNameCount> r{};
  return r;
}

// The hint's weight order expressed as stat names.
constexpr std::array<StatName, 19> kHintOrder = {
    StatName::ATKFixed,     StatName::ATKPercentage,  StatName::HPFixed,         StatName::HPPercentage,
    StatName::DEFFixed,     StatName::DEFPercentage,  StatName::Recharge,        StatName::ElementalMastery,
    StatName::CriticalRate, StatName::CriticalDamage, StatName::HealingBonus,    StatName::ElectroBonus,
    StatName::PyroBonus,    StatName::HydroBonus,     StatName::AnemoBonus,      StatName::CryoBonus,
    StatName::GeoBonus,     StatName::DendroBonus,    StatName::PhysicalBonus};
}  // namespace

// Positions in kHintOrder and weights must match: Recharge is at index 6, so it returns
// weights[6]. A stat outside the order weighs 0.
double OptimizationHint::weight_of(StatName s) const {
  for (std::size_t i = 0; i < kHintOrder.size(); ++i)
    if (kHintOrder[i] == s) return weights[i];
  return 0.0;
}

OptimizationHint TargetFunction::optimization_hint() const { throw EngineError("not implemented"); }

bool register_target_function(TargetFunctionName name, TargetFunctionBehaviour behaviour) {
  registry()[static_cast<int>(name)] = behaviour;
  // Callers store this in a constant, and chained registrations joined with && need true to
  // continue.
  return true;
}

bool target_function_implemented(TargetFunctionName name) {
  return registry()[static_cast<int>(name)].create != nullptr;
}

std::unique_ptr<TargetFunction> create_target_function(TargetFunctionName name, const ConfigValue& config,
                                                       const CharacterCommon& c, const WeaponCommon& w) {
  const TargetFunctionBehaviour& b = registry()[static_cast<int>(name)];
  const TargetFunctionStatic& data = static_data(name);
  if (b.create == nullptr)
    throw EngineError(fmt::format("target function `{}` is not supported by this engine yet", data.id));
  return b.create(config.for_member(data.id), c, w);
}

int count_set_pieces(std::span<const Artifact* const> artifacts, ArtifactSetName set) {
  int n = 0;
  // The null test comes first, so empty slots count as zero.
  for (const Artifact* a : artifacts) n += a != nullptr && a->set_name == set;
  return n;
}

}  // namespace zelo
