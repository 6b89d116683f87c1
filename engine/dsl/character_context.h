// What a formula may read about one configured character: its attribute
// totals, its skill damages and its transformative reaction damages. The
// formula run and the formula target function supply one built from the
// character, its attribute graph for the artifacts being evaluated and the
// enemy; tests supply their own.
#pragma once

#include <cstdint>
#include <optional>

#include "core/attribute/attribute_name.h"
#include "core/attribute/vocabulary.h"
#include "core/catalog/roster.h"
#include "core/character/party.h"
#include "core/damage/damage_result.h"
#include "core/damage/transformative.h"
#include "dsl/skill_config.h"

namespace zelo::dsl {

class CharacterContext {
 public:
  virtual ~CharacterContext() = default;

  virtual CharacterName character() const = 0;
  // One node of the attribute graph.
  virtual double attribute(AttributeName a) = 0;
  // Damage entry `skill` of the character's list with these skill options and
  // infusion, through the simple damage builder against the enemy.
  virtual DamageOutput damage(std::uint32_t skill, const SkillConfig& config, std::optional<Element> infusion) = 0;
  // The character's transformative reaction damages against the enemy.
  virtual TransformativeDamage transformative() = 0;
  // The character's level and the party it is computed in.
  virtual int level() const = 0;
  virtual const PartyState& party() const = 0;
};

}  // namespace zelo::dsl
