#include "dsl/formula_target_function.h"

#include <mutex>

#include <fmt/format.h>

#include "core/common/error.h"
#include "dsl/compiler.h"
#include "dsl/engine_catalog.h"
#include "dsl/engine_context.h"
#include "dsl/environment.h"

namespace zelo::dsl {
namespace {

class FormulaTargetFunction final : public TargetFunction {
 public:
  explicit FormulaTargetFunction(std::shared_ptr<const CompiledProgram> program) : env_(std::move(program)) {}

  // Optimization hints are not provided (the base class fails) and the
  // set-effect configuration is the all-default one (the base class's).

  double objective(SimpleGraph& g, const TargetFunctionContext& ctx) const override {
    // One evaluation at a time owns the environment.
    std::lock_guard<std::mutex> lock(mutex_);
    EngineCharacterContext context(ctx.character, g, ctx.enemy);
    env_.add_context(context);
    // Runtime errors do not stop the later steps; the last one is kept to
    // explain a missing result.
    std::optional<RuntimeError> last;
    for (auto step : {&FormulaEnv::evaluate_damages, &FormulaEnv::evaluate_props, &FormulaEnv::run_code})
      if (auto err = (env_.*step)()) last = std::move(err);
    const ZeloObject* result = env_.result();
    if (result && result->kind() == ValueKind::Number) {
      const double value = result->as_number();
      // The next evaluation starts from the built-ins alone.
      env_.clear();
      return value;
    }
    const std::string found = result ? std::string(result->type()) : "nothing";
    env_.clear();
    throw EngineError(fmt::format("the formula must leave a number in `result`, found {}{}", found,
                                  last ? " (" + last->shown() + ")" : ""));
  }

 private:
  mutable std::mutex mutex_;
  mutable FormulaEnv env_;
};

}  // namespace

std::unique_ptr<TargetFunction> create_formula_target_function(const std::optional<std::string>& source) {
  if (!source) throw EngineError("the formula target function needs `dsl_source`");
  auto compiled = compile(*source, engine_catalog());
  if (auto* err = std::get_if<CompileError>(&compiled)) throw EngineError(err->shown());
  return std::make_unique<FormulaTargetFunction>(
      std::make_shared<const CompiledProgram>(std::move(std::get<CompiledProgram>(compiled))));
}

}  // namespace zelo::dsl
