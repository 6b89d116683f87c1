// Source text -> syntax tree: parsing, then building the tree from the parse
// with compile-time constant evaluation. One operation for the callers.
#pragma once

#include <string_view>
#include <variant>

#include "dsl/source_span.h"
#include "dsl/syntax_tree.h"

namespace zelo::dsl {

// Builds nested deeper are refused. Nesting is what parentheses, calls,
// members, prefix minus and operators of different precedence stack up; a
// chain of one operator ("1 + 2 + ... + n") counts once whatever its length,
// and the passes over the tree walk such chains with loops.
inline constexpr int kMaxTreeDepth = 500;

std::variant<SyntaxTree, CompileError> parse_program(std::string_view source);

}  // namespace zelo::dsl
