// The grammar: ordered choice, greedy repetition, implicit skipping and the
// whole text being statements, checked through the shape of the built tree or
// the position where parsing stopped.
#include <gtest/gtest.h>

#include <string>

#include "dsl/parser.h"
#include "dsl/tree_builder.h"
#include "engine/dsl/tree_text.h"

namespace zelo::dsl {
namespace {

// The rendered tree, or "error: at l:c: message".
std::string parsed(const std::string& source) {
  auto result = parse_program(source);
  if (auto* err = std::get_if<CompileError>(&result)) return "error: " + err->shown();
  return testing::render(std::get<SyntaxTree>(result));
}

struct Case {
  const char* source;
  const char* tree;
};

TEST(Parser, StatementsAndTheirEnd) {
  const Case cases[] = {
      {"a = 1; b = 2", "error: at 1:6: cannot parse source"},
      {"a = 1 b = 2", "a = 1 ; b = 2"},
      {"x = 1\ny = x", "x = 1 ; y = x"},
      {"x\r\ny", "x ; y"},
      {"print(1)\n-2", "(- (call print 1) 2)"},
      {"print(1)\n(2)", "(call (call print 1) 2)"},
      {"a\n[1]", "a[1]"},
      {"a\n.b", "a.b"},
      {"  /* lead */ // line\n x", "x"},
      {"x = 1 /* c */ + 2", "x = (+ 1 2)"},
      {"x = 1 // c\n + 2", "x = (+ 1 2)"},
      {"x = 1 // c\r+ 2", "x = 1"},  // a lone \r belongs to the comment
      // Comments do not nest: "c" is a statement and the last "*/" is left.
      {"/* a /* b */ c */", "error: at 1:16: cannot parse source"},
      {"a /* never closed", "error: at 1:3: cannot parse source"},
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.source), c.tree) << c.source;
}

TEST(Parser, WordsThatAreNotReserved) {
  const Case cases[] = {
      {"x = trueish", "x = true ; ish"},
      {"trueish = 1", "trueish = 1"},
      {"falsey", "false ; y"},
      {"dmg = 3", "dmg = 3"},
      {"dmg d = HuTao.Normal1", "dmg d = HuTao.Normal1"},
      {"dmg d = HuTao.Normal1()", "dmg d = HuTao.Normal1"},
      {"dmg d = HuTao.Normal1 ( { after_e : true , } )", "dmg d = HuTao.Normal1{after_e: true}"},
      {"dmg d = HuTao.Normal1({})", "dmg d = HuTao.Normal1{}"},
      {"dmg d = HuTao.Normal1( x", "error: at 1:22: cannot parse source"},
      {"dmgd = HuTao.X", "dmgd = HuTao.X"},
      {"prop p = HuTao.atk", "prop p = HuTao.atk"},
      {"prop = 1", "prop = 1"},
      {"a == b", "(== a b)"},
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.source), c.tree) << c.source;
}

TEST(Parser, PrecedenceAndAssociativity) {
  const Case cases[] = {
      {"10 - 4 - 3", "(- (- 10 4) 3)"},
      {"2 ^ 3 ^ 2", "(^ 2 (^ 3 2))"},
      {"-2 ^ 2", "(- (^ 2 2))"},
      {"2 ^ -1", "(^ 2 (- 1))"},
      {"- - 1", "(- (- 1))"},
      {"1 < 2 < 3", "(< (< 1 2) 3)"},
      {"a<=b", "(<= a b)"},
      {"a>=b", "(>= a b)"},
      {"a>b!=c", "(!= (> a b) c)"},
      {"a || b && c == d < e + f * g ^ h", "(|| a (&& b (== c (< d (+ e (* f (^ g h)))))))"},
      {"a / b * c", "(* (/ a b) c)"},
      {"1 + -2", "(+ 1 (- 2))"},
      {"-a.b", "(- a.b)"},
      {"a ^ b.c", "(^ a b.c)"},
      {"f(1).normal[k]", "(call f 1).normal[k]"},
      {"max(1, 2,)", "(call max 1 2)"},
      {"f()", "(call f)"},
      {"f(,)", "error: at 1:2: cannot parse source"},
      {"(1 + 2) * 3", "(* (+ 1 2) 3)"},
      {"{a: 1, b: x}", "{a: 1, b: x}"},
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.source), c.tree) << c.source;
}

