// Values outside the game's ranges fail when the request is decoded, with a
// message naming the field and the range, the same for every operation.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "core/character/character.h"
#include "core/weapon/weapon.h"
#include "engine/boundary/request_fixture.h"

namespace zelo {
namespace {

using boundary_testing::example_request;
using boundary_testing::failure_of_args;

// Puts values outside their ranges into an otherwise sound request and checks the text of the
// failure that comes back. The table test takes a fresh base request per entry, lets the entry
// edit it in place, then runs two calculator operations and compares their messages. The later
// tests carry one broken value through the attribute, bonus, optimizer, formula and potential
// operations, call the core constructors directly, and overflow a result with values that are
// themselves finite. A call that succeeds is reported as the text "(no failure)", so passing and
// failing calls are compared the same way.
struct Case {
  const char* what;
  std::function<void(Json&)> change;  // applied to the example request
  const char* message;                // the failure, from its start
};

// Builds a stat in its request form, a two-element array such as ["CriticalRate", 0.1], which
// serves for a main stat and for an entry of the sub stats.
Json sub(const char* stat, double v) { return Json::array({stat, v}); }

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"character level", [](Json& r) { r["character"]["level"] = -1000; },
       "invalid value for `CharacterInterface.level`: -1000, expected 1 to 90"},
      {"character level 91", [](Json& r) { r["character"]["level"] = 91; },
       "invalid value for `CharacterInterface.level`: 91, expected 1 to 90"},
      {"lowest int level", [](Json& r) { r["character"]["level"] = INT_MIN; },
       "invalid value for `CharacterInterface.level`: -2147483648, expected 1 to 90"},
      {"constellation", [](Json& r) { r["character"]["constellation"] = 7; },
       "invalid value for `CharacterInterface.constellation`: 7, expected 0 to 6"},
      {"talent", [](Json& r) { r["character"]["skill3"] = 20; },
       "invalid value for `CharacterInterface.skill3`: 20, expected 0 to 14 (talent level 1 to 15)"},
      {"talent below", [](Json& r) { r["character"]["skill1"] = -1; },
       "invalid value for `CharacterInterface.skill1`: -1, expected 0 to 14"},
      {"Homa refinement", [](Json& r) { r["weapon"]["refine"] = 1000; },
       "invalid value for `WeaponInterface.refine`: 1000, expected 1 to 5"},
      {"weapon level", [](Json& r) { r["weapon"]["level"] = 0; },
       "invalid value for `WeaponInterface.level`: 0, expected 1 to 90"},
      {"artifact level", [](Json& r) { r["artifacts"][0]["level"] = 99; },
       "invalid value for `Artifact.level of artifact 1`: 99, expected 0 to 20"},
      {"star", [](Json& r) { r["artifacts"][1]["star"] = 9; },
       "invalid value for `Artifact.star of artifact 2`: 9, expected 1 to 5"},
      {"ten sub stats",
       [](Json& r) {
         // A reference, so the entries are appended to the request itself. The count in the
         // message rests on the example's first artifact having four sub stats: 4 + 6 = 10.
         Json& subs = r["artifacts"][0]["sub_stats"];
         for (const char* s : {"ATKFixed", "DEFFixed", "DEFPercentage", "HPPercentage", "Recharge", "HealingBonus"})
           subs.push_back(sub(s, 1));
       },
       "invalid value for `Artifact.sub_stats of artifact 1`: 10 entries, expected at most 4"},
      {"repeated sub stat", [](Json& r) { r["artifacts"][0]["sub_stats"][1] = sub("CriticalRate", 0.1); },
       "invalid value for `Artifact.sub_stats of artifact 1`: CriticalRate twice, expected each sub stat at most once"},
      {"sub stat equal to the main stat", [](Json& r) { r["artifacts"][0]["sub_stats"][3] = sub("HPFixed", 100); },
       "invalid value for `Artifact.sub_stats of artifact 1`: HPFixed, expected no sub stat equal to the main stat"},
      {"crit-damage flower", [](Json& r) { r["artifacts"][0]["main_stat"] = sub("CriticalDamage", 0.622); },
       "invalid value for `Artifact.main_stat of artifact 1`: CriticalDamage, expected a main stat of a Flower: HPFixed"},
      {"huge main stat", [](Json& r) { r["artifacts"][0]["main_stat"] = sub("HPFixed", 1e308); },
       "invalid value for `Artifact.main_stat of artifact 1`: 1e+308, expected 0 to 100000"},
      {"negative sub stat", [](Json& r) { r["artifacts"][0]["sub_stats"][0] = sub("CriticalRate", -5); },
       "invalid value for `Artifact.sub_stats of artifact 1`: -5, expected 0 to 100000"},
      {"five flowers",
       [](Json& r) {
         // Overwrites the other four artifacts with copies of the flower, numbered 101 to 104. The
         // message names the first clashing pair, the original with id 1 and the copy with id 101.
         for (int k = 1; k < 5; ++k) {
           // Copied by value, so that the new id does not change the original flower.
           Json flower = r["artifacts"][0];
           flower["id"] = 100 + k;
           r["artifacts"][k] = flower;
         }
       },
       "invalid value for `artifacts`: artifacts 1 and 101 both in the Flower slot, expected at most one artifact per slot"},
      {"enemy level", [](Json& r) { r["enemy"]["level"] = -290; },
       "invalid value for `EnemyInterface.level`: -290, expected 1 to 200"},
      {"enemy resistance", [](Json& r) { r["enemy"]["pyro_res"] = 1e300; },
       "invalid value for `EnemyInterface.pyro_res`: 1e+300, expected -10 to 10"},
      {"option above the catalogue's maximum",
       [](Json& r) { r["weapon"]["params"]["StaffOfHoma"]["be50_rate"] = 2.5; },
       "invalid value for `variant WeaponConfig::StaffOfHoma.be50_rate`: 2.5, expected 0 to 1"},
      {"skill entry", [](Json& r) { r["skill"]["index"] = 400; },
       "invalid value for `SkillInterface.index of HuTao`: 400, expected 0 to"},
  };
  return all;
}

