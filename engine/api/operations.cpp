#include "api/operations.h"

#include <map>

#include <fmt/format.h>

#include "api/decode.h"

namespace zelo {

namespace {
std::map<std::string, Operation, std::less<>>& registry() {
  static std::map<std::string, Operation, std::less<>> r;
  return r;
}
}  // namespace

bool register_operation(std::string_view name, Operation op) {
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
    throw EngineError(fmt::format("unknown operation `{}`, expected one of: {}", name, known));
  }
  if (!args.is_array()) fail_type(args, "a sequence of arguments");
  return it->second(args);
}

std::string call_operation_text(std::string_view name, std::string_view args_json) {
  return call_operation(name, parse_json(args_json)).dump();
}

const Json& operation_arg(const Json& args, std::size_t i) {
  static const Json null_value;
  return i < args.size() ? args[i] : null_value;
}

const Json& required_arg(const Json& args, std::size_t i, std::string_view what) {
  if (i >= args.size())
    throw DecodeError(fmt::format("invalid length {}, expected argument {} ({})", args.size(), i + 1, what));
  return args[i];
}

}  // namespace zelo
