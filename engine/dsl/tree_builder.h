// Source text -> syntax tree: parsing, then building the tree from the parse
// with compile-time constant evaluation. One operation for the callers.
#pragma once

#include <string_view>
#include <variant>

#include "dsl/source_span.h"
#include "dsl/syntax_tree.h"

namespace zelo::dsl {

// Builds of deeper trees are refused; every later pass (and the destruction
// of the tree) recurses over the depth, and a left-folded chain of operators
// is as deep as it is long.
inline constexpr int kMaxTreeDepth = 500;

std::variant<SyntaxTree, CompileError> parse_program(std::string_view source);

}  // namespace zelo::dsl