// The example request with a normal enemy, so that enemy cases only change
// one field of it.
Json base_request() {
  // The enemy is replaced whole, so these figures hold whatever the example carries.
  Json r = example_request();
  r["enemy"] = {{"level", 90},      {"electro_res", 0.1}, {"pyro_res", 0.1},  {"hydro_res", 0.1},  {"cryo_res", 0.1},
                {"geo_res", 0.1},   {"anemo_res", 0.1},   {"dendro_res", 0.1}, {"physical_res", 0.1}};
  return r;
}

TEST(RangeChecks, EveryCalculatorOperationRejectsTheSame) {
  // The unchanged request has to pass first. Otherwise a fault in the base request could be what
  // the entries below report, and their edits would go untested.
  ASSERT_EQ(failure_of_args("CalculatorInterface.get_damage_analysis", Json::array({base_request(), nullptr})),
            "(no failure)");
  for (const Case& c : cases()) {
    // A new copy for each entry, so that one edit cannot cause the next entry's failure.
    Json r = base_request();
    c.change(r);
    const std::string damage = failure_of_args("CalculatorInterface.get_damage_analysis", Json::array({r, nullptr}));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. Table entries may therefore stop early, as the skill entry does after "expected 0 to",
    // leaving out a limit that comes from the catalogue. The comparison after it is of the full
    // text.
    EXPECT_EQ(damage.rfind(c.message, 0), 0u) << c.what << ": " << damage;
    // Transformative damage reads the same record and must agree.
    EXPECT_EQ(failure_of_args("CalculatorInterface.get_transformative_damage", Json::array({r})), damage) << c.what;
  }
}

