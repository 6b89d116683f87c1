// The formula grammar: a parsing expression grammar (ordered choice, greedy
// repetition, implicit skipping of whitespace and comments between the
// elements of a rule), written by hand. The whole text must be statements.
#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

#include "dsl/parse_tree.h"
#include "dsl/source_span.h"

namespace zelo::dsl {

// Deep nesting would exhaust the machine stack (small under WebAssembly);
// formulas are a few dozen short statements, so this is far above any real
// one.
inline constexpr int kMaxNesting = 100;

// Programs are a few dozen lines; the limit keeps a pasted or hostile text
// from holding the page or a worker.
inline constexpr std::size_t kMaxSourceBytes = std::size_t{1} << 20;

// The parse of `program`: the Program node; or "cannot parse source" at the
// first text that is not part of a statement (none at all, or text after the
// last statement); or a nesting or size error.
std::variant<ParseNode, CompileError> parse(std::string_view source);

}  // namespace zelo::dsl
