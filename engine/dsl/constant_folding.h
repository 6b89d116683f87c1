// Compile-time evaluation of unary and binary expressions, done as each node
// is built. Its checks are compile errors ("divide by zero", "expecting bool",
// ...); its values feed the configuration of damage declarations.
#pragma once

#include "dsl/syntax_tree.h"

namespace zelo::dsl {

// The constant of `left op right`; throws CompileFailure.
ConstantValue fold_binary(const std::string& op, const Expr& left, const Expr& right);

// The constant of `op operand`; `span` is the unary expression's.
ConstantValue fold_unary(const std::string& op, const Expr& operand, SourceSpan span);

}  // namespace zelo::dsl
