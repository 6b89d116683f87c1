/*
 * Names the value kinds and compares values, with a rule for equality that depends on the kind.
 */
#include "dsl/value.h"

#include <array>

namespace zelo::dsl {

std::string_view type_name(ValueKind k) {
  // Indexed by the enumerator's value, so the entries must keep the order of ValueKind.
  static constexpr std::array<std::string_view, 9> kNames = {
      "number", "bool", "object", "builtin_function", "string", "damage_config", "normal_damage",
      "transformative_damage", "damage_number"};
  return kNames[static_cast<int>(k)];
}

bool ZeloObject::equals(const ZeloObject& other) const {
  // Must come first: the switch reads the same field from both sides, which needs equal kinds.
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case ValueKind::Number:
      return number_ == other.number_;
    case ValueKind::Bool:
      return bool_ == other.bool_;
    case ValueKind::String:
      return as_string() == other.as_string();
    case ValueKind::BuiltinFunction:
      return builtin_ == other.builtin_;
    case ValueKind::DamageNumber:
      // Compared by serial alone, whatever else the two values hold.
      return serial_ == other.serial_;
    default:
      // The damages: the same shared value.
      return shared_ == other.shared_;
  }
}

}  // namespace zelo::dsl
