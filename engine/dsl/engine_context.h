// The character context of a real set-up: the character's common data, its
// attribute graph for the artifacts being evaluated, and the enemy.
#pragma once

#include "core/attribute/simple_graph.h"
#include "core/character/character.h"
#include "core/damage/enemy.h"
#include "dsl/character_context.h"

namespace zelo::dsl {

class EngineCharacterContext final : public CharacterContext {
 public:
  // All three must outlive the context.
  EngineCharacterContext(const CharacterCommon& character, SimpleGraph& graph, const Enemy& enemy)
      : character_(character), graph_(graph), enemy_(enemy) {}

  CharacterName character() const override { return character_.name; }
  int level() const override { return character_.level; }
  const PartyState& party() const override { return character_.party; }
  double attribute(AttributeName a) override { return graph_.get_value(a); }
  DamageOutput damage(std::uint32_t skill, const SkillConfig& config, std::optional<Element> infusion) override;
  TransformativeDamage transformative() override;

 private:
  const CharacterCommon& character_;
  SimpleGraph& graph_;
  const Enemy& enemy_;
};

}  // namespace zelo::dsl
