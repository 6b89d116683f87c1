// Weapon passives and buffs through the whole road: a request's records, the
// assembly of a character's attributes, and a damage analysis.
#include <gtest/gtest.h>

#include <string>

#include "api/json_parse.h"
#include "api/operations.h"
#include "app/calculator/calculator.h"
#include "core/common/error.h"
#include "engine/weapons/weapon_fixture.h"

namespace zelo {
namespace {

// Sends weapons through the calculator's entry points instead of a bare graph: filled-in requests
// go to get_damage_analysis, and JSON requests to call_operation. Results come back as labelled
// contributions that the tests pick by their label, so a renamed label fails here too. entry()
// returns the first contribution with the label, and 0 if there is none.
double entry(const Breakdown& b, const std::string& label) {
  for (const auto& [l, v] : b.entries())
    if (l == label) return v;
  return 0;
}

// Sets the fields the tests depend on and leaves the rest at their defaults, so two requests
// differ in the weapon and its refinement alone.
CalculatorConfigInterface hu_tao_charged_attack(WeaponName weapon, int refine) {
  CalculatorConfigInterface r;
  r.character.name = CharacterName::HuTao;
  r.character.level = 90;
  r.character.skill1 = r.character.skill2 = r.character.skill3 = 9;
  r.weapon.name = weapon;
  r.weapon.level = 90;
  r.weapon.refine = refine;
  r.skill.index = 7;  // her charged attack
  return r;
}

TEST(WeaponAssembly, DefenceScaledExtraDamageReachesTheHit) {
  const DamageAnalysis a =
      get_damage_analysis(hu_tao_charged_attack(WeaponName::RedhornStonethresher, 5), std::nullopt);
  // Redhorn R5: DEF +56%, normal and charged attack DMG +80% of DEF.
  const double def = create_character(CharacterName::HuTao, 90, false, 0, 0, 0, 0).base_def * 1.56;
  // Comes to 0.8 x 1.56 = 1.248 times her own base DEF: the 56% has to be applied before the 80%
  // is taken.
  EXPECT_NEAR(entry(a.map(Factor::extra_damage), "赤角石溃杵被动"), 0.8 * def, 1e-9);
}

TEST(WeaponAssembly, AveragedExtraHitRaisesTheDamage) {
  // The comparison spear: its extra damage must be exactly 0, which shows that the character and
  // the skill bring none of their own.
  const DamageAnalysis plain = get_damage_analysis(hu_tao_charged_attack(WeaponName::WhiteTassel, 1), std::nullopt);
  const DamageAnalysis pike = get_damage_analysis(hu_tao_charged_attack(WeaponName::CrescentPike, 5), std::nullopt);
  // Crescent Pike R5: charged hits deal 40% of ATK more.
  const double atk = pike.map(Factor::atk).sum();
  // ATK is taken from the analysis itself, so the check needs no figures for base ATK or the
  // weapon's other stats.
  EXPECT_NEAR(entry(pike.map(Factor::extra_damage), "流月针被动等效"), 0.4 * atk, 1e-9);
  EXPECT_EQ(plain.map(Factor::extra_damage).sum(), 0);
}

// Splices `params` and `buffs` in as raw JSON, so callers pass complete JSON text, inner quotes
// included. The weapon name gets its quotes here and is passed bare.
Json panel_request(const std::string& weapon, int refine, const std::string& params, const std::string& buffs) {
  return parse_json(R"({"character": {"name": "HuTao", "level": 90, "ascend": false, "constellation": 0,
                                      "skill1": 9, "skill2": 9, "skill3": 9, "params": "NoConfig"},
                        "weapon": {"name": ")" +
                    weapon + R"(", "level": 90, "ascend": false, "refine": )" + std::to_string(refine) +
                    R"(, "params": )" + params + R"(},
                        "buffs": )" +
                    buffs + R"(, "artifacts": [], "artifact_config": null})");
}

TEST(WeaponAssembly, PanelShowsPassiveAndBuffByTheirLabels) {
  const Json panel = call_operation(
      "CommonInterface.get_attribute",
      Json::array({panel_request("MistsplitterReforged", 3, R"({"MistsplitterReforged": {"emblem_level": 2}})",
                                 R"([{"name": "WolfsGravestone", "config": {"WolfsGravestone": {"refine": 5}}}])")}));
  // Mistsplitter R3: all elements +18%, two emblems +24% for Hu Tao's Pyro.
  EXPECT_NEAR(panel["bonus_pyro"]["雾切之回光被动"].get<double>(), 0.18 + 0.24, 1e-12);
  EXPECT_NEAR(panel["bonus_hydro"]["雾切之回光被动"].get<double>(), 0.18, 1e-12);
  // Checks that the label is absent, so even a contribution of 0 under it would fail.
  EXPECT_FALSE(panel["bonus_physical"].contains("雾切之回光被动"));
  // Wolf's Gravestone buff R5: ATK +80% of base (Hu Tao's and the sword's).
  const double base_atk = create_character(CharacterName::HuTao, 90, false, 0, 0, 0, 0).base_atk +
                          create_weapon(WeaponName::MistsplitterReforged, 90, false, 3).base_atk;
  // The buff has its own refinement, 5 here, while the worn sword is at 3.
  EXPECT_NEAR(panel["atk"]["BUFF: 狼的末路-如狼般狩猎者"].get<double>(), 0.8 * base_atk, 1e-9);
}

TEST(WeaponAssembly, RefinementOutsideOneToFiveIsAClearError) {
  const Json request = panel_request("MistsplitterReforged", 7, R"("NoConfig")", "[]");
  // Caught by hand because the message matters as well as the type: it must name the field, the
  // value and the allowed range.
  try {
    call_operation("CommonInterface.get_attribute", Json::array({request}));
    // FAIL() leaves the test without throwing an EngineError, so the handler below can't swallow
    // it.
    FAIL() << "refinement 7 was accepted";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("refine`: 7, expected 1 to 5"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace zelo
