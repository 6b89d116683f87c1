// The compile-time value of an expression node, when it is known.
#pragma once

#include <string>
#include <variant>

namespace zelo::dsl {

// none, a number, a bool, or a text (a string literal's text as held, quotes
// included).
using ConstantValue = std::variant<std::monostate, double, bool, std::string>;

inline bool has_constant(const ConstantValue& c) { return !std::holds_alternative<std::monostate>(c); }

}  // namespace zelo::dsl
