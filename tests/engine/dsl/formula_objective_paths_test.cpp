// The formula objective on real set-ups: whichever way it evaluates a
// formula (its straight-line form or the machine), each candidate of a
// random collection gets the machine's value bit for bit, or its error.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "api/prepare.h"
#include "api/records.h"
#include "core/attribute/simple_graph.h"
#include "core/common/error.h"
#include "dsl/compiler.h"
#include "dsl/engine_catalog.h"
#include "dsl/engine_context.h"
#include "dsl/environment.h"
#include "dsl/formula_target_function.h"
#include "engine/apps/collection_generator.h"

namespace zelo::dsl {
namespace {

struct Wearer {
  CharacterSetup setup;
  WeaponCommon weapon;
};

Wearer hu_tao_homa() {
  std::ifstream in(std::string(ZELO_SOURCE_DIR) + "/examples/hutao-homa.json");
  std::stringstream s;
  s << in.rdbuf();
  const Json r = parse_json(s.str());
  const CharacterInterface c = decode_character_interface(r["character"]);
  const WeaponInterface w = decode_weapon_interface(r["weapon"]);
  return {build_setup(c, w, {}, ArtifactEffectConfig::all_default()), build_weapon(w)};
}

// The machine alone, as the objective ran every formula before: the value,
// or the error's text.
std::string by_machine(const std::string& source, const CharacterSetup& setup, SimpleGraph& g, const Enemy& enemy) {
  auto compiled = compile(source, engine_catalog());
  FormulaEnv env(std::make_shared<const CompiledProgram>(std::get<CompiledProgram>(std::move(compiled))));
  EngineCharacterContext context(setup.character, g, enemy);
  env.add_context(context);
  env.evaluate_damages();
  env.evaluate_props();
  env.run_code();
  const ZeloObject* r = env.result();
  if (!r || r->kind() != ValueKind::Number || !std::isfinite(r->as_number())) return "error";
  std::uint64_t b;
  const double v = r->as_number();
  std::memcpy(&b, &v, sizeof b);
  return std::to_string(b);
}

std::string by_objective(const TargetFunction& tf, const Wearer& s, SimpleGraph& g,
                         std::span<const Artifact* const> refs, const Enemy& enemy) {
  try {
    const double v = tf.objective(g, TargetFunctionContext{s.setup.character, s.weapon, refs, enemy});
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return std::to_string(b);
  } catch (const EngineError&) {
    return "error";
  }
}

TEST(FormulaObjectivePaths, EveryCandidateGetsTheMachinesValue) {
  struct Case {
    const char* source;
    bool straight;
  };
  const Case cases[] = {
      {"v = 0.5 m = 0\ndmg d = HuTao.Charged({after_e: true})\n"
       "result = d.normal.e * max(1 - v - m, 0) + v * d.v.e + m * d.m.e",
       true},
      {"dmg q = HuTao.ElementalBurst1 dmg e = HuTao.ElementalSkillBloodBlossom prop r = HuTao.recharge\n"
       "result = min(r, 1.3) * q.v.e + 3 * e.melt.crit",
       true},
      {"prop h = HuTao.hp prop a = HuTao.atk prop em = HuTao.em prop c = HuTao.crit0 prop cd = HuTao.cd0\n"
       "result = a * (1 + min(c, 1) * cd) * (1 + em / (em + 1400)) + h / 100",
       true},
      {"dmg t = HuTao.transformative prop em = HuTao.em\nresult = t.overload + t.swirl_pyro * 0 + em", true},
      // A damage the hit lacks: the machine's error on every candidate.
      {"dmg d = HuTao.Charged\nresult = d.spread.e", true},
      // Left to the machine: a failing print after the result (which stays),
      // a string made at run time.
      {"dmg d = HuTao.Charged({after_e: true})\nresult = d.v.e * 2\nprint(d)", false},
      {"dmg d = HuTao.Charged\nk = type(d)\nresult = d.n.e", false},
      // A declaration of another character, whose context the objective
      // does not have: the machine keeps the first result.
      {"dmg a = Amber.transformative\nresult = 3\nresult = a.overload + 1", true},
  };
  const Wearer s = hu_tao_homa();
  const Enemy enemy = Enemy::default_enemy();
  bench::CollectionShape shape;
  shape.per_slot = 40;
  shape.seed = 33;
  const std::vector<Artifact> pool = bench::generate_collection(shape);
  std::array<std::vector<const Artifact*>, 5> by_slot;
  for (const Artifact& a : pool) by_slot[static_cast<int>(a.slot)].push_back(&a);
  std::mt19937_64 rng(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const auto tf = create_formula_target_function(std::string(c.source));
    EXPECT_EQ(tf->reads_fixed(), c.straight);
    for (int round = 0; round < 60; ++round) {
      std::vector<const Artifact*> refs;
      for (const auto& slot : by_slot) refs.push_back(slot[rng() % slot.size()]);
      SimpleGraph g1, g2;
      build_attribute(g1, s.setup, refs);
      build_attribute(g2, s.setup, refs);
      EXPECT_EQ(by_objective(*tf, s, g1, refs, enemy), by_machine(c.source, s.setup, g2, enemy)) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace zelo::dsl
