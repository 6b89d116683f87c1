/*
 * Sends a sample Hu Tao request through the engine's JSON operations and record decoders and
 * checks the values and error texts that come back. Tests that need a full request take a fresh
 * copy of the sample, change a few fields and pass it to call_operation, which works on Json, or
 * to call_operation_text, which takes text. Arguments travel as one JSON array, so the request is
 * element 0 and error places begin with [0]. Refused input surfaces as EngineError, and many
 * checks match its message, so rewording a decoder's message breaks tests here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "api/catalog.h"
#include "api/decode_config.h"
#include "api/operations.h"
#include "api/records.h"
#include "core/damage/level_tables.h"

namespace zelo {
namespace {

// The file is read again on each call and returned by value, so a test can erase or overwrite
// fields without affecting another test.
Json example_request() {
  std::ifstream in(std::string(ZELO_SOURCE_DIR) + "/examples/hutao-homa.json");
  std::stringstream s;
  s << in.rdbuf();
  return parse_json(s.str());
}

// Other exception types pass through and fail the calling test. A call that succeeds yields a text
// that matches none of the expected messages, so the failed assertion shows what happened.
std::string failure_of(std::string_view op, const std::string& args_json) {
  try {
    call_operation_text(op, args_json);
  } catch (const EngineError& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(Records, DecodingMessages) {
  const std::string request = example_request().dump();
  const std::string without_buffs = [&] {
    Json j = example_request();
    j.erase("buffs");
    return j.dump();
  }();
  // A Json object holds one value per key, so the repeat has to be spliced into the text: the
  // extra weapon goes right after the first brace and the request's own weapon follows as the
  // duplicate.
  const std::string weapon_twice = [&] {
    std::string s = request;
    const std::string weapon = "\"weapon\":" + example_request()["weapon"].dump();
    return s.replace(s.find('{') + 1, 0, weapon + ",");
  }();
  struct Case {
    std::string args;
    std::string message;
  };
  // The replacement lengths count characters in the compact dump: "level":90 is 10 long and
  // "HuTao" with its quotes is 7. If the sample stops containing either text, find returns npos
  // and replace throws std::out_of_range, which fails the test.
  const Case cases[] = {
      {"[" + without_buffs + "]", "missing field `buffs`"},
      {"[" + weapon_twice + "]", "duplicate field `weapon`"},
      {"[" + std::string(request).replace(request.find("\"level\":90"), 10, "\"level\":\"90\"") + "]",
       "invalid type: string \"90\", expected i32"},
      {"[" + std::string(request).replace(request.find("\"HuTao\""), 7, "\"Nobody\"") + "]",
       "unknown variant `Nobody`, expected one of `AetherAnemo`"},
      {"[5]", "invalid type: integer `5`, expected struct CalculatorConfigInterface"},
  };
  for (const Case& c : cases) {
    const std::string got = failure_of("CalculatorInterface.get_damage_analysis", c.args);
    // rfind from position 0 can match only at the start, so this tests a prefix and leaves the
    // rest of the message open, such as the remaining variant names.
    EXPECT_EQ(got.rfind(c.message, 0), 0u) << got;
  }
}

// A value of the wrong type is named by its place in the request.
TEST(Records, TypeErrorsNameTheField) {
  struct Case {
    std::string where, value, message;
  };
  for (const Case& c : std::vector<Case>{
           {"character.skill1", "1.5", "invalid type: floating point `1.5`, expected i32 at `[0].character.skill1`"},
           {"weapon.ascend", "\"yes\"", "invalid type: string \"yes\", expected a boolean at `[0].weapon.ascend`"},
           {"artifacts.2.level", "[1]", "at `[0].artifacts[2].level`"},
       }) {
    Json request = example_request();
    // Splits at the first dot: character.skill1 gives character and skill1. For artifacts the
    // remainder, 2.level, is not used; the branch below names artifact 2 and its level directly,
    // so a row for another artifact field needs its own code.
    const std::size_t dot = c.where.find('.');
    const std::string head = c.where.substr(0, dot), rest = c.where.substr(dot + 1);
    if (head == "artifacts") {
      request["artifacts"][2]["level"] = parse_json(c.value);
    } else {
      request[head][rest] = parse_json(c.value);
    }
    const std::string got = failure_of("CalculatorInterface.get_damage_analysis", "[" + request.dump() + ",null]");
    EXPECT_NE(got.find(c.message), std::string::npos) << got;
  }
}

TEST(Records, ConstraintsAndDefaults) {
  EXPECT_THROW(
      {
        try {
          decode_constraint_set_mode(parse_json(R"({"Set22": ["GladiatorsFinale"]})"));
        } catch (const EngineError& e) {
          EXPECT_STREQ(e.what(),
                       "invalid length 1, expected tuple variant ConstraintSetMode::Set22 with 2 elements");
          // Rethrown so that EXPECT_THROW still sees the exception after its text has been
          // checked.
          throw;
        }
      },
      EngineError);
  const ConstraintSetMode set22 =
      decode_constraint_set_mode(parse_json(R"({"Set22": ["GladiatorsFinale", "ShimenawasReminiscence"]})"));
  EXPECT_EQ(set22.kind, SetModeKind::Set22);
  EXPECT_EQ(set22.second, ArtifactSetName::ShimenawasReminiscence);

  const TargetFunctionInterface tf = decode_target_function_interface(parse_json(R"({"name":"MaxATK","params":"NoConfig"})"));
  EXPECT_FALSE(tf.use_dsl);
  EXPECT_FALSE(tf.dsl_source.has_value());

  // The three nulls are overwritten below. No algorithm is given and constraint is an explicit
  // null, so the checks cover an absent field taking its default and a null becoming an empty
  // optional.
  Json opt = parse_json(R"({"character":null,"weapon":null,"target_function":null,"buffs":[]})");
  const Json ex = example_request();
  opt["character"] = ex["character"];
  opt["weapon"] = ex["weapon"];
  opt["target_function"] = parse_json(R"({"name":"HuTaoDefault","params":"NoConfig"})");
  opt["constraint"] = nullptr;
  const OptimizeArtifactInterface o = decode_optimize_artifact_interface(opt);
  EXPECT_EQ(o.algorithm, SingleOptimizeAlgorithm::AStar);
  EXPECT_FALSE(o.constraint.has_value());
}

TEST(Records, ArtifactIdsAndConfigurations) {
  Json a = example_request()["artifacts"][0];
  // The literal is 2^53 + 1, which a double cannot hold, so it rounds to the even neighbour 2^53 =
  // 9007199254740992. The decoder must accept a whole number in float form and return exactly that
  // id.
  a["id"] = 9007199254740993.0;  // travels as a float from JavaScript
  EXPECT_EQ(decode_artifact(a).id, 9007199254740992u);
  a["id"] = -1;
  EXPECT_THROW(decode_artifact(a), EngineError);

  const ConfigValue c = decode_config_value(parse_json(R"({"HuTao": {"le_50": true}})"), ConfigFamily::Character);
  EXPECT_EQ(c.variant, "HuTao");
  EXPECT_TRUE(c.values.flag("le_50"));
  // The variant's options are required and typed: an empty object lacks le_50, and the number 1
  // does not pass for true.
  EXPECT_THROW(decode_config_value(parse_json(R"({"HuTao": {}})"), ConfigFamily::Character), EngineError);
  EXPECT_THROW(decode_config_value(parse_json(R"({"HuTao": {"le_50": 1}})"), ConfigFamily::Character), EngineError);

  // The calculator's configuration needs every set; the optimizer's none.
  EXPECT_THROW(decode_artifact_effect_config(parse_json("{}")), EngineError);
  const ArtifactEffectConfig partial =
      decode_artifact_config_interface(parse_json(R"({"config_crimson_witch_of_flames": {"level": 2}})"));
  EXPECT_EQ(partial.of(ArtifactSetName::CrimsonWitchOfFlames).number("level"), 2);
  // The input does not mention this set, so its rate comes from the defaults.
  EXPECT_EQ(partial.of(ArtifactSetName::EchoesOfAnOffering).number("rate"), 0.5053283764473575);
}

TEST(Operations, CalculatorQueriesForHuTao) {
  const Json request = example_request();
  const Json analysis = call_operation("CalculatorInterface.get_damage_analysis", Json::array({request, nullptr}));
  EXPECT_EQ(analysis["element"], "Pyro");
  EXPECT_TRUE(analysis["spread"].is_null());
  EXPECT_GT(analysis["vaporize"]["expectation"].get<double>(), analysis["normal"]["expectation"].get<double>());

  const Json t = call_operation("CalculatorInterface.get_transformative_damage", Json::array({request}));
  EXPECT_EQ(t.size(), 17u);
  EXPECT_GT(t["overload"].get<double>(), 0);

  Json panel_request = request;
  panel_request.erase("skill");
  panel_request.erase("enemy");
  const Json panel = call_operation("CommonInterface.get_attribute", Json::array({panel_request}));
  EXPECT_EQ(panel["recharge"]["初始值"], 1.0);
  EXPECT_EQ(panel.size(), 17u);
  // Adding up the entries gives 0.637 whatever their labels are; the size check then shows that
  // the artifacts share one label.
  double critical = 0;
  for (const auto& [label, v] : panel["critical"].items()) critical += v.get<double>();
  EXPECT_NEAR(critical, 0.05 + 0.074 + 0.101 + 0.066 + 0.035 + 0.311, 1e-12);
  EXPECT_EQ(panel["critical"].size(), 2u) << "all artifacts' crit rate is one entry";
}

TEST(Operations, ArtifactRanking) {
  const Json ex = example_request();
  const Json tf = parse_json(R"({"name":"HuTaoDefault","params":"NoConfig"})");
  const std::string not_implemented = [&] {
    try {
      call_operation("CommonInterface.get_artifacts_rank_by_character",
                     Json::array({ex["character"], ex["weapon"], tf, ex["artifacts"]}));
    } catch (const EngineError& e) {
      return std::string(e.what());
    }
    return std::string();
  }();
  EXPECT_EQ(not_implemented, "not implemented");
}

// The party record rides on the character: the Ascendant Gleam buff reads
// its Moonsign level, and other contributors join the Lunar-Charged strike.
TEST(Operations, PartyRecordAndLevelsAboveNinety) {
  // A null party leaves the field out, which is the baseline. The buff stays the same in every
  // call, so results differ only through party and level.
  auto reactions = [](const Json& party, int level) {
    Json request = example_request();
    request["character"]["level"] = level;
    if (!party.is_null()) request["character"]["party"] = party;
    request["buffs"] = Json::array({Json{{"name", "AscendantGleamBonus"},
                                         {"config", {{"AscendantGleamBonus", {{"element", "Pyro"}, {"value", 2500}}}}}}});
    return call_operation("CalculatorInterface.get_transformative_damage", Json::array({request}));
  };
  const Json none = reactions(nullptr, 90);
  const Json nascent = reactions(Json{{"moonsign", "NascentGleam"}}, 90);
  const Json ascendant = reactions(Json{{"moonsign", "AscendantGleam"}}, 90);
  const double base = none["lunar_charged"]["non_critical"].get<double>();
  EXPECT_EQ(nascent["lunar_charged"]["non_critical"].get<double>(), base) << "the buff needs Ascendant Gleam";
  // Her own contribution is 3 x the level's value x (1 + mastery + bonus) x 90%.
  const double k = 3.0 * reaction_level_multiplier(90) * 0.9;
  EXPECT_NEAR(ascendant["lunar_charged"]["non_critical"].get<double>(), base + k * 0.225, 1e-6) << "2500 ATK: +22.5%";
  // Overload is proportional to the level's value, so the level 90 result times the ratio of the
  // two values predicts the level 100 result.
  EXPECT_NEAR(none["overload"].get<double>() * reaction_level_multiplier(100) / reaction_level_multiplier(90),
              reactions(nullptr, 100)["overload"].get<double>(), 1e-6);

  const Json strike = reactions(Json{{"contributors", Json::array({Json{{"reaction", "LunarCharged"},
                                                                       {"damage", 1e6},
                                                                       {"crit_rate", 0.0},
                                                                       {"crit_damage", 0.0}}})}},
                                90);
  // With a crit rate of 0 the contributor's expected damage is its plain 1e6, which counts in
  // full, while her own expectation counts half.
  EXPECT_NEAR(strike["lunar_charged_strike"].get<double>(), 1e6 + strike["lunar_charged"]["expectation"].get<double>() / 2,
              1e-6);

  struct Bad {
    Json party;
    int level;
    std::string message;
  };
  const Json contributor = {{"reaction", "LunarCharged"}, {"damage", 1}, {"crit_rate", 0}, {"crit_damage", 0}};
  for (const Bad& b : std::vector<Bad>{
           {nullptr, 91, "1 to 90, 95 or 100"},
           {Json{{"moonsign", "FullGleam"}}, 90, "unknown variant `FullGleam`"},
           {Json{{"contributors", Json::array({contributor, contributor, contributor, contributor})}}, 90,
            "at most 3 other contributors"},
           {Json{{"contributors", Json::array({Json{{"reaction", "LunarCharged"}, {"damage", 1}, {"crit_rate", 2},
                                                     {"crit_damage", 0}}})}},
            90, "LunarContributor.crit_rate"},
       }) {
    try {
      reactions(b.party, b.level);
      // Reached only when the request was accepted. ADD_FAILURE does not stop the test, so the
      // remaining rows still run.
      ADD_FAILURE() << "accepted " << b.party.dump() << " at level " << b.level;
    } catch (const EngineError& e) {
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }
}

TEST(Operations, UnknownOperationAndMissingArguments) {
  EXPECT_THROW(call_operation("CommonInterface.nothing", Json::array()), EngineError);
  EXPECT_THROW(call_operation("CommonInterface.get_attribute", Json::array()), EngineError);
  EXPECT_THROW(call_operation_text("CommonInterface.get_attribute", "[{"), EngineError);
}

// The sizes are exact, so adding or removing an identifier means updating its number here.
TEST(Catalog, ListsEveryIdentifier) {
  const Json c = export_catalog();
  EXPECT_EQ(c["characters"].size(), 122u);
  EXPECT_EQ(c["weapons"].size(), 234u);
  EXPECT_EQ(c["buffs"].size(), 191u);
  EXPECT_EQ(c["target_functions"].size(), 128u);
  EXPECT_EQ(c["artifact_sets"].size(), 62u);
  // The enum value serves as the index, so the catalog has to list characters in enum order.
  const Json& hu_tao = c["characters"][static_cast<int>(CharacterName::HuTao)];
  EXPECT_EQ(hu_tao["name"], "HuTao");
  EXPECT_EQ(hu_tao["skills"].size(), 14u);
  EXPECT_EQ(hu_tao["config"][0]["name"], "le_50");
  EXPECT_EQ(hu_tao["config"][0]["default"], true);
  EXPECT_EQ(c["target_functions"][0]["for"], "common");
}

}  // namespace
}  // namespace zelo
