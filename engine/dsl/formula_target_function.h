// A formula used as the optimizer's objective: the number it leaves in the
// variable `result`, evaluated once per candidate combination.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/target_function/target_function.h"

namespace zelo {
class CancelFlag;
}

namespace zelo::dsl {

// The work one request may spend in a formula objective, in units of one
// instruction (about 10 ns natively); a declaration counts kDeclarationCost,
// more than it measures. Far above what a real formula over a filtered pool
// needs, and spent in about a minute natively (a few in the module), so that
// a runaway request fails with a message instead of running until the
// interface gives up.
inline constexpr std::uint64_t kDeclarationCost = 50;
inline constexpr std::uint64_t kFormulaWorkBudget = 5'000'000'000;

// Compiles `source` once. A missing source or a compile error fails with
// EngineError carrying the error's text ("at {}:{}: {}").
// Past `work_budget` an evaluation fails with EngineError saying what to narrow;
// once `cancel` is set, the next evaluation fails with the cancelled message.
std::unique_ptr<TargetFunction> create_formula_target_function(const std::optional<std::string>& source,
                                                               std::uint64_t work_budget = kFormulaWorkBudget,
                                                               const CancelFlag* cancel = nullptr);

}  // namespace zelo::dsl
