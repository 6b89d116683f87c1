// Any source text compiles to a program or to a positioned error, and a
// compiled program runs to its end or to a runtime error: never a crash,
// never undefined behaviour, never an unbounded stack.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dsl/compiler.h"
#include "dsl/engine_catalog.h"
#include "dsl/environment.h"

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
  return 0;
}
