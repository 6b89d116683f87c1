#include "dsl/formula_target_function.h"

#include <cmath>
#include <cstdint>
#include <mutex>

#include <fmt/format.h>

#include "app/common/run_control.h"
#include "core/common/error.h"
#include "dsl/compiler.h"
#include "dsl/engine_catalog.h"
#include "dsl/engine_context.h"
#include "dsl/environment.h"

namespace zelo::dsl {
namespace {

class FormulaTargetFunction final : public TargetFunction {
 public:
  FormulaTargetFunction(std::shared_ptr<const CompiledProgram> program, std::uint64_t budget,
                        const CancelFlag* cancel)
      : cost_(evaluation_cost(*program)), budget_(budget), cancel_(cancel), env_(std::move(program)) {}

  // Optimization hints are not provided (the base class fails) and the
  // set-effect configuration is the all-default one (the base class's).

  double objective(SimpleGraph& g, const TargetFunctionContext& ctx) const override {
    // One evaluation at a time owns the environment.
    std::lock_guard<std::mutex> lock(mutex_);
    spend_budget();
    EngineCharacterContext context(ctx.character, g, ctx.enemy);
    env_.add_context(context);
    // Runtime errors do not stop the later steps; the last one is kept to
    // explain a missing result.
    std::optional<RuntimeError> last;
    for (auto step : {&FormulaEnv::evaluate_damages, &FormulaEnv::evaluate_props, &FormulaEnv::run_code})
      if (auto err = (env_.*step)()) last = std::move(err);
    const ZeloObject* result = env_.result();
    // NaN and the infinities are numbers to the machine but no objective:
    // they cannot be ranked, and would reach the caller as a null value.
    if (result && result->kind() == ValueKind::Number && std::isfinite(result->as_number())) {
      const double value = result->as_number();
      // The next evaluation starts from the built-ins alone.
      env_.clear();
      return value;
    }
    const std::string found = !result                                    ? "nothing"
                              : result->kind() != ValueKind::Number      ? std::string(result->type())
                              : std::isnan(result->as_number())          ? "NaN"
                              : result->as_number() > 0                  ? "infinity"
                                                                         : "-infinity";
    env_.clear();
    throw EngineError(fmt::format("the formula must leave a number in `result`, found {}{}", found,
                                  last ? " (" + last->shown() + ")" : ""));
  }

 private:
  // The work of one evaluation: every instruction, and every declaration
  // weighed as the damage or attribute computation it stands for.
  static std::uint64_t evaluation_cost(const CompiledProgram& p) {
    return 1 + p.code.size() + kDeclarationCost * (p.damages.size() + p.props.size());
  }

  void spend_budget() const {
    // A heavy formula can keep one part of a search busy for long: it answers
    // a cancel itself rather than wait for the search's next check.
    if (cancel_ != nullptr && cancel_->cancelled()) throw EngineError(kCancelledMessage);
    spent_ += cost_;
    if (spent_ > budget_)
      throw EngineError(fmt::format(
          "the formula objective ran past its work budget after {} evaluations of {} declarations and {} "
          "instructions: shorten the formula, or narrow the artifacts (a set requirement, main-stat filters or "
          "fewer artifacts)",
          evaluations_, env_.program().damages.size() + env_.program().props.size(), env_.program().code.size()));
    ++evaluations_;
  }

  const std::uint64_t cost_, budget_;
  const CancelFlag* cancel_;
  mutable std::uint64_t spent_ = 0;
  mutable std::uint64_t evaluations_ = 0;
  mutable std::mutex mutex_;
  mutable FormulaEnv env_;
};

}  // namespace

std::unique_ptr<TargetFunction> create_formula_target_function(const std::optional<std::string>& source,
                                                               std::uint64_t work_budget,
                                                               const CancelFlag* cancel) {
  if (!source) throw EngineError("the formula target function needs `dsl_source`");
  auto compiled = compile(*source, engine_catalog());
  if (auto* err = std::get_if<CompileError>(&compiled)) throw EngineError(err->shown());
  return std::make_unique<FormulaTargetFunction>(
      std::make_shared<const CompiledProgram>(std::move(std::get<CompiledProgram>(compiled))), work_budget, cancel);
}

}  // namespace zelo::dsl
