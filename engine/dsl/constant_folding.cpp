/*
 * Computes the value of an operator node from the constants of its operands, choosing the number
 * or the bool rules by what both sides hold. An operand without a constant gives an empty result,
 * not an error.
 */
#include "dsl/constant_folding.h"

#include <cmath>

#include "dsl/compile_failure.h"

namespace zelo::dsl {
namespace {

ConstantValue fold_numbers(const std::string& op, double l, double r) {
  if (op == "+") return l + r;
  if (op == "-") return l - r;
  if (op == "*") return l * r;
  if (op == "/") return l / r;
  if (op == "^") return std::pow(l, r);
  // Comparisons fold to the numbers 1 and 0, not to bools.
  if (op == "<") return l < r ? 1.0 : 0.0;
  if (op == "<=") return l <= r ? 1.0 : 0.0;
  if (op == ">") return l > r ? 1.0 : 0.0;
  if (op == ">=") return l >= r ? 1.0 : 0.0;
  if (op == "==") return l == r ? 1.0 : 0.0;
  if (op == "!=") return l != r ? 1.0 : 0.0;
  // Comparisons yield numbers, so "(1 < 2) && (2 < 3)" arrives here as 1 && 1 and is rejected.
  if (op == "&&" || op == "||") fail_at("expecting bool", {});
  fail_at("unrecognized operator " + op, {});
}

ConstantValue fold_bools(const std::string& op, bool l, bool r) {
  if (op == "&&") return l && r;
  if (op == "||") return l || r;
  if (op == "==") return l == r;
  if (op == "!=") return l != r;
  // Separates an operator that exists but needs numbers from one that is unknown, so each gets its
  // own message.
  static const char* const kKnown[] = {"+", "-", "*", "/", "^", "<", "<=", ">", ">="};
  for (const char* k : kKnown)
    if (op == k) fail_at("expecting number", {});
  fail_at("unrecognized operator " + op, {});
}

}  // namespace

ConstantValue fold_binary(const std::string& op, const Expr& left, const Expr& right) {
  // The division check comes first and needs only the right operand.
  if (op == "/") {
    const double* r = std::get_if<double>(&right.constant);
    // "x / 0" fails even when x has no constant; minus zero compares equal to 0.0 and fails too.
    if (r && *r == 0.0) fail_at("divide by zero", right.span.start_only());
  }
  if (!has_constant(left.constant) || !has_constant(right.constant)) return {};
  const double* ln = std::get_if<double>(&left.constant);
  const double* rn = std::get_if<double>(&right.constant);
  if (ln && rn) return fold_numbers(op, *ln, *rn);
  const bool* lb = std::get_if<bool>(&left.constant);
  const bool* rb = std::get_if<bool>(&right.constant);
  if (lb && rb) return fold_bools(op, *lb, *rb);
  // Reached by mixed kinds, such as 1 + true, and by two strings, even for "==".
  fail_at("type not compatible", {});
}

ConstantValue fold_unary(const std::string& op, const Expr& operand, SourceSpan span) {
  if (op != "-") fail_at("unrecognize operator `" + op + "`", span);
  if (!has_constant(operand.constant)) return {};
  if (const double* x = std::get_if<double>(&operand.constant)) return -*x;
  fail_at("unary `-` can only be used with number", span);
}

}  // namespace zelo::dsl
