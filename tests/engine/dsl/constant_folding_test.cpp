// Compile-time constants and the errors of constant evaluation.
#include <gtest/gtest.h>

#include <string>

#include "dsl/tree_builder.h"
#include "engine/dsl/tree_text.h"

namespace zelo::dsl {
namespace {

// The constant of the first statement's expression, or the error.
std::string constant_of(const std::string& source) {
  auto result = parse_program(source);
  if (auto* err = std::get_if<CompileError>(&result)) return "error: " + err->shown();
  // Only the first statement is looked at, and it has to be a bare expression. Sources that begin
  // with an assignment therefore fit only the error cases, which return before this point.
  const auto& st = std::get<SyntaxTree>(result).at(0);
  return testing::render_constant(std::get<ExpressionStatement>(st.node).expression->constant);
}

struct Case {
  const char* source;
  const char* constant;
};

TEST(ConstantFolding, Values) {
  // Subtraction groups from the left, (10 - 4) - 3 = 3, and powers from the right, 2 ^ 9 = 512;
  // the minus sign binds more loosely than the power. Comparing numbers gives 1 or 0, so `1 < 2 <
  // 3` becomes 1 < 3, while bools compare to a bool. One operand without a constant makes the
  // whole "none", even in `x + true`, where no type is checked.
  const Case cases[] = {
      {"10 - 4 - 3", "number 3"},
      {"2 ^ 3 ^ 2", "number 512"},
      {"-2 ^ 2", "number -4"},
      {"2 ^ -1", "number 0.5"},
      {"7 / 2", "number 3.5"},
      {"0.1 + 0.2", "number 0.30000000000000004"},
      {"(0 - 1) ^ 0.5", "number NaN"},
      {"1 < 2 < 3", "number 1"},
      {"1 <= 2", "number 1"},
      {"3 >= 2", "number 1"},
      {"2 > 3", "number 0"},
      {"1 == 1", "number 1"},
      {"1 != 1", "number 0"},
      {"true && false", "bool false"},
      {"true || false", "bool true"},
      {"true == false", "bool false"},
      {"true != false", "bool true"},
      {"-(1)", "number -1"},
      {"\"a\\n\"", "text \"a\\n\""},
      {"x + 1", "none"},
      {"x + true", "none"},
      {"0 / x", "none"},
      {"-x", "none"},
      {"a.b", "none"},
      {"f(1)", "none"},
      {"{a: 1}", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(constant_of(c.source), c.constant) << c.source;
}

TEST(ConstantFolding, Errors) {
  // A constant zero divisor is refused even when the dividend is unknown, and the position is that
  // of the divisor, inside any brackets. Type errors found while folding carry 0:0, but those of
  // the unary minus point at the sign.
  const Case cases[] = {
      {"x / 0", "error: at 1:5: divide by zero"},
      {"x = 1 / 0", "error: at 1:9: divide by zero"},
      {"x / (1 - 1)", "error: at 1:6: divide by zero"},
      {"x / -0", "error: at 1:5: divide by zero"},
      {"x / 0.0", "error: at 1:5: divide by zero"},
      {"\"\xc3\xa9\" + 1 / 0", "error: at 1:11: divide by zero"},  // columns count characters
      {"a = 1\r\nb = 1/0", "error: at 2:7: divide by zero"},
      {"a = 1\rb = 1/0", "error: at 1:13: divide by zero"},  // a lone \r is no line break
      {"1 + true", "error: at 0:0: type not compatible"},
      {"\"a\" == \"a\"", "error: at 0:0: type not compatible"},
      {"x * (1 < true)", "error: at 0:0: type not compatible"},
      {"1 && 2", "error: at 0:0: expecting bool"},
      {"1 || 2", "error: at 0:0: expecting bool"},
      {"true + false", "error: at 0:0: expecting number"},
      {"true < false", "error: at 0:0: expecting number"},
      {"-true", "error: at 1:1: unary `-` can only be used with number"},
      {"x = - false", "error: at 1:5: unary `-` can only be used with number"},
      {"y = 2 * -\"a\"", "error: at 1:9: unary `-` can only be used with number"},
      {"[1, 2]", "error: at 1:1: not yet implemented"},
      {"x = f([1,])", "error: at 1:7: not yet implemented"},
      // Operands of "^" are built last first; those of other levels in order.
      {"(1/0) ^ [1]", "error: at 1:9: not yet implemented"},
      {"[1] + 1/0", "error: at 1:1: not yet implemented"},
      {"x = 1 y = 1 / 0 z = [1]", "error: at 1:15: divide by zero"},
  };
  for (const Case& c : cases) EXPECT_EQ(constant_of(c.source), c.constant) << c.source;
}

TEST(ConstantFolding, SpansOfNodes) {
  auto result = parse_program("x = foo.bar(1, 2)\n  + -3");
  const auto& st = std::get<SyntaxTree>(result).at(0);
  const Expr& value = *std::get<AssignmentStatement>(st.node).value;
  EXPECT_EQ(value.span, (SourceSpan{1, 5, 2, 7}));
  const auto& bin = std::get<BinaryExpression>(value.node);
  EXPECT_EQ(bin.left->span, (SourceSpan{1, 5, 1, 18}));
  EXPECT_EQ(bin.op_span, (SourceSpan{2, 3, 2, 4}));
  // The sign belongs to the operand, so the span starts at the minus in column 5 and not at the
  // digit.
  EXPECT_EQ(bin.right->span, (SourceSpan{2, 5, 2, 7}));
  EXPECT_EQ(st.span, (SourceSpan{1, 1, 2, 7}));
}

}  // namespace
}  // namespace zelo::dsl
