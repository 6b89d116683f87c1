// The six built-in functions: "print", "type", "max", "min", "select", "abs".
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "dsl/value.h"

namespace zelo::dsl {

class FormulaEnv;

struct Builtin {
  std::string_view name;
  // Fails by throwing RuntimeFailure; no result for "print".
  std::optional<ZeloObject> (*call)(std::span<const ZeloObject> args, FormulaEnv& env);
};

std::span<const Builtin> builtins();
const Builtin* find_builtin(std::string_view name);

// The line "print" writes for a value, or nothing for a kind it cannot print.
std::optional<std::string> print_line(const ZeloObject& v);

}  // namespace zelo::dsl
