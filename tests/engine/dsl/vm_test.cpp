// Running formulas: instructions, built-ins, member access, declarations and
// the texts a formula run returns.
#include <gtest/gtest.h>
#include <pthread.h>

#include <string>
#include <utility>
#include <vector>

#include "core/common/error.h"
#include "dsl/compiler.h"
#include "dsl/environment.h"
#include "dsl/formula_run.h"
#include "engine/dsl/fake_catalog.h"
#include "engine/dsl/fake_context.h"

namespace zelo::dsl {
namespace {

// Fixture whose figures make a wrong lookup visible. Each attack, defence and HP total is the
// plain sum of its three parts, so the percentage entries are amounts and not rates: attack is 100
// + 50 + 25 = 175, HP is 1000 + 200 + 300 = 1500. ATK at 9999 and the extra mastery of 40 are
// decoys: the tests expect `atk` to read 175 and `em` to read 80.
testing::FakeContext hutao() {
  testing::FakeContext c(CharacterName::HuTao);
  using A = AttributeName;
  c.attributes = {{A::ATKBase, 100},        {A::ATKPercentage, 50},    {A::ATKFixed, 25},
                  {A::DEFBase, 10},         {A::DEFPercentage, 5},     {A::DEFFixed, 2},
                  {A::HPBase, 1000},        {A::HPPercentage, 200},    {A::HPFixed, 300},
                  {A::ElementalMastery, 80}, {A::ElementalMasteryExtra, 40}, {A::CriticalBase, 0.05},
                  {A::CriticalDamageBase, 0.5}, {A::Recharge, 1.2},   {A::HealingBonus, 0.1},
                  {A::ATK, 9999}};
  DamageOutput charged;
  // The three figures are critical, non-critical, expectation, in that order: {200, 100, 150}
  // prints as expect 150, critical 200, non_critical 100. Swapping any two breaks the Print and
  // MemberAccess tests.
  charged.normal = {200, 100, 150};
  // Only vaporize is set here, and Normal1 below has melt, spread and aggravate but no vaporize.
  // The "not exist" cases in MemberAccess depend on these gaps, so filling one in turns an
  // expected error into a value.
  charged.vaporize = DamageResult{300, 150, 225.5};
  DamageOutput normal1;
  normal1.normal = {10, 5, 7.5};
  normal1.melt = DamageResult{20, 10, 15};
  normal1.spread = DamageResult{1, 2, 3};
  normal1.aggravate = DamageResult{4, 5, 6};
  // The keys are skill indices: 2 is what `HuTao.Charged` resolves to and 0 is `HuTao.Normal1`, as
  // DamageRequestsCarryTheConfiguration checks.
  c.damages = {{2, charged}, {0, normal1}};
  // Reactions not assigned here read as 0, which is what the `t.bloom` case expects.
  c.reactions.overload = 1000;
  c.reactions.electro_charged = 500;
  c.reactions.superconduct = 77;
  c.reactions.crystallize = 1.5;
  return c;
}

// The output of a run for HuTao, or its error text.
std::string run(const std::string& source) {
  // Catalog and context are built anew on each call, so no case can see variables or recorded
  // requests from another one.
  testing::FakeCatalog catalog;
  testing::FakeContext context = hutao();
  // Compile errors and runtime errors both come back through `error_msg`, which lets one table mix
  // "at 1:9: ..." with "Runtime Error: ...".
  RunResult r = run_formula(source, catalog, context);
  if (r.is_error) {
    // A failed run must return no output, even if it printed first: `print(1) x = y` yields only
    // the error text, without the "ZELO: 1" line.
    EXPECT_TRUE(r.output.empty());
    return r.error_msg;
  }
  EXPECT_TRUE(r.error_msg.empty());
  return r.output;
}

// `result` is the entire output, with a newline after each printed line, or the entire error text;
// it is compared for equality, not searched.
struct Case {
  const char* source;
  const char* result;
};

// A failing case does not stop the table; the source is added to the message because the line
// number reported is the same for all cases.
void check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(run(c.source), c.result) << c.source;
}

// Each argument of print gets its own line, so `print()` writes nothing. Strings are shown with
// their quotes and escapes as written. The NaN case goes through a variable because `^` binds
// tighter than unary minus: `-1 ^ 0.5` would be -(1 ^ 0.5), while `m ^ 0.5` really has a negative
// base.
TEST(Vm, Print) {
  check({
      {"print(1)", "ZELO: 1\n"},
      {"print(1, true)", "ZELO: 1\nZELO: true\n"},
      {"print()", ""},
      {"print(false)", "ZELO: false\n"},
      {"print(\"a\")", "ZELO: \"a\"\n"},
      {"print(\"a\\n\")", "ZELO: \"a\\n\"\n"},
      {"print(max)", "ZELO: [[function `max`]]\n"},
      {"p = print p(select)", "ZELO: [[function `select`]]\n"},
      {"print(0.1 + 0.2, 1 / 3, 2 ^ 70)", "ZELO: 0.30000000000000004\nZELO: 0.3333333333333333\n"
                                         "ZELO: 1180591620717411300000\n"},  // shortest digits, zero-padded
      {"print(0 - 0.000001, 1.50)", "ZELO: -0.000001\nZELO: 1.5\n"},
      {"z = 0 print(-z)", "ZELO: -0\n"},
      {"m = -1 print(m ^ 0.5)", "ZELO: NaN\n"},
      {"dmg d = HuTao.Charged print(d.normal, d.v)",
       "ZELO: ZeloObjectDamageNumber { expect: 150.0, critical: 200.0, non_critical: 100.0 }\n"
       "ZELO: ZeloObjectDamageNumber { expect: 225.5, critical: 300.0, non_critical: 150.0 }\n"},
      {"dmg d = HuTao.Charged print(1, d)", "Runtime Error: print type `normal_damage` not implelented, NotSupported"},
      {"dmg t = HuTao.transformative print(t)",
       "Runtime Error: print type `transformative_damage` not implelented, NotSupported"},
      {"print(1) x = y", "Runtime Error: cannot load name `y`, NameNotFound"},
  });
}

// `max()` and `min()` without arguments give -inf and inf, the starting values that any number
// replaces. `type` looks at its first argument and accepts more, whereas `abs` and `select` insist
// on an exact count. Built-ins are ordinary names: after `print = 1` the call fails because the
// name now holds a number.
TEST(Vm, BuiltIns) {
  check({
      {"print(type(1))", "ZELO: number\n"},
      {"print(type(1) == \"number\")", "ZELO: false\n"},  // the literal keeps its quotes
      {"print(type(1) == type(2))", "ZELO: true\n"},
      {"dmg d = HuTao.Charged dmg t = HuTao.transformative x2 = 2 "
       "print(type(max), type(true), type(\"s\"), type(d), type(d.normal), type(t), type(1, x2))",
       "ZELO: builtin_function\nZELO: bool\nZELO: string\nZELO: normal_damage\nZELO: damage_number\n"
       "ZELO: transformative_damage\nZELO: number\n"},
      {"print(type())", "Runtime Error: requiring at least 1 param, got 0, ParamError"},
      {"print(max(), min())", "ZELO: -inf\nZELO: inf\n"},
      {"print(max(1, 3, 2), min(4, -1), max(-5))", "ZELO: 3\nZELO: -1\nZELO: -5\n"},
      {"print(max(1, true))", "Runtime Error: expecting `number`, found `bool`, TypeError"},
      {"print(min(\"a\"))", "Runtime Error: expecting `number`, found `string`, TypeError"},
      {"print(abs(-2.5), abs(3))", "ZELO: 2.5\nZELO: 3\n"},
      {"abs(1, 2)", "Runtime Error: requiring 1 param, got 2, ParamError"},
      {"abs()", "Runtime Error: requiring 1 param, got 0, ParamError"},
      {"abs(max)", "Runtime Error: expecting `number`, found `builtin_function`, TypeError"},
      {"print(select(1 < 2, 10, 20), select(false, 1, \"b\"))", "ZELO: 10\nZELO: \"b\"\n"},
      {"print(1) print(select(1, 2, 3))", "Runtime Error: expecting `bool`, found `number`, TypeError"},
      {"select(true, 1)", "Runtime Error: requiring exact 3 params, got 2, ParamError"},
      // Every argument is evaluated first, the discarded branch too.
      {"print(select(true, 1, x))", "Runtime Error: cannot load name `x`, NameNotFound"},
      {"print = 1 print(2)", "Runtime Error: expecting `function`, found `number`, TypeError"},
      {"x = 1 x(2)", "Runtime Error: expecting `function`, found `number`, TypeError"},
      {"\"f\"()", "Runtime Error: expecting `function`, found `string`, TypeError"},
  });
}

// Division by a literal zero is refused while compiling, with a position; through a variable it is
// a runtime error, and negative zero counts as zero too. Operand types are checked before the
// divisor, so `s / z` reports the string. With two bad operands the left one is named: `t * "s"`
// complains about the bool. Equality, unlike ordering, accepts mixed types and answers false, as
// `o == t` shows. The precedence case works out as 7 - 2 * 9 / 6 = 4.
TEST(Vm, Arithmetic) {
  check({
      {"x = 1 / 0", "at 1:9: divide by zero"},
      {"z = 0 y = 1 / z", "Runtime Error: div by zero, DivByZero"},
      {"z = 0 y = 1 / -z", "Runtime Error: div by zero, DivByZero"},
      {"z = 0 s = \"a\" y = s / z", "Runtime Error: expected number, found string, TypeError"},
      {"y = w", "Runtime Error: cannot load name `w`, NameNotFound"},
      {"1 < 2 < 3", "Runtime Error: expected number, found bool, TypeError"},
      {"s = \"a\" x = s + 1", "Runtime Error: expected number, found string, TypeError"},
      {"x = 1 - max", "Runtime Error: expected number, found builtin_function, TypeError"},
      {"t = true x = t * \"s\"", "Runtime Error: expected number, found bool, TypeError"},
      {"t = true x = 2 ^ t", "Runtime Error: expecting number, found bool, TypeError"},
      {"t = true x = -t", "Runtime Error: expecting `number`, found `bool`, TypeError"},
      {"x = 7 y = x - 2 * 3 ^ 2 / 6 print(y, -y, x >= 7, x > 7, x <= 6, x < 8)",
       "ZELO: 4\nZELO: -4\nZELO: true\nZELO: false\nZELO: false\nZELO: true\n"},
      {"m = -1 n = m ^ 0.5 print(n == n, n != n)", "ZELO: false\nZELO: true\n"},
      {"a = \"x\" b = \"x\" t = true o = 1 print(a == b, a != b, t == true, o == t, o != t)",
       "ZELO: true\nZELO: false\nZELO: true\nZELO: false\nZELO: true\n"},
      {"dmg d = HuTao.Charged e = d print(d == e, d.normal == d.normal, max == max, max == min)",
       "ZELO: true\nZELO: false\nZELO: true\nZELO: false\n"},
      // A damage number is one value however often it is read, and equal to
      // no other one, whatever its figures.
      {"dmg d = HuTao.Charged n = d.normal k = n print(n == n, n == k, n != k, n == d.n, d.v == d.v)",
       "ZELO: true\nZELO: true\nZELO: false\nZELO: false\nZELO: false\n"},
      {"dmg t = HuTao.transformative u = t print(t == u, t == 1, type(t) == type(u))",
       "ZELO: true\nZELO: false\nZELO: true\n"},
  });
}

// Short and long member names reach the same figure, and the error for a missing reaction gives
// the long name even when the short one was written: `d.m` reports `melt`. Indexing with a string
// literal fails because the key still carries its quotes, so `"normal"` does not match `normal`.
// An index of another type is refused with a different error from an unknown name.
TEST(Vm, MemberAccess) {
  check({
      {"dmg d = HuTao.Charged print(d.normal.e, d.n.crit, d.v.non_critical, d.vaporize.expect, d.normal.c, "
       "d.normal.n, d.normal.expectation, d.normal.critical, d.normal.non_crit)",
       "ZELO: 150\nZELO: 200\nZELO: 150\nZELO: 225.5\nZELO: 200\nZELO: 100\nZELO: 150\nZELO: 200\nZELO: 100\n"},
      {"dmg d = HuTao.Normal1 print(d.melt.e, d.m.c, d.spread.n, d.aggravate.e)",
       "ZELO: 15\nZELO: 20\nZELO: 2\nZELO: 6\n"},
      {"dmg d = HuTao.Charged x = d.melt.e", "Runtime Error: damage `melt` not exist, DamageNotFound"},
      {"dmg d = HuTao.Charged x = d.m", "Runtime Error: damage `melt` not exist, DamageNotFound"},
      {"dmg d = HuTao.Normal1 x = d.v", "Runtime Error: damage `vaporize` not exist, DamageNotFound"},
      {"dmg d = HuTao.Charged x = d.spread", "Runtime Error: damage `spread` not exist, DamageNotFound"},
      {"dmg d = HuTao.Charged x = d.aggravate", "Runtime Error: damage `aggravate` not exist, DamageNotFound"},
      {"dmg d = HuTao.Charged x = d.foo", "Runtime Error: damage `foo` not exist, DamageNotFound"},
      {"dmg d = HuTao.Charged x = d[\"normal\"]", "Runtime Error: damage `\"normal\"` not exist, DamageNotFound"},
      {"dmg d = HuTao.Charged x = d[1]", "Runtime Error: cannot access `Damage` object with type `number`, NotSupported"},
      {"dmg d = HuTao.Charged x = d.normal.foo", "Runtime Error: damage value `foo` not exist, DamageNotFound"},
      {"dmg d = HuTao.Charged t = true x = d.normal[t]",
       "Runtime Error: cannot access `DamageNumber` object with type `bool`, NotSupported"},
      {"dmg t = HuTao.transformative print(t.overload, t.super_conduct, t.superconduct, t.crystallize, t.bloom)",
       "ZELO: 1000\nZELO: 77\nZELO: 77\nZELO: 1.5\nZELO: 0\n"},
      {"dmg t = HuTao.transformative x = t.foo",
       "Runtime Error: `TransformativeDamage` doesn't have prop name `foo`, NotSupported"},
      {"dmg t = HuTao.transformative x = t[max]",
       "Runtime Error: cannot access `TransformativeDamage` object with type `builtin_function`, NotSupported"},
      {"x = 1 y = x.a", "Runtime Error: not yet implemented, NotSupported"},
      {"x = max.a", "Runtime Error: not yet implemented, NotSupported"},
      {"x = \"s\"[\"a\"]", "Runtime Error: not yet implemented, NotSupported"},
  });
}

// A declaration for a character without a context still compiles; the lookup fails only when the
// declarations are evaluated. Here the context is HuTao's alone, so Amber and Keqing both end in
// the same error.
TEST(Vm, Declarations) {
  check({
      {"prop a = HuTao.atk prop b = HuTao.def prop h = HuTao.hp prop e = HuTao.em prop c = HuTao.crit0 "
       "prop cd = HuTao.cd0 prop r = HuTao.recharge prop heal = HuTao.heal print(a, b, h, e, c, cd, r, heal)",
       "ZELO: 175\nZELO: 17\nZELO: 1500\nZELO: 80\nZELO: 0.05\nZELO: 0.5\nZELO: 1.2\nZELO: 0.1\n"},
      {"dmg a = Amber.transformative", "Runtime Error: character context `Amber` not found, CharacterContextNotFound"},
      {"prop p = Keqing.atk", "Runtime Error: character context `Keqing` not found, CharacterContextNotFound"},
      // Properties are evaluated first, so the damage binding wins.
      {"prop d = HuTao.atk dmg d = HuTao.Charged print(type(d))", "ZELO: normal_damage\n"},
      // Declarations bind before any code runs, wherever they stand.
      {"print(d.normal.e) dmg d = HuTao.Charged", "ZELO: 150\n"},
      {"dmg d = HuTao.Charged d = 3 print(d)", "ZELO: 3\n"},
  });
}

// Checks what the context is asked for, not what is printed: the fake records each damage request
// in `requests`, in the order declared here.
TEST(Vm, DamageRequestsCarryTheConfiguration) {
  testing::FakeCatalog catalog;
  testing::FakeContext context = hutao();
  RunResult r = run_formula(
      "dmg a = HuTao.Normal1({fumo: \"Pyro\"}) dmg b = HuTao.Charged({after_e: true}) dmg t = HuTao.transformative",
      catalog, context);
  ASSERT_FALSE(r.is_error) << r.error_msg;
  // The transformative declaration is counted separately in `transformative_calls`, hence two
  // requests for three declarations. The assertion is fatal because the lines below index both
  // entries.
  ASSERT_EQ(context.requests.size(), 2u);
  EXPECT_EQ(context.requests[0].skill, 0u);
  EXPECT_EQ(context.requests[0].config_variant, "");
  // The `fumo` entry arrives as the infusion element, while `after_e` below selects a
  // configuration variant and leaves the infusion unset.
  EXPECT_EQ(context.requests[0].infusion, Element::Pyro);
  EXPECT_EQ(context.requests[1].skill, 2u);
  EXPECT_EQ(context.requests[1].config_variant, "HuTao");
  EXPECT_FALSE(context.requests[1].infusion);
  EXPECT_EQ(context.transformative_calls, 1);
}

TEST(Vm, PlaygroundDefaultProgram) {
  testing::FakeCatalog catalog;
  testing::FakeContext amber(CharacterName::Amber);
  amber.reactions.overload = 1234.5;
  amber.reactions.electro_charged = 321.25;
  RunResult r = run_formula(
      "dmg a = Amber.transformative\n"
      "overload = a.overload\n"
      "e = a.electro_charged\n"
      "result = overload * 10 + e * 8\n"
      "print(result)\n",
      catalog, amber);
  ASSERT_FALSE(r.is_error) << r.error_msg;
  // 1234.5 * 10 + 321.25 * 8 = 12345 + 2570 = 14915, a whole number, so it prints without a
  // fraction.
  EXPECT_EQ(r.output, "ZELO: 14915\n");
}

// Runs each source on a thread of 256 KB of stack, about what the
// WebAssembly build has (pthread gives no way to shrink the main thread's).
std::vector<std::string> run_on_small_stack(const std::vector<std::string>& sources) {
  // The job lives in this function's frame and the thread holds a bare pointer to it. That works
  // because the join comes before `outputs` is read and before the frame ends; the join also makes
  // a lock unnecessary.
  struct Job {
    const std::vector<std::string>* sources;
    std::vector<std::string> outputs;
  } job{&sources, {}};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 256 * 1024);
  pthread_t thread;
  // The lambda captures nothing, since only then does it convert to the plain function pointer
  // pthread_create takes; its data comes in through `p`.
  auto body = [](void* p) -> void* {
    auto* j = static_cast<Job*>(p);
    for (const std::string& source : *j->sources) j->outputs.push_back(run(source));
    return nullptr;
  };
  EXPECT_EQ(pthread_create(&thread, &attr, body, &job), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  return job.outputs;
}

// "first op term op term ...", `n` terms in all.
std::string chain(std::string first, const std::string& op, const std::string& term, int n) {
  // Counting starts at 1 because `first` is already a term: `n` terms need n - 1 operators, and an
  // `n` of 1 or less returns `first` alone.
  for (int i = 1; i < n; ++i) first += op + term;
  return first;
}

// A chain of one operator counts once towards the nesting limit however long
// it is, and is compiled, run and freed without recursion: a walk over
// 100,000 nested nodes would not fit on the stack.
TEST(Vm, LongChainsOfOneOperatorRunOnASmallStack) {
  // With x = 1, the minus chain is 1 - 99999 = -99998, and the last case is 2 - 49999 = -49997.
  // Mind the source limit of 1048576 bytes when raising the counts: the `x * 1` chain takes 8
  // bytes per term, about 800,000 in all, so some 131,000 terms would already be refused for size
  // instead of being run.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"print(" + chain("1", " + ", "1", 501) + ")", "ZELO: 501\n"},
      {"x = 1 print(" + chain("1", "+", "x", 100000) + ")", "ZELO: 100000\n"},
      {"x = 1 print(" + chain("x", "-", "x", 100000) + ")", "ZELO: -99998\n"},
      {"x = 1 print(" + chain("1", "^", "x", 100000) + ")", "ZELO: 1\n"},
      {"x = 2 print(" + chain("x * 1", " + ", "x * 1", 100000) + ")", "ZELO: 200000\n"},
      {"print(" + chain("max(1, 2)", "+", "-min(1, 2)", 50000) + ")", "ZELO: -49997\n"},
  };
  std::vector<std::string> sources;
  for (const auto& c : cases) sources.push_back(c.first);
  std::vector<std::string> outputs = run_on_small_stack(sources);
  // Fatal, because the loop below indexes `outputs` by the position in `cases`.
  ASSERT_EQ(outputs.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(outputs[i], cases[i].second) << cases[i].first.substr(0, 40);
}

// The counterpart of the long chains: parentheses, unary minuses and calls of a call's result each
// add a level. An empty operator makes `chain` write `print` followed by 599 pairs of parentheses.
// Only the message is searched for, since the position differs between the three.
TEST(Vm, DeepNestingIsStillRefused) {
  for (const std::string& source : {"print(" + std::string(200, '(') + "1" + std::string(200, ')') + ")",
                                    "print(" + std::string(200, '-') + "1)", chain("print", "", "()", 600)})
    EXPECT_NE(run(source).find("expression nested too deeply"), std::string::npos) << source.substr(0, 40);
}

// A call to print leaves no value, which is fine for a statement on its own but an error as soon
// as an assignment, an operator or an outer call needs one.
TEST(Vm, EmptyStackIsARuntimeError) {
  check({
      {"x = print(1)", "Runtime Error: expecting a value, found none, CodeError"},
      {"print(print(1))", "Runtime Error: expecting a value, found none, CodeError"},
      {"y = -print()", "Runtime Error: expecting a value, found none, CodeError"},
      {"d = print() + 1", "Runtime Error: expecting a value, found none, CodeError"},
      // A value an earlier statement left behind is not taken instead.
      {"1 x = print(2)", "Runtime Error: expecting a value, found none, CodeError"},
      {"5 print(max(print()))", "Runtime Error: expecting a value, found none, CodeError"},
  });
}

TEST(Vm, EnvironmentState) {
  testing::FakeCatalog catalog;
  // The bare `1`, `2` and `"s"` are there to leave values behind, so the stack check below has
  // something to catch. `result` comes from a declaration and `x` from code, so clearing is tested
  // for both kinds of variable.
  auto compiled = compile("1 2 x = 3 \"s\" prop result = HuTao.atk print(1) dmg d = HuTao.Charged", catalog);
  auto program = std::make_shared<const CompiledProgram>(std::get<CompiledProgram>(std::move(compiled)));
  FormulaEnv env(program);
  std::vector<std::string> lines;
  // The callback gets one line at a time without the newline that run_formula's output has.
  env.set_output([&](std::string_view l) { lines.emplace_back(l); });
  testing::FakeContext context = hutao();
  for (int round = 0; round < 3; ++round) {
    env.add_context(context);
    // These calls return an error or nothing, so false means success. Damages and properties bind
    // into the same variables and a later binding replaces an earlier one; the order here is
    // harmless because `d` and `result` are different names.
    EXPECT_FALSE(env.evaluate_damages());
    EXPECT_FALSE(env.evaluate_props());
    EXPECT_FALSE(env.run_code());
    EXPECT_EQ(env.stack_size(), 0u);  // nothing accumulates between evaluations
    ASSERT_NE(env.variable("result"), nullptr);
    EXPECT_EQ(env.variable("result")->as_number(), 175);
    EXPECT_EQ(env.variable("x")->as_number(), 3);
    // Clearing drops the variables and the contexts but keeps the program and the output callback:
    // the next round adds the context again and still prints to `lines`. The failed evaluation
    // below must not spoil that round either.
    env.clear();
    EXPECT_EQ(env.variable("result"), nullptr);
    EXPECT_EQ(env.variable("x"), nullptr);
    // Without contexts the declarations fail; the built-ins are still there.
    auto err = env.evaluate_props();
    ASSERT_TRUE(err);
    EXPECT_EQ(err->shown(), "Runtime Error: character context `HuTao` not found, CharacterContextNotFound");
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"ZELO: 1", "ZELO: 1", "ZELO: 1"}));

  // Lines written before a failing print argument stay written.
  auto bad = compile("dmg d = HuTao.Charged print(1, 2, d, 3)", catalog);
  FormulaEnv env2(std::make_shared<const CompiledProgram>(std::get<CompiledProgram>(std::move(bad))));
  lines.clear();
  env2.set_output([&](std::string_view l) { lines.emplace_back(l); });
  env2.add_context(context);
  EXPECT_FALSE(env2.evaluate_damages());
  // True means run_code returned an error. The third argument `d` cannot be printed, so 3 is not
  // reached. The callback keeps what it has already received, unlike run_formula, which returns no
  // output on failure.
  EXPECT_TRUE(env2.run_code());
  EXPECT_EQ(lines, (std::vector<std::string>{"ZELO: 1", "ZELO: 2"}));
}

