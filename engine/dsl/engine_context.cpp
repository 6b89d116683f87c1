#include "dsl/engine_context.h"

#include "core/damage/simple_builder.h"

namespace zelo::dsl {

// The same routine the damage analysis uses, with the simple builder.
DamageOutput EngineCharacterContext::damage(std::uint32_t skill, const SkillConfig& config,
                                            std::optional<Element> infusion) {
  SimpleDamageBuilder builder;
  const HitSpec hit_spec = fill_damage_entry(character_, graph_, static_cast<int>(skill), config, builder);
  return builder.compute(graph_, hit_spec, character_.level, enemy_, infusion);
}

TransformativeDamage EngineCharacterContext::transformative() {
  return transformative_damage(character_.level, graph_, enemy_, character_.party);
}

}  // namespace zelo::dsl
