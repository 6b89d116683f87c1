// Where the applications obtain their objective: a built-in target function,
// or (for the operations that honour it) the user's formula.
#pragma once

#include <memory>

#include "api/records.h"
#include "app/common/run_control.h"
#include "core/target_function/target_function.h"

namespace zelo {

enum class FormulaUse { Honour, Ignore };

// The target function of a request. With `use_dsl` and FormulaUse::Honour the
// formula in `dsl_source` becomes the objective; otherwise the built-in one
// named by `name` with `params`. A formula objective stops once `cancel` is set.
std::unique_ptr<TargetFunction> make_objective(const TargetFunctionInterface& t, const CharacterCommon& c,
                                               const WeaponCommon& w, FormulaUse formula,
                                               const CancelFlag* cancel = nullptr);

}  // namespace zelo