TEST(Vm, LaterContextReplacesEarlier) {
  testing::FakeCatalog catalog;
  auto compiled = compile("prop a = HuTao.atk", catalog);
  FormulaEnv env(std::make_shared<const CompiledProgram>(std::get<CompiledProgram>(std::move(compiled))));
  testing::FakeContext first = hutao(), second = hutao();
  second.attributes[AttributeName::ATKFixed] = 1025;
  env.add_context(first);
  env.add_context(second);
  EXPECT_FALSE(env.evaluate_props());
  // 100 + 50 + 1025 = 1175 comes from the second context; the first would give 175. Both are
  // HuTao's, so the character is what decides which context is replaced.
  EXPECT_EQ(env.variable("a")->as_number(), 1175);
}

// The constructor checks indices up front and throws, instead of returning an error from the run.
// Each step mends the previous defect and brings in another. The program is copied into every
// shared pointer, so later edits to `p` do not reach an environment already built.
TEST(Vm, MalformedProgramIsRefused) {
  CompiledProgram p;
  p.names = {"x"};
  // `numbers` is still empty, so even index 0 is out of range.
  p.code = {{OpCode::LoadNumber, 0}};
  EXPECT_THROW(FormulaEnv(std::make_shared<const CompiledProgram>(p)), EngineError);
  p.numbers = {1.0};
  // One name is declared, so the valid name index is 0 and 1 is just past the end.
  p.code = {{OpCode::LoadNumber, 0}, {OpCode::Save, 1}};
  EXPECT_THROW(FormulaEnv(std::make_shared<const CompiledProgram>(p)), EngineError);
  p.code = {{OpCode::LoadNumber, 0}, {OpCode::Save, 0}};
  // Start 3 lies beyond the two instructions of the code.
  p.statement_starts = {0, 3};
  EXPECT_THROW(FormulaEnv(std::make_shared<const CompiledProgram>(p)), EngineError);
  p.statement_starts = {0};
  // With all indices in range the same two instructions store 1.0 in `x`. No context is needed, as
  // the program declares no damage or property.
  FormulaEnv ok(std::make_shared<const CompiledProgram>(p));
  EXPECT_FALSE(ok.run_code());
  EXPECT_EQ(ok.variable("x")->as_number(), 1.0);
}

}  // namespace
}  // namespace zelo::dsl
