#include "dsl/value.h"

#include <array>

namespace zelo::dsl {

std::string_view type_name(ValueKind k) {
  static constexpr std::array<std::string_view, 9> kNames = {
      "number", "bool", "object", "builtin_function", "string", "damage_config", "normal_damage",
      "transformative_damage", "damage_number"};
  return kNames[static_cast<int>(k)];
}

ValueKind ZeloObject::kind() const {
  static constexpr std::array<ValueKind, 7> kByAlternative = {
      ValueKind::Number,       ValueKind::Bool,         ValueKind::String,      ValueKind::BuiltinFunction,
      ValueKind::NormalDamage, ValueKind::TransformativeDamage, ValueKind::DamageNumber};
  return kByAlternative[v_.index()];
}

bool ZeloObject::equals(const ZeloObject& other) const {
  if (v_.index() != other.v_.index()) return false;
  switch (kind()) {
    case ValueKind::Number:
      return as_number() == other.as_number();
    case ValueKind::Bool:
      return as_bool() == other.as_bool();
    case ValueKind::String:
      return as_string() == other.as_string();
    default:
      // Every other alternative is a pointer: identity.
      return std::visit(
          [&](const auto& mine) {
            using T = std::decay_t<decltype(mine)>;
            return mine == std::get<T>(other.v_);
          },
          v_);
  }
}

}  // namespace zelo::dsl
