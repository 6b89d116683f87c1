// A formula used as the optimizer's objective: the number it leaves in the
// variable `result`, evaluated once per candidate combination.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/target_function/target_function.h"

namespace zelo::dsl {

// Compiles `source` once. A missing source or a compile error fails with
// EngineError carrying the error's text ("at {}:{}: {}").
std::unique_ptr<TargetFunction> create_formula_target_function(const std::optional<std::string>& source);

}  // namespace zelo::dsl