TEST(Parser, AlternativesThatFailLate) {
  const Case cases[] = {
      // "^" followed by no operand fails the whole power expression, so the
      // assignment fails, the statement is the bare identifier and "=" is
      // where parsing stops.
      {"x = 2 ^", "error: at 1:3: cannot parse source"},
      // The abandoned operand "(1/0)" is never built, so the error is the
      // unparsed text and not a division by zero.
      {"y = 1 + (1/0) ^ )", "error: at 1:7: cannot parse source"},
      {"a = .5", "error: at 1:3: cannot parse source"},
      {"x = 1 -", "error: at 1:7: cannot parse source"},
      {"a.b = 1", "a.b = 1"},
      {"a[0].c = 1", "a[0].c = 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.source), c.tree) << c.source;
}

TEST(Parser, FailingOperandEndsTheWholeExpression) {
  // Once "-" finds no operand, no looser level may take that "-" again; a
  // parser that retries it once per enclosing level needs time exponential in
  // the nesting of such texts (found by fuzzing), so this case would not end.
  std::string unclosed = "x = a > b";
  for (int i = 0; i < 60; ++i) unclosed += " -(a > b";
  std::string closed = unclosed + std::string(60, ')') + " y";
  const Case cases[] = {
      {"a > b - (", "error: at 1:7: cannot parse source"},
      {"a || b == c * d + (", "error: at 1:17: cannot parse source"},
      {"a < b - c - * 2", "error: at 1:11: cannot parse source"},
      {unclosed.c_str(), "error: at 1:11: cannot parse source"},
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.source), c.tree) << c.source;
  // The same text closed parses to the end.
  EXPECT_EQ(parsed(closed).substr(0, 20), "x = (> a (- b (> a (");
  EXPECT_EQ(parsed(closed).substr(parsed(closed).size() - 4), " ; y");
}

TEST(Parser, Literals) {
  const Case cases[] = {
      {"1.", "1"},
      {"1.50", "1.5"},
      {"007", "7"},
      {"x = \"a\\n\"", "x = \"a\\n\""},
      {"a[\"normal\"]", "a[\"normal\"]"},
      {"\"\\u00e9\\/\\\"\"", "\"\\u00e9\\/\\\"\""},
      {"\"\xc3\xa9\"", "\"\xc3\xa9\""},
      {"true", "true"},
      {"99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
       "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
       "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999",
       "inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.source), c.tree) << c.source;
}

TEST(Parser, SyntaxErrors) {
  const Case cases[] = {
      {"", "error: at 1:1: cannot parse source"},
      {"// only a comment", "error: at 1:18: cannot parse source"},
      {"  \n  ;", "error: at 2:3: cannot parse source"},
      {".5", "error: at 1:1: cannot parse source"},
      {"\"unterminated", "error: at 1:1: cannot parse source"},
      {"\"bad \\q escape\"", "error: at 1:1: cannot parse source"},
      {"\"\\u00g9\"", "error: at 1:1: cannot parse source"},
      {"/* never closed", "error: at 1:1: cannot parse source"},
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.source), c.tree) << c.source;
}

TEST(Parser, NestingLimits) {
  std::string ok = std::string(50, '(') + "1" + std::string(50, ')');
  EXPECT_EQ(parsed(ok), "1");
  std::string deep = std::string(5000, '(') + "1" + std::string(5000, ')');
  EXPECT_EQ(parsed(deep), "error: at 1:101: expression nested too deeply");
  std::string minus(5000, '-');
  EXPECT_EQ(parsed(minus + "1"), "error: at 1:101: expression nested too deeply");
  // Calls nest their callee: a long run of them is deep nesting.
  std::string calls = "f";
  for (int i = 0; i < 100000; ++i) calls += "()";
  EXPECT_EQ(parsed(calls), "error: at 1:1: expression nested too deeply");
}

TEST(Parser, TextAfterTheLastStatementIsAnError) {
  // A program other than the one written must not run as if it were it: the
  // error points at the first text no statement takes.
  const Case cases[] = {
      {"print(1 +)", "error: at 1:6: cannot parse source"},
      {"print(1))", "error: at 1:9: cannot parse source"},
      {"x = 1\ny = 2\n)", "error: at 3:1: cannot parse source"},
      {"x = 1 }", "error: at 1:7: cannot parse source"},
      {"x = 1 @ y = 2", "error: at 1:7: cannot parse source"},
      {"x = \"\xc3\xa9\" ?", "error: at 1:9: cannot parse source"},
      // What may follow: whitespace, comments, line breaks.
      {"x = 1  \n\t// end\n/* and */ \r\n", "x = 1"},
      {"print(1)\n", "(call print 1)"},
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.source), c.tree) << c.source;
}

TEST(Parser, ProgramSizeLimit) {
  std::string at_limit = "x = 1";
  at_limit += std::string(kMaxSourceBytes - at_limit.size(), ' ');
  EXPECT_EQ(parsed(at_limit), "x = 1");
  EXPECT_EQ(parsed(at_limit + " "),
            "error: at 1:1: the program is 1048577 bytes long, more than the 1048576 bytes allowed");
}

TEST(Parser, PositionsOnLongLinesCountCharacters) {
  // Columns come from a table of block counts, not from rescanning the line:
  // check them across block edges against a plain count, with two-byte
  // characters placed so that some straddle an edge.
  const std::string e_acute = "\xc3\xa9";
  for (std::size_t prefix : {0u, 60u, 62u, 63u, 64u, 127u, 500u}) {
    std::string source = "x = \"";
    for (std::size_t i = 0; i < prefix; ++i) source += (i % 3 == 0) ? e_acute : std::string("a");
    source += "\" ?";
    std::size_t columns = 0;
    for (char ch : source.substr(0, source.size() - 1))
      if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++columns;
    const std::string where = "line two\n" + source;
    EXPECT_EQ(parsed(where), "error: at 2:" + std::to_string(columns + 1) + ": cannot parse source") << prefix;
  }
}

}  // namespace
}  // namespace zelo::dsl