TEST(RangeChecks, OtherOperationsShareTheChecks) {
  // The attribute panel and bonus per stat take a set-up; the optimizer a
  // character, a weapon and a pool; the formula run a set-up to print from.
  Json broken = base_request();
  // The one broken value, copied into every request up to the formula run, so a single expected
  // message serves them all.
  broken["character"]["constellation"] = 7;
  const std::string expected = "invalid value for `CharacterInterface.constellation`: 7, expected 0 to 6";
  Json panel = broken;
  panel.erase("skill");
  panel.erase("enemy");
  EXPECT_EQ(failure_of_args("CommonInterface.get_attribute", Json::array({panel})), expected);
  Json bonus = panel;
  bonus["tf"] = {{"name", "HuTaoDefault"}, {"params", "NoConfig"}};
  EXPECT_EQ(failure_of_args("BonusPerStat.bonus_per_stat", Json::array({bonus})), expected);
  // The optimizer takes the artifacts as a second argument, so the record itself holds none.
  const Json optimize = {{"character", broken["character"]}, {"weapon", broken["weapon"]},
                         {"target_function", bonus["tf"]},   {"buffs", Json::array()}};
  EXPECT_EQ(failure_of_args("OptimizeSingleWasm.optimize", Json::array({optimize, broken["artifacts"]})), expected);
  const Json run_input = {{"character", broken["character"]}, {"weapon", broken["weapon"]}, {"buffs", Json::array()}};
  // The program text only prints a constant and uses nothing of the character, yet the call must
  // still fail on the constellation.
  EXPECT_EQ(failure_of_args("DSLInterface.run", Json::array({"print(1)", run_input, Json::array()})), expected);

  // A pool may hold several artifacts of a slot; each must still be sound.
  Json pool = base_request()["artifacts"];
  // Appended after the example's five artifacts, the copy lands at index 5, which is the element
  // broken further down.
  Json second_flower = pool[0];
  second_flower["id"] = 77;
  pool.push_back(second_flower);
  Json good = optimize;
  // Puts the constellation back in range, so that the pool alone decides the outcome of the calls
  // below.
  good["character"]["constellation"] = 0;
  EXPECT_EQ(failure_of_args("OptimizeSingleWasm.optimize", Json::array({good, pool})), "(no failure)");
  pool[5]["star"] = 0;
  // The message identifies the artifact by its id, 77, and not by its place in the pool.
  EXPECT_EQ(failure_of_args("OptimizeSingleWasm.optimize", Json::array({good, pool})),
            "invalid value for `Artifact.star of artifact 77`: 0, expected 1 to 5");
  EXPECT_EQ(failure_of_args("PotentialInterface.get_potential",
                       Json::array({pool, {{"name", "ArtifactEff"}, {"config", "NoConfig"}}})),
            "invalid value for `Artifact.star of artifact 77`: 0, expected 1 to 5");
}

TEST(RangeChecks, CoreConstructorsRejectWhatTablesCannotHold) {
  // Callers that do not come through the decoder (tests, the benchmarks, the
  // formula run's own set-ups) meet the same limits, and a level of -2^31
  // does no arithmetic that could overflow.
  EXPECT_THROW(create_character(CharacterName::HuTao, INT_MIN, false, 0, 0, 0, 0), EngineError);
  // The level is in range here, so the constellation of 7 is what must be refused.
  EXPECT_THROW(create_character(CharacterName::HuTao, 90, true, 7, 0, 0, 0), EngineError);
  EXPECT_THROW(create_weapon(WeaponName::StaffOfHoma, 90, false, 1000), EngineError);
  EXPECT_THROW(create_weapon(WeaponName::StaffOfHoma, INT_MIN, false, 1), EngineError);
  // The top level and top refinement are still accepted: both limits are inclusive.
  EXPECT_NO_THROW(create_weapon(WeaponName::StaffOfHoma, 90, true, 5));
}

TEST(RangeChecks, NoResultCarriesAnInfiniteFigure) {
  // A buff of 1e308 flat ATK would overflow the damage: its option's range
  // refuses it before any figure is computed.
  Json r = base_request();
  r["buffs"] = Json::array({{{"name", "ATKFixed"}, {"config", {{"ATKFixed", {{"value", 1e308}}}}}}});
  EXPECT_EQ(failure_of_args("CalculatorInterface.get_damage_analysis", Json::array({r, nullptr})),
            "invalid value for `variant BuffConfig::ATKFixed.value`: 1e+308, expected 0 to 10000");
  // The largest values the ranges allow, stacked many times over, stay finite:
  // the result check (which fails a call rather than hand back null figures)
  // is left as a guard no request reaches.
  Json panel = r;
  panel.erase("skill");
  panel.erase("enemy");
  panel["buffs"] = Json::array();
  for (const char* buff : {"ATKFixed", "ATKPercentage", "CriticalDamage", "CustomBonus"}) {
    const char* option = std::string_view(buff) == "ATKFixed" ? "value" : "p";
    const double most = std::string_view(buff) == "ATKFixed" ? 10000 : 1000;
    for (int i = 0; i < 50; ++i) panel["buffs"].push_back({{"name", buff}, {"config", {{buff, {{option, most}}}}}});
  }
  // A call fails when any figure of its result is not finite.
  EXPECT_EQ(failure_of_args("CommonInterface.get_attribute", Json::array({panel})), "(no failure)");
  Json hit = panel;
  hit["skill"] = r["skill"];
  hit["enemy"] = r["enemy"];
  EXPECT_EQ(failure_of_args("CalculatorInterface.get_damage_analysis", Json::array({hit, nullptr})), "(no failure)");
}

}  // namespace
}  // namespace zelo
