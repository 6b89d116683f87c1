// The formula grammar: a parsing expression grammar (ordered choice, greedy
// repetition, implicit skipping of whitespace and comments between the
// elements of a rule, no end-of-input test), written by hand.
#pragma once

#include <string_view>
#include <variant>

#include "dsl/parse_tree.h"
#include "dsl/source_span.h"

namespace zelo::dsl {

// Deep nesting would exhaust the machine stack (small under WebAssembly);
// formulas are a few dozen short statements, so this is far above any real
// one.
inline constexpr int kMaxNesting = 100;

// The parse of `program`: the Program node, or "cannot parse source" when not
// even one statement matches, or a nesting error.
std::variant<ParseNode, CompileError> parse(std::string_view source);

}  // namespace zelo::dsl
