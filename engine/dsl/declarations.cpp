// Evaluation of damage and property declarations into named values.
#include <fmt/format.h>

#include "dsl/environment.h"
#include "dsl/prop_value.h"

namespace zelo::dsl {

// Atk, Def and Hp add their base, percentage and fixed nodes, so the percentage node has to hold
// an amount already in stat units, not a ratio. The other kinds read one node or a plain field.
double prop_value(PropKind k, CharacterContext& c) {
  using A = AttributeName;
  switch (k) {
    case PropKind::Atk:
      return c.attribute(A::ATKBase) + c.attribute(A::ATKPercentage) + c.attribute(A::ATKFixed);
    case PropKind::Def:
      return c.attribute(A::DEFBase) + c.attribute(A::DEFPercentage) + c.attribute(A::DEFFixed);
    case PropKind::Hp:
      return c.attribute(A::HPBase) + c.attribute(A::HPPercentage) + c.attribute(A::HPFixed);
    case PropKind::Em:
      return c.attribute(A::ElementalMastery);  // without ElementalMasteryExtra
    case PropKind::Crit0:
      return c.attribute(A::CriticalBase);
    case PropKind::Cd0:
      return c.attribute(A::CriticalDamageBase);
    case PropKind::Recharge:
      return c.attribute(A::Recharge);
    case PropKind::Heal:
      return c.attribute(A::HealingBonus);
    case PropKind::Level:
      return c.level();
    case PropKind::Moonsign:
      // The number a formula sees is the enumerator's own value, so reordering Moonsign would
      // change formula results.
      return static_cast<double>(c.party().moonsign);
    case PropKind::SecretRite:
      return c.party().secret_rite ? 1.0 : 0.0;
  }
  return 0.0;
}

// Linear search by character; when none matches, fail_run leaves by exception, which the evaluate
// functions below catch and return as a value.
CharacterContext& FormulaEnv::context_of(CharacterName c) {
  for (const auto& [name, context] : contexts_)
    if (name == c) return *context;
  fail_run(RuntimeErrorKind::CharacterContextNotFound,
           fmt::format("character context `{}` not found", kCharacterNames[static_cast<int>(c)]));
}

// Slot i belongs to declaration i, so prop_slots_ must stay parallel to the program's props. The
// first failure ends the loop, and values already written to variables_ stay there.
std::optional<RuntimeError> FormulaEnv::evaluate_props() {
  try {
    const auto& props = program_->props;
    for (std::size_t i = 0; i < props.size(); ++i)
      variables_[prop_slots_[i]] = ZeloObject::number(prop_value(props[i].property, context_of(props[i].character)));
  } catch (RuntimeFailure& f) {
    return std::move(f.error);
  }
  return std::nullopt;
}

std::optional<RuntimeError> FormulaEnv::evaluate_damages() {
  try {
    const auto& damages = program_->damages;
    for (std::size_t i = 0; i < damages.size(); ++i) {
      const DamageConfig& d = damages[i];
      CharacterContext& c = context_of(d.character);
      // A transformative declaration reads the character's reaction damages as a whole; its skill
      // index of 0 is a filler and must not be used to look up an entry.
      if (d.transformative)
        variables_[damage_slots_[i]] = ZeloObject::transformative(c.transformative());
      else
        variables_[damage_slots_[i]] = ZeloObject::normal_damage(c.damage(d.skill, d.skill_config, d.infusion));
    }
  } catch (RuntimeFailure& f) {
    return std::move(f.error);
  }
  return std::nullopt;
}

}  // namespace zelo::dsl
