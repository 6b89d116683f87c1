#include "app/common/objective.h"

#include "api/prepare.h"
#include "dsl/formula_target_function.h"

namespace zelo {

std::unique_ptr<TargetFunction> make_objective(const TargetFunctionInterface& t, const CharacterCommon& c,
                                               const WeaponCommon& w, FormulaUse formula, const CancelFlag* cancel) {
  // The formula is compiled here, once per request; a missing source or a
  // compile error fails the request before any candidate is evaluated.
  if (t.use_dsl && formula == FormulaUse::Honour) return dsl::create_formula_target_function(t.dsl_source, dsl::kFormulaWorkBudget, cancel);
  return build_target_function(t, c, w);
}

}  // namespace zelo
