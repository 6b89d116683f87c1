/*
 * Implements the functions a formula can call and the table that finds them by name. A call takes
 * its evaluated arguments as a span; each function checks their count or kind itself and ends the
 * run through fail_run when they do not fit. Only print touches the environment, where it writes
 * the lines made by print_line; the others return a new value or one of their arguments.
 */
#include "dsl/builtins.h"

#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "dsl/environment.h"
#include "dsl/number_format.h"
#include "dsl/runtime_error.h"

namespace zelo::dsl {
namespace {

// Shared kind check for the numeric functions: nothing is converted, so a bool argument to max is
// a TypeError.
double number_arg(const ZeloObject& v) {
  if (v.kind() != ValueKind::Number)
    fail_run(RuntimeErrorKind::TypeError, fmt::format("expecting `number`, found `{}`", v.type()));
  return v.as_number();
}

std::optional<ZeloObject> print(std::span<const ZeloObject> args, FormulaEnv& env) {
  // Lines before a failing argument stay written.
  for (const ZeloObject& v : args) {
    auto line = print_line(v);
    if (!line) fail_run(RuntimeErrorKind::NotSupported, fmt::format("print type `{}` not implelented", v.type()));
    env.write_line(*line);
  }
  return std::nullopt;
}

std::optional<ZeloObject> type(std::span<const ZeloObject> args, FormulaEnv&) {
  // Only the first argument is looked at; further ones are accepted and ignored.
  if (args.empty()) fail_run(RuntimeErrorKind::ParamError, "requiring at least 1 param, got 0");
  return ZeloObject::string(std::string(args[0].type()));
}

// fmax and fmin pass over a NaN argument, as the maximum of numbers should.
std::optional<ZeloObject> max(std::span<const ZeloObject> args, FormulaEnv&) {
  // Starting at minus infinity lets the first number win, and it is also the result when there are
  // no arguments.
  double m = -std::numeric_limits<double>::infinity();
  for (const ZeloObject& v : args) m = std::fmax(m, number_arg(v));
  return ZeloObject::number(m);
}

std::optional<ZeloObject> min(std::span<const ZeloObject> args, FormulaEnv&) {
  double m = std::numeric_limits<double>::infinity();
  for (const ZeloObject& v : args) m = std::fmin(m, number_arg(v));
  return ZeloObject::number(m);
}

std::optional<ZeloObject> abs(std::span<const ZeloObject> args, FormulaEnv&) {
  if (args.size() != 1) fail_run(RuntimeErrorKind::ParamError, fmt::format("requiring 1 param, got {}", args.size()));
  return ZeloObject::number(std::fabs(number_arg(args[0])));
}

// Both alternatives were evaluated before the call, so select chooses a value but skips no work.
// They may differ in kind; the condition must be a bool, and the number 1 does not count as true.
std::optional<ZeloObject> select(std::span<const ZeloObject> args, FormulaEnv&) {
  if (args.size() != 3)
    fail_run(RuntimeErrorKind::ParamError, fmt::format("requiring exact 3 params, got {}", args.size()));
  if (args[0].kind() != ValueKind::Bool)
    fail_run(RuntimeErrorKind::TypeError, fmt::format("expecting `bool`, found `{}`", args[0].type()));
  return args[0].as_bool() ? args[1] : args[2];
}

constexpr std::array<Builtin, 6> kBuiltins = {{
    {"print", print},
    {"type", type},
    {"max", max},
    {"min", min},
    {"select", select},
    {"abs", abs},
}};

}  // namespace

std::span<const Builtin> builtins() { return kBuiltins; }

const Builtin* find_builtin(std::string_view name) {
  for (const Builtin& b : kBuiltins)
    if (b.name == name) return &b;
  return nullptr;
}

std::optional<std::string> print_line(const ZeloObject& v) {
  switch (v.kind()) {
    case ValueKind::Number:
      return "ZELO: " + format_number(v.as_number());
    case ValueKind::Bool:
      return std::string(v.as_bool() ? "ZELO: true" : "ZELO: false");
    case ValueKind::String:
      return "ZELO: " + v.as_string();
    case ValueKind::BuiltinFunction:
      return fmt::format("ZELO: [[function `{}`]]", v.as_builtin().name);
    case ValueKind::DamageNumber: {
      const auto& d = v.as_damage_number();
      // Doubled braces are fmt's escape for one literal brace.
      return fmt::format("ZELO: ZeloObjectDamageNumber {{ expect: {}, critical: {}, non_critical: {} }}",
                         format_number_debug(d.expectation), format_number_debug(d.critical),
                         format_number_debug(d.non_critical));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace zelo::dsl
