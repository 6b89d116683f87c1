// Inside tree building and compiling the first error ends everything, so it
// travels as an exception; the public entry points turn it into a value.
#pragma once

#include <string>
#include <utility>

#include "dsl/source_span.h"

namespace zelo::dsl {

struct CompileFailure {
  CompileError error;
};

[[noreturn]] inline void fail_at(std::string message, SourceSpan span) {
  throw CompileFailure{CompileError{std::move(message), span}};
}

}  // namespace zelo::dsl
