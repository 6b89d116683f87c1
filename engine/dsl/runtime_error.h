// The failure of a formula run: a message and a kind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelo::dsl {

enum class RuntimeErrorKind : std::uint8_t {
  TypeError,
  CodeError,
  NameNotFound,
  NotSupported,
  DamageNotFound,
  CharacterContextNotFound,
  DivByZero,
  ParamError,
};

std::string_view kind_name(RuntimeErrorKind k);

struct RuntimeError {
  std::string message;
  RuntimeErrorKind kind;

  // "Runtime Error: {message}, {kind}".
  std::string shown() const;
  bool operator==(const RuntimeError&) const = default;
};

// Instructions and built-ins fail by throwing this; the machine's entry
// points catch it and return the error as a value.
struct RuntimeFailure {
  RuntimeError error;
};

[[noreturn]] inline void fail_run(RuntimeErrorKind kind, std::string message) {
  throw RuntimeFailure{RuntimeError{std::move(message), kind}};
}

}  // namespace zelo::dsl
