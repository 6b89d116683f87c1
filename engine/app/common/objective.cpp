#include "app/common/objective.h"

#include "api/prepare.h"
#include "core/common/error.h"

namespace zelo {

std::unique_ptr<TargetFunction> make_objective(const TargetFunctionInterface& t, const CharacterCommon& c,
                                               const WeaponCommon& w, FormulaUse formula) {
  // The formula language plugs in here once its target function is part of
  // the engine; until then a formula request fails plainly instead of
  // silently optimising the built-in function.
  if (t.use_dsl && formula == FormulaUse::Honour) throw EngineError("formula objectives are not available");
  return build_target_function(t, c, w);
}

}  // namespace zelo
