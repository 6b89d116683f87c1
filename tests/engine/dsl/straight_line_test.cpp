// The straight-line form of a formula against the machine: the same value,
// bit for bit, or the machine's own answer where the form hands back.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "dsl/compiler.h"
#include "dsl/environment.h"
#include "dsl/straight_line.h"
#include "engine/dsl/fake_catalog.h"
#include "engine/dsl/fake_context.h"

namespace zelo::dsl {
namespace {

std::shared_ptr<const CompiledProgram> compiled(const std::string& source) {
  testing::FakeCatalog catalog;
  auto c = compile(source, catalog);
  if (auto* err = std::get_if<CompileError>(&c)) ADD_FAILURE() << source << ": " << err->shown();
  return std::make_shared<const CompiledProgram>(std::get<CompiledProgram>(std::move(c)));
}

// What the formula objective's machine leaves: a finite number in `result`,
// or nothing (an error).
std::optional<double> by_machine(const std::shared_ptr<const CompiledProgram>& p, CharacterContext& context) {
  FormulaEnv env(p);
  env.add_context(context);
  env.evaluate_damages();
  env.evaluate_props();
  env.run_code();
  const ZeloObject* r = env.result();
  if (!r || r->kind() != ValueKind::Number || !std::isfinite(r->as_number())) return std::nullopt;
  return r->as_number();
}

std::uint64_t bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// HuTao's figures drawn at random; a reaction is there or not by chance,
// and the HP is sometimes exactly 1500 so that divisions by `h - 1500` meet 0.
testing::FakeContext random_hutao(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  testing::FakeContext c(CharacterName::HuTao);
  using A = AttributeName;
  for (A a : {A::ATKBase, A::ATKPercentage, A::ATKFixed, A::DEFBase, A::DEFPercentage, A::DEFFixed, A::HPBase,
              A::HPPercentage, A::HPFixed, A::ElementalMastery})
    c.attributes[a] = 2000 * u(rng);
  for (A a : {A::CriticalBase, A::CriticalDamageBase, A::Recharge, A::HealingBonus}) c.attributes[a] = 2 * u(rng);
  if (u(rng) < 0.2) {
    c.attributes[A::HPBase] = 1000;
    c.attributes[A::HPPercentage] = 300;
    c.attributes[A::HPFixed] = 200;
  }
  const auto result = [&] { return DamageResult{1e4 * u(rng), 2e4 * u(rng), 1e4 * u(rng)}; };
  for (std::uint32_t skill = 0; skill < testing::FakeCatalog::skills().at(CharacterName::HuTao).size(); ++skill) {
    DamageOutput d;
    d.normal = result();
    if (u(rng) < 0.7) d.vaporize = result();
    if (u(rng) < 0.5) d.melt = result();
    c.damages[skill] = d;
  }
  c.reactions.overload = 1e3 * u(rng);
  c.reactions.superconduct = 1e3 * u(rng);
  c.reactions.lunar_charged.expectation = 1e3 * u(rng);
  return c;
}

struct Case {
  const char* source;
  bool straight;  // lowered, or left to the machine
};

const Case kCases[] = {
    {"v = 0.5 m = 0\ndmg d = HuTao.Charged\nresult = d.normal.e * max(1 - v - m, 0) + v * d.v.e + m * d.m.e", true},
    {"prop r = HuTao.recharge dmg q = HuTao.Q1\nresult = min(r, 1) * q.n.crit + abs(-q.n.non_crit)", true},
    {"prop a = HuTao.atk prop h = HuTao.hp\nx = a / (h - 1500)\nresult = select(x > 1, x ^ 0.5, -x)", true},
    // The machine stops at the division by zero and keeps the first result.
    {"prop h = HuTao.hp\nresult = 1\nx = 1 / (h - h)\nresult = 2", true},
    {"dmg t = HuTao.transformative prop e = HuTao.em\nresult = t.overload * 2 + t.super_conduct + t.lunar_charged - e",
     true},
    {"prop c = HuTao.crit0 prop h = HuTao.hp\nb = (c >= 0.5) == true\n"
     "result = select(b != false, c, 1 - c) + select(h < 1500, 1, 0) + select(h <= 1500, 2, 0) + "
     "select(h > 1500, 4, 0) + select(h >= 1500, 8, 0) + select(h == 1500, 16, 0) + select(h != 1500, 32, 0)",
     true},
    {"dmg a = HuTao.Charged dmg b = HuTao.E1\nresult = a.n.e * b.v.c + a.v.e - b.n.n", true},
    {"prop a = HuTao.atk\nprint(a, \"s\", max)\nresult = max(a, 1, a * 2) - min(a) + min(a, a)", true},
    {"dmg d = HuTao.E1\ne = d\nn = e.normal\nresult = n.e + n.c - e.vaporize.non_critical", true},
    {"prop d = HuTao.atk dmg d = HuTao.Charged result = d", true},
    {"prop h = HuTao.hp\nresult = h ^ 1000", true},
    {"prop max = HuTao.atk\nresult = max * 2 == max + max", false},  // a bool result
    {"prop c = HuTao.crit0\nresult = c + (c < 1)", false},          // a bool added
    {"prop max = HuTao.atk\nresult = max * 2 - min(max, 3)", true},  // a name over a built-in
    {"dmg d = HuTao.Charged\nresult = select(type(d) == \"normal_damage\", d.normal.e, 0)", false},
    {"dmg d = HuTao.Charged dmg a = Amber.E1\nresult = d.normal.e", false},
    {"x = 1", false},
    {"result = 3 y = w", false},
    {"dmg d = HuTao.Charged\nresult = d.normal.e\nprint(d)", false},
    {"k = \"a\"\ns = k == k\nresult = select(s, 1, 2)", false},
    {"dmg d = HuTao.Charged\nresult = d[\"normal\"].e", false},
};

TEST(StraightLine, EqualsTheMachineOnRandomFigures) {
  std::mt19937_64 rng(20270101);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.source);
    const auto program = compiled(c.source);
    const std::optional<StraightLine> line = lower_to_straight_line(*program);
    EXPECT_EQ(line.has_value(), c.straight);
    if (!line) continue;
    std::vector<double> registers;
    int answered = 0;
    for (int round = 0; round < 200; ++round) {
      testing::FakeContext context = random_hutao(rng);
      const std::optional<double> expected = by_machine(program, context);
      const std::optional<double> fast = run_straight_line(*program, *line, context, registers);
      // Where the form answers, the machine gives those very bits.
      if (fast) {
        ++answered;
        ASSERT_TRUE(expected) << "round " << round;
        EXPECT_EQ(bits(*fast), bits(*expected)) << *fast << " vs " << *expected << ", round " << round;
      }
    }
    // Every straight case but the infinite power and the division by zero answers mostly.
    const bool never = std::string(c.source).find("1000") != std::string::npos ||
                       std::string(c.source).find("(h - h)") != std::string::npos;
    EXPECT_EQ(answered == 0, never) << answered << " of 200 answered";
  }
}

}  // namespace
}  // namespace zelo::dsl
