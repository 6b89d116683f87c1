// The engine's one failure type: every failed call ends with a message.
#pragma once

#include <stdexcept>
#include <string>

namespace zelo {

class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An internal error: a broken invariant or a value outside a table.
[[noreturn]] inline void internal_error(const std::string& what) { throw EngineError("internal error: " + what); }

}  // namespace zelo
