/*
 * Turns a runtime error and its kind into display text.
 */
#include "dsl/runtime_error.h"

#include <array>

namespace zelo::dsl {

std::string_view kind_name(RuntimeErrorKind k) {
  // Indexed by the enumerator's value, so the order must match RuntimeErrorKind: DivByZero is 6,
  // the seventh entry.
  static constexpr std::array<std::string_view, 8> kNames = {
      "TypeError",      "CodeError",
      "NameNotFound",   "NotSupported",
      "DamageNotFound", "CharacterContextNotFound",
      "DivByZero",      "ParamError"};
  return kNames[static_cast<int>(k)];
}

std::string RuntimeError::shown() const {
  return "Runtime Error: " + message + ", " + std::string(kind_name(kind));
}

}  // namespace zelo::dsl
