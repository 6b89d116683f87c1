// Compiling: instruction order, pools, declarations and their messages.
#include <gtest/gtest.h>

#include <string>

#include "dsl/compiler.h"
#include "engine/dsl/fake_catalog.h"

namespace zelo::dsl {
namespace {

// Keeps both outcomes in one variant. Callers must find out which one they hold, since std::get
// throws on the wrong alternative.
std::variant<CompiledProgram, CompileError> compiled(const std::string& source, const FormulaCatalog& catalog) {
  return compile(source, catalog);
}

// The listing joined by "; ", or "error: at l:c: message".
std::string code_of(const std::string& source) {
  // The catalog records the configuration texts it is asked to decode, so each call gets its own
  // and no case sees another's.
  testing::FakeCatalog catalog;
  auto result = compiled(source, catalog);
  if (auto* err = std::get_if<CompileError>(&result)) return "error: " + err->shown();
  std::string text = listing(std::get<CompiledProgram>(result));
  std::string out;
  // The listing ends each instruction with a line break, and each break becomes a separator,
  // including the last one.
  for (char c : text) out += c == '\n' ? std::string("; ") : std::string(1, c);
  // Drops the separator after the last instruction. The size check matters for a source without
  // instructions, where size() - 2 would wrap around to a huge length.
  if (out.size() >= 2) out.resize(out.size() - 2);
  return out;
}

// The expected text is either a whole listing or an error line, in the form code_of returns.
struct Case {
  const char* source;
  const char* expected;
};

// The number before a bracket is the index in the pool and the text inside is the entry. Names and
// strings share one pool, filled in reading order: in `print(a, b)` print is 0, a is 1 and b is 2,
// although the code loads them in reverse. Arguments are pushed last first and the callee on top,
// just before the call. Member access likewise loads the key before the object.
TEST(Compiler, Code) {
  const Case cases[] = {
      {"x = 1 + 2", "load_number 0(1); load_number 1(2); add; save x"},
      {"print(a, b)", "load_name 2(b); load_name 1(a); load_name 0(print); call 2"},
      {"d.normal", "load_string 1(normal); load_name 0(d); access"},
      {"d[\"normal\"]", "load_string 1(\"normal\"); load_name 0(d); access"},
      {"x = 2 * 3", "load_number 0(2); load_number 1(3); mul; save x"},
      {"y = -x ^ 2", "load_name 1(x); load_number 0(2); pow; neg; save y"},
      {"b = true != false", "load_bool true; load_bool false; ne; save b"},
      {"a < b <= c > d >= e == f", "load_name 0(a); load_name 1(b); lt; load_name 2(c); le; load_name 3(d); gt; "
                                   "load_name 4(e); ge; load_name 5(f); eq"},
      {"a - b / c", "load_name 0(a); load_name 1(b); load_name 2(c); div; sub"},
      {"f(1).e", "load_string 1(e); load_number 0(1); load_name 0(f); call 1; access"},
      {"f()", "load_name 0(f); call 0"},
      {"x = 1 x = x + 1 print(x)",
       "load_number 0(1); save x; load_name 0(x); load_number 0(1); add; save x; load_name 0(x); load_name 1(print); "
       "call 1"},
      {"z = 0 - 0 w = -0", "load_number 0(0); load_number 0(0); sub; save z; load_number 0(0); neg; save w"},
      {"x = 0.5", "load_number 0(0.5); save x"},
  };
  for (const Case& c : cases) EXPECT_EQ(code_of(c.source), c.expected) << c.source;
}

// Errors in a name point at that name, so `E9` is reported at column 15, right after the dot. A
// refused configuration points at the start of its declaration instead, as the indented `dmg` at
// 2:3 shows. Repeating `after_e` is refused by the decoder, while a repeated `fumo` is handled by
// the compiler and accepted.
TEST(Compiler, Errors) {
  const Case cases[] = {
      {"a && b", "error: at 1:3: not yet implemented"},
      {"x = true || false", "error: at 1:10: not yet implemented"},
      {"x = {a: 1}", "error: at 1:5: not yet implemented"},
      // Pools are collected over every statement before any code is made.
      {"dmg d = Nobody.E1 x = {a: 1}", "error: at 1:23: not yet implemented"},
      {"a.b = 1", "error: at 1:2: assignment to a member or an element is not supported"},
      {"a[0] = 1", "error: at 1:2: assignment to a member or an element is not supported"},
      {"dmg d = Nobody.E1", "error: at 1:9: character name `Nobody` not found"},
      {"dmg d = hutao.E1", "error: at 1:9: character name `hutao` not found"},
      {"dmg d = HuTao.E9", "error: at 1:15: character `HuTao` skill `E9` not found"},
      {"dmg d = HuTao.Normal1({fumo: Pyro})", "error: at 1:30: fumo have to be a string"},
      {"dmg d = HuTao.Normal1({fumo: \"Fire\"})", "error: at 1:30: fumo have to be an element, got `\"Fire\"`"},
      {"dmg d = HuTao.Normal1({fumo: \"pyro\"})", "error: at 1:30: fumo have to be an element, got `\"pyro\"`"},
      {"dmg d = HuTao.Normal1({after_e: x})", "error: at 1:33: skill config value not constant"},
      {"dmg d = HuTao.Normal1({after_e: 1})", "error: at 1:1: skill config not exist"},
      {"dmg d = HuTao.Normal1({after_e: true, other: 1})", "error: at 1:1: skill config not exist"},
      {"dmg d = HuTao.Normal1({after_e: true, after_e: true})", "error: at 1:1: skill config not exist"},
      {"x = 1\n  dmg d = Amber.E1({a: true})", "error: at 2:3: skill config not exist"},
      {"dmg d = HuTao.E1 dmg d = Amber.E1", "error: at 1:22: damage name must be unique"},
      {"prop p = HuTao.ATK", "error: at 1:16: prop name `ATK` not found"},
      {"prop p = Nobody.atk", "error: at 1:10: character name `Nobody` not found"},
      {"prop p = HuTao.atk prop p = HuTao.hp", "error: at 1:25: prop name must be unique"},
      {"x = 1 / 0", "error: at 1:9: divide by zero"},
  };
  for (const Case& c : cases) EXPECT_EQ(code_of(c.source), c.expected) << c.source;
}

TEST(Compiler, TooManyArguments) {
  std::string args;
  // Each round appends a comma too, so the text ends in one. The first check therefore also shows
  // that a trailing comma adds no argument.
  for (int i = 0; i < 255; ++i) args += "1,";
  EXPECT_NE(code_of("f(" + args + ")").find("call 255"), std::string::npos);
  // One more argument makes 256. The position is that of the call, column 5, and not that of the
  // surplus argument.
  EXPECT_EQ(code_of("x = f(" + args + "1)"), "error: at 1:5: a call takes at most 255 arguments");
}

TEST(Compiler, PoolsHoldEachEntryOnce) {
  testing::FakeCatalog catalog;
  auto result = compiled("x = 1 y = x + 1 + 0 + -0 + \"s\" z = \"s\" dmg q = HuTao.E1 prop r = HuTao.atk", catalog);
  const auto& p = std::get<CompiledProgram>(result);
  // The text is kept with its quotes and stored once for both uses. The declared names q and r do
  // not enter the pool, and neither does the character.
  EXPECT_EQ(p.names, (std::vector<std::string>{"x", "y", "\"s\"", "z"}));
  // "-0" is a negation of the literal 0, so only 1 and 0 are pooled.
  EXPECT_EQ(p.numbers, (std::vector<double>{1.0, 0.0}));
  // The first statement takes 2 instructions and the second 11: six loads, four additions and a
  // negation make up 11 only together with the save, less one load shared by no other step; the
  // third starts at 13 and takes 2. Both declarations produce no code, so they start at the same
  // place, 15.
  EXPECT_EQ(p.statement_starts, (std::vector<std::uint32_t>{0, 2, 13, 15, 15}));
}

TEST(Compiler, DamageDeclarations) {
  testing::FakeCatalog catalog;
  auto result = compiled(
      "dmg a = HuTao.Charged\n"
      "dmg b = HuTao.Charged()\n"
      "dmg c = HuTao.Normal1({fumo: \"Pyro\"})\n"
      "dmg e = HuTao.E1({after_e: true || false, fumo: \"Cryo\", fumo: \"\\u0048ydro\"})\n"
      "dmg f = Amber.transformative\n"
      "dmg g = Keqing.Q1({stacks: 1 + 1, infused: true,})\n"
      "dmg h = Keqing.Q1({stacks: 1 < 2, infused: false})\n"
      "dmg i = Keqing.Q1({stacks: -0.5, infused: false})\n"
      "prop h = Keqing.em\n",
      catalog);
  // The alternatives are fetched with std::get afterwards, so a compile error has to stop the test
  // here. Its text is read only when the check fails.
  ASSERT_TRUE(std::holds_alternative<CompiledProgram>(result)) << std::get<CompileError>(result).shown();
  const auto& p = std::get<CompiledProgram>(result);
  ASSERT_EQ(p.damages.size(), 8u);
  // Declarations go into their own lists and leave the instruction stream empty.
  EXPECT_TRUE(p.code.empty());
  EXPECT_EQ(p.damages[0].name, "a");
  EXPECT_EQ(p.damages[0].character, CharacterName::HuTao);
  EXPECT_EQ(p.damages[0].skill, 2u);
  EXPECT_FALSE(p.damages[0].transformative);
  // An empty variant stands for a declaration without options; `HuTao.Charged` and
  // `HuTao.Charged()` have to agree in this.
  EXPECT_EQ(p.damages[0].skill_config.variant, "");
  EXPECT_FALSE(p.damages[0].infusion);
  EXPECT_EQ(p.damages[1].skill_config.variant, "");
  EXPECT_EQ(p.damages[2].infusion, Element::Pyro);
  // `fumo` is taken out before the configuration is put together. As it was the sole entry,
  // nothing is left to decode and the variant stays empty.
  EXPECT_EQ(p.damages[2].skill_config.variant, "");
  EXPECT_EQ(p.damages[3].infusion, Element::Hydro);  // the later fumo wins; "\u0048" is a JSON escape
  EXPECT_EQ(p.damages[3].skill_config.variant, "HuTao");
  // The decoder receives the folded value of `true || false`, not the expression.
  EXPECT_TRUE(p.damages[3].skill_config.values.flag("after_e"));
  EXPECT_EQ(p.damages[4].character, CharacterName::Amber);
  EXPECT_TRUE(p.damages[4].transformative);
  EXPECT_EQ(p.damages[4].skill, 0u);
  EXPECT_EQ(p.damages[5].skill_config.values.number("stacks"), 2.0);
  EXPECT_TRUE(p.damages[5].skill_config.values.flag("infused"));
  EXPECT_EQ(p.damages[7].skill_config.values.number("stacks"), -0.5);
  // The property h stands beside a damage of the same name: names have to be unique within their
  // kind only.
  ASSERT_EQ(p.props.size(), 1u);
  EXPECT_EQ(p.props[0].name, "h");
  EXPECT_EQ(p.props[0].property, PropKind::Em);
  EXPECT_EQ(p.props[0].character, CharacterName::Keqing);
  // The configuration texts handed to the decoder, byte for byte.
  EXPECT_EQ(catalog.seen_json, (std::vector<std::string>{
                                   "{ \"HuTao\": { \"after_e\": true } }",
                                   "{ \"Keqing\": { \"stacks\": 2,\"infused\": true } }",
                                   "{ \"Keqing\": { \"stacks\": 1,\"infused\": false } }",
                                   "{ \"Keqing\": { \"stacks\": -0.5,\"infused\": false } }",
                               }));
}

TEST(Compiler, ConfigurationConstantErrors) {
  // A comparison yields a number, so `1 < 2 && true` mixes number and bool and fails. 2 ^ 2000
  // folds without an error but overflows to infinity, which JSON cannot express, so the refusal
  // comes from the decoder and carries the declaration's position.
  const Case cases[] = {
      // Folding errors carry no position.
      {"dmg e = HuTao.E1({after_e: 1 || 2})", "error: at 0:0: expecting bool"},
      {"dmg e = HuTao.E1({after_e: 1 < 2 && true})", "error: at 0:0: type not compatible"},
      {"dmg e = HuTao.E1({after_e: \"yes\"})", "error: at 1:1: skill config not exist"},
      {"dmg e = Keqing.E1({stacks: 2 ^ 2000, infused: true})", "error: at 1:1: skill config not exist"},
  };
  for (const Case& c : cases) EXPECT_EQ(code_of(c.source), c.expected) << c.source;
}

}  // namespace
}  // namespace zelo::dsl
