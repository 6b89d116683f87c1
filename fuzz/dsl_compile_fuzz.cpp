// Any source text compiles to a program or to a positioned error, and a
// compiled program runs to its end or to a runtime error: never a crash,
// never undefined behaviour, never an unbounded stack. Where the program
// has a straight-line form, that form gives the machine's value bit for bit.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "dsl/compiler.h"
#include "dsl/engine_catalog.h"
#include "dsl/environment.h"
#include "dsl/straight_line.h"

namespace {

using namespace zelo;
using namespace zelo::dsl;

// Fixed figures for any entry; reactions present on even entries only, so
// both the found and the missing paths of member access are reachable.
class FuzzContext final : public CharacterContext {
 public:
  explicit FuzzContext(CharacterName c) : c_(c) {}
  CharacterName character() const override { return c_; }
  double attribute(AttributeName a) override { return static_cast<double>(a) * 0.5; }
  DamageOutput damage(std::uint32_t skill, const SkillConfig&, std::optional<Element> infusion) override {
    DamageOutput d;
    d.normal = {2.0 * skill, 1.0 * skill, 1.5 * skill};
    if (skill % 2 == 0) d.melt = d.vaporize = DamageResult{3, 2, 2.5};
    if (infusion) d.spread = d.aggravate = DamageResult{5, 4, 4.5};
    return d;
  }
  TransformativeDamage transformative() override {
    TransformativeDamage t;
    t.overload = 1000;
    t.swirl_pyro = -0.0;
    return t;
  }
  int level() const override { return 90; }
  const PartyState& party() const override { return party_; }

 private:
  CharacterName c_;
  PartyState party_{Moonsign::AscendantGleam, true, false, {}};
};

void check(bool ok) {
  if (!ok) std::abort();
}

// The straight-line form against the machine run as the formula objective
// runs it (damages, properties, code) for HuTao alone.
void check_straight_line(const std::shared_ptr<const CompiledProgram>& program) {
  const auto line = lower_to_straight_line(*program);
  if (!line || (line->character && *line->character != CharacterName::HuTao)) return;
  FuzzContext hutao(CharacterName::HuTao);
  std::vector<double> registers;
  const auto fast = run_straight_line(*program, *line, hutao, registers);
  if (!fast) return;
  FormulaEnv env(program);
  env.add_context(hutao);
  (void)env.evaluate_damages();
  (void)env.evaluate_props();
  (void)env.run_code();
  const ZeloObject* r = env.result();
  check(r != nullptr && r->kind() == ValueKind::Number && std::isfinite(r->as_number()));
  check(std::bit_cast<std::uint64_t>(r->as_number()) == std::bit_cast<std::uint64_t>(*fast));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  auto result = compile(source, engine_catalog());
  if (auto* err = std::get_if<CompileError>(&result)) {
    check(!err->message.empty());
    check(err->span.start_line <= size + 1 && err->span.start_column <= size + 1);
    return 0;
  }
  auto program = std::make_shared<const CompiledProgram>(std::move(std::get<CompiledProgram>(result)));
  check(!listing(*program).empty() || program->code.empty());

  FormulaEnv env(program);
  std::size_t lines = 0;
  env.set_output([&lines](std::string_view line) {
    check(line.starts_with("ZELO: "));
    ++lines;
  });
  FuzzContext hutao(CharacterName::HuTao), amber(CharacterName::Amber);
  env.add_context(hutao);
  env.add_context(amber);
  // Twice, as the formula target function does, with a clear in between.
  for (int round = 0; round < 2; ++round) {
    (void)env.evaluate_props();
    (void)env.evaluate_damages();
    (void)env.run_code();
    check(env.stack_size() == 0);
    env.clear();
    env.add_context(hutao);
  }
  check_straight_line(program);
  return 0;
}
