#include "api/operations.h"

#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "api/decode.h"
#include "api/echo_text.h"

namespace zelo {

namespace {
// The path of the first NaN or infinity in a result ("normal.expectation",
// "[3].value"), or none. JSON has no such numbers: they would reach the caller
// as null, an absurd figure passed off as a result.
std::optional<std::string> first_non_finite(const Json& j) {
  // An empty path means that this value itself is the bad number; each caller up the recursion
  // puts its own key or index in front. For {"a": [1.0, NaN]} the leaf gives "", the array "[1]"
  // and the object "a[1]". A dot is added only when a key follows.
  if (j.is_number_float()) return std::isfinite(j.get<double>()) ? std::nullopt : std::optional<std::string>("");
  if (j.is_object()) {
    for (const auto& [key, v] : j.items())
      if (auto inner = first_non_finite(v)) return key + (inner->empty() || (*inner)[0] == '[' ? "" : ".") + *inner;
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i)
      if (auto inner = first_non_finite(j[i]))
        return fmt::format("[{}]{}{}", i, inner->empty() || (*inner)[0] == '[' ? "" : ".", *inner);
  }
  return std::nullopt;
}

std::map<std::string, Operation, std::less<>>& registry() {
  // Built on first use, so a registration made while other globals are still being initialised
  // finds the table ready.
  static std::map<std::string, Operation, std::less<>> r;
  return r;
}

const RunControl kNoControl;
// Set for the duration of a call given a control; operations read it rather
// than take it as an argument, so the operation table keeps one signature.
thread_local const RunControl* active_control = &kNoControl;

class ActiveControl {
 public:
  // Only the address is kept, so the control must outlive the scope.
  explicit ActiveControl(const RunControl& c) : previous_(active_control) { active_control = &c; }
  // Runs on an exception too, and restores the previous control rather than the default, so a call
  // nested inside another gives the outer one its control back.
  ~ActiveControl() { active_control = previous_; }
  ActiveControl(const ActiveControl&) = delete;
  ActiveControl& operator=(const ActiveControl&) = delete;

 private:
  const RunControl* previous_;
};
}  // namespace

const RunControl& current_run_control() { return *active_control; }

Json call_operation(std::string_view name, const Json& args, const RunControl& control) {
  const ActiveControl scope(control);
  return call_operation(name, args);
}

std::string call_operation_text(std::string_view name, std::string_view args_json, const RunControl& control) {
  const ActiveControl scope(control);
  return call_operation_text(name, args_json);
}

bool register_operation(std::string_view name, Operation op) {
  // A name registered twice keeps the later function.
  registry()[std::string(name)] = op;
  return true;
}

std::vector<std::string> operation_names() {
  std::vector<std::string> out;
  for (const auto& [name, op] : registry()) out.push_back(name);
  return out;
}

Json call_operation(std::string_view name, const Json& args) {
  const auto it = registry().find(name);
  if (it == registry().end()) {
    std::string known;
    for (const auto& [n, op] : registry()) known += (known.empty() ? "" : ", ") + n;
    throw EngineError(fmt::format("unknown operation `{}`, expected one of: {}", echo_text(name), known));
  }
  if (!args.is_array()) fail_type(args, "a sequence of arguments");
  Json result;
  try {
    result = it->second(args);
  } catch (const DecodeError& e) {
    // A value of the wrong type is named by where it stands.
    if (e.at() == nullptr || e.at() == &args) throw;
    const std::optional<std::string> where = path_in(args, e.at());
    if (!where) throw;
    throw DecodeError(fmt::format("{} at `{}`", e.what(), *where));
  }
  if (const std::optional<std::string> where = first_non_finite(result))
    throw EngineError(fmt::format("`{}` gave a result that is not a finite number (at {}): the set-up is outside "
                                  "what the damage formulas can handle",
                                  name, *where));
  return result;
}

std::string call_operation_text(std::string_view name, std::string_view args_json) {
  return call_operation(name, parse_json(args_json)).dump();
}

const Json& operation_arg(const Json& args, std::size_t i) {
  // Static, so that the returned reference stays valid after the return; otherwise the reference
  // points into args.
  static const Json null_value;
  return i < args.size() ? args[i] : null_value;
}

const Json& required_arg(const Json& args, std::size_t i, std::string_view what) {
  // The message counts from one: index 2 with two arguments given reads "invalid length 2,
  // expected argument 3".
  if (i >= args.size())
    throw DecodeError(fmt::format("invalid length {}, expected argument {} ({})", args.size(), i + 1, what));
  return args[i];
}

}  // namespace zelo
