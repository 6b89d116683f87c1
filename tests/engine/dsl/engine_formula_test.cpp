// The formula language against the real engine: the roster lookups, the
// DSLInterface.run operation and the formula target function, checked
// against the calculator's own figures for the same set-up.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "api/operations.h"
#include "core/common/error.h"
#include "api/prepare.h"
#include "api/records.h"
#include "core/attribute/simple_graph.h"
#include "core/catalog/static_data.h"
#include "dsl/engine_catalog.h"
#include "dsl/formula_target_function.h"

namespace zelo::dsl {
namespace {

// Runs formulas on the real engine by two routes and checks them against figures the engine gives
// elsewhere. The first route sends source, set-up and artifacts as JSON through run and reads the
// number back from the printed text. The second compiles a formula once with
// create_formula_target_function, then calls objective on a newly built attribute graph for each
// candidate. Both start from the same example request, read from disk again on each call, so a
// test can edit its copy without affecting another.
Json example_request() {
  std::ifstream in(std::string(ZELO_SOURCE_DIR) + "/examples/hutao-homa.json");
  std::stringstream s;
  s << in.rdbuf();
  return parse_json(s.str());
}

// Artifacts are left out because the operation takes them as a separate argument. An enemy or
// artifact configuration may be absent, but buffs may not.
Json run_input() {
  Json r = example_request();
  return Json{{"character", r["character"]}, {"weapon", r["weapon"]}, {"buffs", r["buffs"]}};
}

// The artifacts come from the example even when a test passes its own input, so two runs differ
// only in what that input changes.
Json run(const std::string& source, const Json& input = run_input()) {
  return call_operation("DSLInterface.run", Json::array({source, input, example_request()["artifacts"]}));
}

// The number after "ZELO: " on the only printed line.
double printed_number(const Json& result) {
  // These checks are EXPECT because ASSERT macros need a function returning void.
  EXPECT_FALSE(result["is_error"].get<bool>()) << result["error_msg"];
  const std::string out = result["output"].get<std::string>();
  EXPECT_EQ(out.rfind("ZELO: ", 0), 0u) << out;
  EXPECT_EQ(out.back(), '\n');
  // Skips the six characters of the prefix. stod stops at the line break, so "ZELO: 12.5\n" gives
  // 12.5.
  return std::stod(out.substr(6));
}

// Names must match exactly, case included, and a miss is an empty optional rather than an
// exception.
TEST(EngineCatalog, Lookups) {
  const FormulaCatalog& c = engine_catalog();
  EXPECT_EQ(c.character("HuTao"), CharacterName::HuTao);
  EXPECT_EQ(c.character("Amber"), CharacterName::Amber);
  EXPECT_FALSE(c.character("hutao"));
  EXPECT_FALSE(c.character("NoConfig"));
  EXPECT_EQ(c.skill_index(CharacterName::HuTao, "Charged"), 7u);
  EXPECT_EQ(c.skill_index(CharacterName::HuTao, "Normal1"), 0u);
  EXPECT_FALSE(c.skill_index(CharacterName::HuTao, "charged"));
  // A skill is looked up within one character, so Hu Tao's skill name finds nothing for Amber.
  EXPECT_FALSE(c.skill_index(CharacterName::Amber, "ElementalSkillBloodBlossom"));

  auto ok = c.skill_config("{ \"HuTao\": { \"after_e\": true } }");
  // Stops the test on a refusal, since the next lines dereference the optional.
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->variant, "HuTao");
  EXPECT_TRUE(ok->values.flag("after_e"));
  const char* refused[] = {
      "{ \"HuTao\": { \"after_e\": 1 } }",                      // wrong type
      "{ \"HuTao\": { \"after_e\": true,\"other\": 1 } }",      // unknown field
      "{ \"HuTao\": { \"after_e\": true,\"after_e\": true } }",  // repeated key
      "{ \"HuTao\": { \"after\": true } }",                     // missing field
      "{ \"Amber\": { \"x\": true } }",                         // no options at all
      "{ \"HuTao\": { \"after_e\": inf } }",                    // not JSON
  };
  for (const char* json : refused) EXPECT_FALSE(c.skill_config(json)) << json;
}

TEST(DslInterface, MatchesTheCalculator) {
  Json request = example_request();
  // This analyses the skill named inside the request, so the example must keep describing the same
  // charged hit with after_e on that the formulas below spell out.
  const Json analysis =
      call_operation("CalculatorInterface.get_damage_analysis", Json::array({request, nullptr}));
  const Json reactions = call_operation("CalculatorInterface.get_transformative_damage", Json::array({request}));

  const double charged = printed_number(run("dmg d = HuTao.Charged({after_e: true}) print(d.normal.e)"));
  // The tolerance is relative: a hit of 50000 may differ by 0.00005. That leaves room for the trip
  // through printed text.
  EXPECT_NEAR(charged, analysis["normal"]["expectation"].get<double>(), 1e-9 * charged);
  const double vaporize = printed_number(run("dmg d = HuTao.Charged({after_e: true}) print(d.v.crit)"));
  EXPECT_NEAR(vaporize, analysis["vaporize"]["critical"].get<double>(), 1e-9 * vaporize);
  const double overload = printed_number(run("dmg t = HuTao.transformative print(t.overload)"));
  EXPECT_NEAR(overload, reactions["overload"].get<double>(), 1e-9 * overload);

  // Without the option the skill state is off: a smaller, physical hit.
  const double plain = printed_number(run("dmg d = HuTao.Charged print(d.normal.e)"));
  EXPECT_LT(plain, charged);
  // A reaction the hit does not have is found out only when the formula reads it, and the error
  // comes back in the result instead of being thrown.
  const Json no_melt = run("dmg d = HuTao.Charged x = d.melt.e");
  EXPECT_EQ(no_melt["error_msg"], "Runtime Error: damage `melt` not exist, DamageNotFound");
  // An infusion turns the physical hit into a pyro one, with its reactions.
  const double infused = printed_number(run("dmg d = HuTao.Charged({fumo: \"Pyro\"}) print(d.melt.e)"));
  EXPECT_GT(infused, plain);
}

TEST(DslInterface, PropertiesMatchTheAttributePanel) {
  Json request = example_request();
  const Json panel = call_operation("CommonInterface.get_attribute", Json::array({request}));
  // Each panel field maps source labels to amounts, and a formula property is the sum of those
  // amounts.
  auto total = [&](const char* field) {
    double sum = 0;
    for (const auto& [label, v] : panel[field].items()) sum += v.get<double>();
    return sum;
  };
  // Tolerances here are absolute: attack and HP are large numbers and get 1e-6, while recharge and
  // crit are fractions and get 1e-9.
  EXPECT_NEAR(printed_number(run("prop a = HuTao.atk print(a)")), total("atk"), 1e-6);
  EXPECT_NEAR(printed_number(run("prop h = HuTao.hp print(h)")), total("hp"), 1e-6);
  EXPECT_NEAR(printed_number(run("prop r = HuTao.recharge print(r)")), total("recharge"), 1e-9);
  EXPECT_NEAR(printed_number(run("prop c = HuTao.crit0 print(c)")), total("critical"), 1e-9);
}

// The party and the level reach formulas: as properties, and through the
// Lunar figures of the transformative damage.
TEST(DslInterface, PartyAndLevelAreInTheContext) {
  Json input = run_input();
  input["character"]["level"] = 95;
  input["character"]["party"] = {{"moonsign", "AscendantGleam"}, {"secret_rite", true}};
  const Json props = run("prop m = HuTao.moonsign prop s = HuTao.secret_rite prop l = HuTao.level print(m, s, l)", input);
  // print writes one line per argument. Properties are numbers, so the AscendantGleam moonsign
  // reads as 2 and a true secret_rite as 1.
  EXPECT_EQ(props["output"], "ZELO: 2\nZELO: 1\nZELO: 95\n") << props["error_msg"];
  EXPECT_EQ(run("prop m = HuTao.moonsign print(m)")["output"], "ZELO: 0\n") << "no party: no Moonsign";

  Json request = example_request();
  // The calculator must see the same edited character, or its Lunar figure would belong to another
  // level and party.
  request["character"] = input["character"];
  const Json reactions = call_operation("CalculatorInterface.get_transformative_damage", Json::array({request}));
  const double own = printed_number(run("dmg t = HuTao.transformative print(t.lunar_charged)", input));
  // The calculator nests several figures under lunar_charged, whereas the formula's field is a
  // plain number equal to the expectation.
  EXPECT_NEAR(own, reactions["lunar_charged"]["expectation"].get<double>(), 1e-9 * own);
}

TEST(DslInterface, ResultsAndFailures) {
  Json r = run("x = 1 / 0");
  // Comparing the whole object also rules out extra keys. Positions are line and column counted
  // from one: in `x = 1 / 0` the divisor is the ninth character, hence 1:9.
  EXPECT_EQ(r, (Json{{"is_error", true}, {"error_msg", "at 1:9: divide by zero"}, {"output", ""}}));
  r = run("print(1) y = w");
  // The 1 printed before the failure is discarded: a failed run has empty output.
  EXPECT_EQ(r, (Json{{"is_error", true}, {"error_msg", "Runtime Error: cannot load name `w`, NameNotFound"},
                     {"output", ""}}));
  // Amber compiles because the catalog knows the name, but at run time only the character of the
  // set-up has a context.
  r = run("dmg a = Amber.transformative");
  EXPECT_EQ(r["error_msg"], "Runtime Error: character context `Amber` not found, CharacterContextNotFound");
  r = run("print(1, true) print(\"a\")");
  EXPECT_EQ(r, (Json{{"is_error", false}, {"error_msg", ""}, {"output", "ZELO: 1\nZELO: true\nZELO: \"a\"\n"}}));
  // Property declarations first, then damages: the damage binding wins.
  EXPECT_EQ(run("prop d = HuTao.atk dmg d = HuTao.Charged print(type(d))")["output"], "ZELO: normal_damage\n");

  // An enemy with more resistance takes less damage.
  Json resistant = run_input();
  // Only pyro resistance is raised, since with after_e on the charged hit is pyro.
  resistant["enemy"] = {{"level", 90},      {"electro_res", 0.1}, {"pyro_res", 0.7}, {"hydro_res", 0.1},
                        {"cryo_res", 0.1},  {"geo_res", 0.1},     {"anemo_res", 0.1}, {"dendro_res", 0.1},
                        {"physical_res", 0.1}};
  const std::string pyro_hit = "dmg d = HuTao.Charged({after_e: true}) print(d.normal.e)";
  EXPECT_LT(printed_number(run(pyro_hit, resistant)), printed_number(run(pyro_hit)));

  // Decoding failures end the call.
  Json bad = run_input();
  bad.erase("buffs");
  // Formula errors are reported in the result object, but input that cannot be decoded throws:
  // here a missing field, then a number in place of the source text.
  EXPECT_THROW(run("print(1)", bad), EngineError);
  EXPECT_THROW(call_operation("DSLInterface.run", Json::array({1, run_input(), Json::array()})), EngineError);
}

TEST(DslInterface, PlaygroundDefaultProgramForAmber) {
  // The playground's opening set-up: Amber 90 with talents shown as 8,
  // Polar Star R1 at one stack, no buffs, no artifacts.
  const Json character = {{"name", "Amber"}, {"level", 90}, {"ascend", false}, {"constellation", 0},
                          {"skill1", 7},     {"skill2", 7},  {"skill3", 7},      {"params", "NoConfig"}};
  const Json weapon = {{"name", "PolarStar"}, {"level", 90}, {"ascend", false}, {"refine", 1},
                       {"params", {{"PolarStar", {{"stack", 1}}}}}};
  const Json input = {{"character", character}, {"weapon", weapon}, {"buffs", Json::array()},
                      {"artifact_config", nullptr}, {"enemy", nullptr}};
  const std::string program =
      "dmg a = Amber.transformative\n"
      "overload = a.overload\n"
      "e = a.electro_charged\n"
      "result = overload * 10 + e * 8\n"
      "print(result)";
  const Json r = call_operation("DSLInterface.run", Json::array({program, input, Json::array()}));
  ASSERT_FALSE(r["is_error"].get<bool>()) << r["error_msg"];
  EXPECT_EQ(r["error_msg"], "");
  const std::string out = r["output"].get<std::string>();
  // One printed line, then the empty rest after its line break.
  const std::size_t newline = out.find('\n');
  ASSERT_NE(newline, std::string::npos);
  EXPECT_EQ(out.rfind("ZELO: ", 0), 0u) << out;
  EXPECT_EQ(out.substr(newline + 1), "");

  // The calculator takes the same set-up as a single request, with the artifacts and a skill
  // inside it.
  Json request = input;
  request["artifacts"] = Json::array();
  request["skill"] = {{"index", 0}, {"config", "NoConfig"}};
  const Json reactions = call_operation("CalculatorInterface.get_transformative_damage", Json::array({request}));
  const double expected = reactions["overload"].get<double>() * 10 + reactions["electro_charged"].get<double>() * 8;
  // If both sides were zero, the equality below would prove nothing.
  EXPECT_GT(expected, 0.0);
  // For "ZELO: 123\n" the line break is at 9, so three characters are taken. EXPECT_DOUBLE_EQ
  // allows four units in the last place, so print has to keep full double precision.
  EXPECT_DOUBLE_EQ(std::stod(out.substr(6, newline - 6)), expected);
}

// The pointers in refs lead into artifacts, so that vector must not be resized or destroyed while
// they are in use. A copy of the struct would still point into the original's artifacts.
struct Candidate {
  CharacterSetup setup;
  std::vector<Artifact> artifacts;
  std::vector<const Artifact*> refs;
  WeaponCommon weapon;
};

Candidate candidate(std::size_t artifact_count) {
  const Json request = example_request();
  const CharacterInterface c = decode_character_interface(request["character"]);
  const WeaponInterface w = decode_weapon_interface(request["weapon"]);
  std::vector<Artifact> all = decode_artifacts(request["artifacts"]);
  // The minimum keeps resize from growing the vector, which would append default-made artifacts.
  all.resize(std::min(artifact_count, all.size()));
  Candidate out{build_setup(c, w, {}, ArtifactEffectConfig::all_default()), all, {}, build_weapon(w)};
  // Taken from out.artifacts, not from all: that is a local copy, and pointers into it would
  // dangle after the return.
  out.refs = artifact_refs(out.artifacts);
  return out;
}

// The attributes must be built before the objective reads them. The graph belongs to the caller,
// who passes a new one per call and can inspect its values afterwards.
double objective(const TargetFunction& tf, Candidate& cand, SimpleGraph& g) {
  build_attribute(g, cand.setup, std::span<const Artifact* const>(cand.refs));
  const Enemy enemy = Enemy::default_enemy();
  return tf.objective(g, TargetFunctionContext{cand.setup.character, cand.weapon, cand.refs, enemy});
}

TEST(FormulaTargetFunction, EvaluatesEachCandidateAfresh) {
  auto tf = create_formula_target_function(std::string("prop a = HuTao.atk prop h = HuTao.hp result = a * 2 + h"));
  Candidate five = candidate(5), none = candidate(0);
  SimpleGraph g5, g0, g5again;
  const double with = objective(*tf, five, g5);
  const double without = objective(*tf, none, g0);
  using A = AttributeName;
  // The three attack parts are simply added, so the percentage part is already an amount of attack
  // and not a ratio.
  EXPECT_DOUBLE_EQ(with, 2 * (g5.get_value(A::ATKBase) + g5.get_value(A::ATKPercentage) + g5.get_value(A::ATKFixed)) +
                             g5.get_value(A::HPBase) + g5.get_value(A::HPPercentage) + g5.get_value(A::HPFixed));
  EXPECT_GT(with, without);
  // Evaluating the first candidate again after a different one shows that nothing is carried over
  // between calls.
  EXPECT_DOUBLE_EQ(objective(*tf, five, g5again), with);
  const ArtifactEffectConfig config = tf->default_artifact_config();
  EXPECT_DOUBLE_EQ(config.of(ArtifactSetName::EchoesOfAnOffering).number("rate", -1), 0.5053283764473575);
  // Unlike a character's own objective, no set condition is assumed.
  const ArtifactEffectConfig all = ArtifactEffectConfig::all_default();
  EXPECT_EQ(config.of(ArtifactSetName::CrimsonWitchOfFlames).number("level", -1),
            all.of(ArtifactSetName::CrimsonWitchOfFlames).number("level", -1));
  EXPECT_THROW(tf->optimization_hint(), EngineError);
}

// This is the reverse of DSLInterface.run, where the damage binding wins for the same two
// declarations. Unifying the two orders would change what existing formulas mean.
TEST(FormulaTargetFunction, DamagesThenProperties) {
  // Here the property is evaluated last and wins the shared name.
  auto tf = create_formula_target_function(std::string("prop d = HuTao.atk dmg d = HuTao.Charged result = d"));
  Candidate five = candidate(5);
  SimpleGraph g;
  const double v = objective(*tf, five, g);
  using A = AttributeName;
  // Had the damage won, `result` would hold a normal_damage and the objective would throw instead
  // of returning attack.
  EXPECT_DOUBLE_EQ(v, g.get_value(A::ATKBase) + g.get_value(A::ATKPercentage) + g.get_value(A::ATKFixed));
}

TEST(FormulaTargetFunction, Failures) {
  // Returns a marker text when nothing is thrown, so a missing failure shows up as a plain
  // mismatch.
  auto message_of = [](auto&& f) {
    try {
      f();
    } catch (const EngineError& e) {
      return std::string(e.what());
    }
    return std::string("(no failure)");
  };
  // Source errors surface at creation, before any candidate is evaluated.
  EXPECT_EQ(message_of([] { create_formula_target_function(std::string("x = 1 / 0")); }),
            "at 1:9: divide by zero");
  EXPECT_EQ(message_of([] { create_formula_target_function(std::nullopt); }),
            "the formula target function needs `dsl_source`");
  Candidate five = candidate(5);
  SimpleGraph g;
  // Creation succeeds here: a missing `result` is noticed only when a candidate is evaluated.
  auto no_result = create_formula_target_function(std::string("x = 1"));
  EXPECT_EQ(message_of([&] { objective(*no_result, five, g); }),
            "the formula must leave a number in `result`, found nothing");
  // A runtime error ends its own step only; it explains a missing result.
  auto failing = create_formula_target_function(std::string("dmg a = Amber.transformative result = 3 y = w"));
  SimpleGraph g2;
  // The Amber declaration fails, the code still sets `result` to 3, and the unknown `w` then stops
  // it. The 3 stands and nothing is thrown.
  EXPECT_EQ(objective(*failing, five, g2), 3.0);
  auto wrong_kind = create_formula_target_function(std::string("dmg result = HuTao.Charged x = 1 / y"));
  SimpleGraph g3;
  // The kind found comes first and the runtime error follows in parentheses.
  EXPECT_EQ(message_of([&] { objective(*wrong_kind, five, g3); }),
            "the formula must leave a number in `result`, found normal_damage "
            "(Runtime Error: cannot load name `y`, NameNotFound)");
}

}  // namespace
}  // namespace zelo::dsl
