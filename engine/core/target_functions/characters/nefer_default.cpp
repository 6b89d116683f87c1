// Nefer's objective: phantasm_count Phantasm Performances (the shades' three
// Lunar-Bloom hits and her own two; from her sixth constellation her
// converted second hit and the extra one instead of her second), with the
// Veil of Falsehood at its limit, and one burst that consumes it.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  double phantasm_count;
  std::vector<int> phantasm;
  int q1, q2;
  ConfigValue skill;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  double phantasm = 0.0;
  for (const int i : o.phantasm) phantasm += entry_hit(g, ctx, i, o.skill).normal.expectation;
  return o.phantasm_count * phantasm + entry_hit(g, ctx, o.q1, o.skill).normal.expectation +
         entry_hit(g, ctx, o.q2, o.skill).normal.expectation;
}

ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::DeepwoodMemories, "rate", {1.0}}}); }

std::unique_ptr<TargetFunction> create(const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
  std::vector<int> phantasm;
  for (const char* id : {"EShade1", "EShade2", "EShade3", "EPhantasm1"}) phantasm.push_back(entry_index(c, id));
  if (c.constellation >= 6) {
    phantasm.push_back(entry_index(c, "EPhantasm2_C6"));
    phantasm.push_back(entry_index(c, "EPhantasmEnd_C6"));
  } else {
    phantasm.push_back(entry_index(c, "EPhantasm2"));
  }
  const double veil = c.constellation >= 2 ? 5.0 : 3.0;
  return make_objective(Options{std::max(0.0, o.number("phantasm_count")), std::move(phantasm), entry_index(c, "Q1"),
                                entry_index(c, "Q2"), skill_options(c, {{"veil_stack", veil}})},
                        objective, sets);
}

const bool registered = register_target_function(TargetFunctionName::NeferDefault, {create});

}  // namespace

}  // namespace zelo
