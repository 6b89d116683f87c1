#include "dsl/formula_target_function.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "app/common/run_control.h"
#include "core/common/error.h"
#include "dsl/compiler.h"
#include "dsl/engine_catalog.h"
#include "dsl/engine_context.h"
#include "dsl/environment.h"
#include "dsl/straight_line.h"

namespace zelo::dsl {
namespace {

class FormulaTargetFunction final : public TargetFunction {
 public:
  FormulaTargetFunction(std::shared_ptr<const CompiledProgram> program, std::uint64_t budget,
                        const CancelFlag* cancel)
      : cost_(evaluation_cost(*program)),
        budget_(budget),
        cancel_(cancel),
        program_(program),
        line_(lower_to_straight_line(*program)),
        env_(std::move(program)) {}

  // Optimization hints are not provided (the base class fails) and the
  // set-effect configuration is the all-default one (the base class's).

  // The straight-line form reads what its declarations read and nothing that
  // depends on the values; the machine's reads are not judged.
  bool reads_fixed() const override { return line_.has_value(); }

  double objective(SimpleGraph& g, const TargetFunctionContext& ctx) const override {
    spend_budget();
    EngineCharacterContext context(ctx.character, g, ctx.enemy);
    if (line_ && (!line_->character || *line_->character == ctx.character.name)) {
      // Each thread keeps its registers: no allocation once they have grown.
      thread_local std::vector<double> registers;
      if (const auto value = run_straight_line(*program_, *line_, context, registers)) return *value;
    }
    return by_machine(context);
  }

 private:
  // The machine gives the same value as the straight-line form, and the
  // error where that form has none.
  double by_machine(EngineCharacterContext& context) const {
    // One evaluation at a time owns the environment.
    std::lock_guard<std::mutex> lock(mutex_);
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

  // The work of one evaluation: every instruction, and every declaration
  // weighed as the damage or attribute computation it stands for.
  static std::uint64_t evaluation_cost(const CompiledProgram& p) {
    return 1 + p.code.size() + kDeclarationCost * (p.damages.size() + p.props.size());
  }

  void spend_budget() const {
    // A heavy formula can keep one part of a search busy for long: it answers
    // a cancel itself rather than wait for the search's next check.
    if (cancel_ != nullptr && cancel_->cancelled()) throw EngineError(kCancelledMessage);
    if (spent_.fetch_add(cost_, std::memory_order_relaxed) + cost_ > budget_)
      throw EngineError(fmt::format(
          "the formula objective ran past its work budget after {} evaluations of {} declarations and {} "
          "instructions: shorten the formula, or narrow the artifacts (a set requirement, main-stat filters or "
          "fewer artifacts)",
          evaluations_.load(), env_.program().damages.size() + env_.program().props.size(), env_.program().code.size()));
    evaluations_.fetch_add(1, std::memory_order_relaxed);
  }

  const std::uint64_t cost_, budget_;
  const CancelFlag* cancel_;
  // Counted without the lock: the straight-line form runs on several threads at once.
  mutable std::atomic<std::uint64_t> spent_ = 0;
  mutable std::atomic<std::uint64_t> evaluations_ = 0;
  const std::shared_ptr<const CompiledProgram> program_;
  const std::optional<StraightLine> line_;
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
