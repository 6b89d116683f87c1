// The Pyro and Hydro character effects on their own attribute graphs, each
// expected value worked out from the game's numbers (passive and constellation
// texts) and the set-up's base stats.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "engine/characters/pyro_hydro/fixtures.h"

namespace zelo::pyro_hydro_test {
namespace {

using A = AttributeName;

// Checks what a character's passives and constellations add to an attribute graph, before any
// damage formula is involved. Single numbers run through a table: a row pairs a set-up with one
// attribute and a function for the expected value, a graph is built from the set-up, and the
// attribute is read back and compared. The function receives the set-up's character, so values
// that scale with base HP or ATK follow the character data. Effects that hang on party flags, on
// Max HP through several attributes, or on a source label have their own tests, which build their
// graphs directly.
struct EffectCase {
  // Streamed into the failure message. Parameterised tests are named by their index alone, so this
  // text is what tells a reader which rule broke.
  const char* what;
  Scenario setup;
  A attribute;
  // The expected value from the set-up's character (base stats at its level).
  std::function<double(const CharacterCommon&)> expected;
};

// The graph lives for this one call, so no row sees what another row's character or buffs added,
// and rows can be reordered or run alone.
double value_of(const Scenario& s, A a) {
  SimpleGraph g;
  build(g, s);
  return g.get_value(a);
}

class Effects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(Effects, AddTheDocumentedNumbers) {
  const EffectCase& t = GetParam();
  // The character is created again from the same set-up for the expected side, which keeps its
  // level and base stats equal to those behind the graph. The tolerance is absolute: it suits
  // fractions such as 0.264, and for HP amounts in the tens of thousands it still leaves room for
  // double rounding.
  EXPECT_NEAR(value_of(t.setup, t.attribute), t.expected(t.setup.character()), 1e-9) << t.what;
}

using C = CharacterName;
// For effects whose size does not depend on base stats. The character argument is accepted and
// ignored so that the lambda fits the signature of the expected field.
auto constant(double v) {
  return [v](const CharacterCommon&) { return v; };
}

// Rows often come in pairs, one where the effect applies and one just short of its constellation,
// ascension or option, so a lost gate shows up as a non-zero value. Capped effects are tried on
// both sides of the cap: Neuvillette at 50 gives 20 x 0.006 = 0.12, at 100 the raw 70 x 0.006 =
// 0.42 is cut to 0.3, and at 25, under the 30 where counting starts, nothing remains. HPPercentage
// and ATKPercentage read back as amounts, not fractions, so their rows multiply by the base stat;
// an ascension share lands in the same attribute and has to be included.
const EffectCase kCases[] = {
    // Zelo's second passive: 20% of energy recharge (1 + 32% ascension at level 90) as Hydro bonus.
    {"Zelo: Hydro bonus from recharge", {C::Zelo}, A::BonusHydro, constant(0.2 * (1.0 + 0.32))},
    {"Zelo below 60 ascended: no second passive", {C::Zelo, 0, {}, {}, 60, false}, A::BonusHydro, constant(0.0)},
    {"Xingqiu: 20% Hydro", {C::Xingqiu}, A::BonusHydro, constant(0.2)},
    {"Pyro Traveler C1 in its Threshold: 6% + 9%", {C::AetherPyro, 1, config("AetherPyro", {{"c1", 1}})}, A::BonusBase,
     constant(0.15)},
    {"Pyro Traveler C1 outside a Threshold", {C::AetherPyro, 1}, A::BonusBase, constant(0.0)},
    {"Pyro Traveler C4 after the burst", {C::AetherPyro, 4, config("AetherPyro", {{"c4", 1}})}, A::BonusPyro,
     constant(0.2)},
    {"Pyro Traveler C3 has no C4", {C::AetherPyro, 3, config("AetherPyro", {{"c4", 1}})}, A::BonusPyro, constant(0.0)},
    {"Durin White Flame: 20% Pyro RES", {C::Durin, 0, config("Durin", {{"form", 1}})}, A::ResMinusPyro, constant(0.2)},
    {"Durin White Flame leaves Vaporize", {C::Durin, 0, config("Durin", {{"form", 1}})}, A::EnhanceVaporize,
     constant(0.0)},
    {"Durin Dark Decay: Vaporize +40%", {C::Durin, 0, config("Durin", {{"form", 2}})}, A::EnhanceVaporize,
     constant(0.4)},
    {"Durin Dark Decay: Melt +40%", {C::Durin, 0, config("Durin", {{"form", 2}})}, A::EnhanceMelt, constant(0.4)},
    {"Durin Dark Decay leaves RES", {C::Durin, 0, config("Durin", {{"form", 2}})}, A::ResMinusPyro, constant(0.0)},
    {"Durin before ascension 1: no first passive", {C::Durin, 0, config("Durin", {{"form", 2}}), {}, 20},
     A::EnhanceVaporize, constant(0.0)},
    {"Durin C2: Pyro +50%", {C::Durin, 2, config("Durin", {{"c2", 1}})}, A::BonusPyro, constant(0.5)},
    {"Durin C1 has no C2", {C::Durin, 1, config("Durin", {{"c2", 1}})}, A::BonusPyro, constant(0.0)},
    {"Durin C4: burst +40%", {C::Durin, 4}, A::BonusElementalBurst, constant(0.4)},
    {"Durin C6 White Flame: DEF -30%", {C::Durin, 6, config("Durin", {{"form", 1}})}, A::DEFMinus, constant(0.3)},
    {"Durin C6 Dark Decay lowers no DEF", {C::Durin, 6, config("Durin", {{"form", 2}})}, A::DEFMinus, constant(0.0)},
    // Grace of Kenosis on herself: 15% of her base ATK with its 28.8% ascension share, below the 600 cap.
    {"Nicole's Grace", {C::Nicole, 0, config("Nicole", {{"grace", 1}})}, A::ATKFixed,
     [](const CharacterCommon& c) { return 0.15 * 1.288 * (c.base_atk + create_weapon(WeaponName::ApprenticesNotes, 90, false, 1).base_atk); }},
    {"Nicole's Grace capped at 600",
     {C::Nicole, 0, config("Nicole", {{"grace", 1}}), {{BuffName::ATKPercentage, config("ATKPercentage", {{"p", 1000}})}}},
     A::ATKFixed, constant(600.0)},
    {"Nicole's Theosis: 300 more", {C::Nicole, 0, config("Nicole", {{"grace", 1}, {"theosis", 1}})}, A::ATKFixed,
     [](const CharacterCommon& c) { return 0.15 * 1.288 * (c.base_atk + create_weapon(WeaponName::ApprenticesNotes, 90, false, 1).base_atk) + 300; }},
    {"Nicole's Theosis needs Grace", {C::Nicole, 0, config("Nicole", {{"theosis", 1}})}, A::ATKFixed, constant(0.0)},
    {"Nicole C2: Grace 300 more, Theosis cuts Pyro RES", {C::Nicole, 2, config("Nicole", {{"grace", 1}, {"theosis", 1}})},
     A::ResMinusPyro, constant(0.25)},
    {"Nicole C2 Grace alone cuts no RES", {C::Nicole, 2, config("Nicole", {{"grace", 1}})}, A::ResMinusPyro,
     constant(0.0)},
    {"Nicole C6 under Theosis ignores 40% DEF", {C::Nicole, 6, config("Nicole", {{"grace", 1}, {"theosis", 1}})},
     A::DEFPenetration, constant(0.4)},
    {"Nicole C5 ignores no DEF", {C::Nicole, 5, config("Nicole", {{"grace", 1}, {"theosis", 1}})}, A::DEFPenetration,
     constant(0.0)},
    {"Xingqiu at 60 ascended", {C::Xingqiu, 0, {}, {}, 60, true}, A::BonusHydro, constant(0.2)},
    {"Kokomi: 25% healing bonus", {C::SangonomiyaKokomi}, A::HealingBonus, constant(0.25)},
    {"Kokomi: crit rate 5% - 100%", {C::SangonomiyaKokomi}, A::CriticalBase, constant(0.05 - 1.0)},
    {"Yelan, 1 element: 6% HP", {C::Yelan, 0, config("Yelan", {{"team_element_count", 1}})}, A::HPPercentage,
     [](const CharacterCommon& c) { return 0.06 * c.base_hp; }},
    {"Yelan, 3 elements: 18% HP", {C::Yelan, 0, config("Yelan", {{"team_element_count", 3}})}, A::HPPercentage,
     [](const CharacterCommon& c) { return 0.18 * c.base_hp; }},
    {"Yelan, 4 elements: 30% HP", {C::Yelan, 0, config("Yelan", {{"team_element_count", 4}})}, A::HPPercentage,
     [](const CharacterCommon& c) { return 0.30 * c.base_hp; }},
    {"Yelan, no options", {C::Yelan}, A::HPPercentage, constant(0.0)},
    {"Neuvillette at 50% HP: (50-30)*0.6%", {C::Neuvillette, 0, config("Neuvillette", {{"current_hp", 50}})},
     A::BonusHydro, constant(20 * 0.006)},
    {"Neuvillette at 100% HP: capped at 30%", {C::Neuvillette, 0, config("Neuvillette", {{"current_hp", 100}})},
     A::BonusHydro, constant(0.3)},
    {"Neuvillette at 25% HP: nothing", {C::Neuvillette, 0, config("Neuvillette", {{"current_hp", 25}})},
     A::BonusHydro, constant(0.0)},
    {"Candace C2 half the time: 10% HP on 24% ascension",
     {C::Candace, 2, config("Candace", {{"c2_rate", 0.5}})}, A::HPPercentage,
     [](const CharacterCommon& c) { return (0.24 + 0.2 * 0.5) * c.base_hp; }},
    {"Candace C1 ignores c2_rate", {C::Candace, 1, config("Candace", {{"c2_rate", 1}})}, A::HPPercentage,
     [](const CharacterCommon& c) { return 0.24 * c.base_hp; }},
    {"Dehya C1: 20% HP on 28.8% ascension", {C::Dehya, 1}, A::HPPercentage,
     [](const CharacterCommon& c) { return (0.288 + 0.2) * c.base_hp; }},
    {"Furina C2, 200 Fanfare over: 70% HP", {C::Furina, 2, config("Furina", {{"c2_overflow", 200}})},
     A::HPPercentage, [](const CharacterCommon& c) { return 0.0035 * 200 * c.base_hp; }},
    {"Furina C2, 400 over: the 140% cap", {C::Furina, 2, config("Furina", {{"c2_overflow", 400}})}, A::HPPercentage,
     [](const CharacterCommon& c) { return 1.4 * c.base_hp; }},
    {"Lyney C2, 3 stacks: 50% + 3 x 20%",
     {C::Lyney, 2, config("Lyney", {{"c2_stack", 3}, {"c4_rate", 1}})}, A::CriticalDamageBase,
     constant(0.5 + 0.6)},
    {"Lyney C4: 20% Pyro shred", {C::Lyney, 4, config("Lyney", {{"c4_rate", 1}})}, A::ResMinusPyro, constant(0.2)},
    {"Lyney C3 ignores c4_rate", {C::Lyney, 3, config("Lyney", {{"c4_rate", 1}})}, A::ResMinusPyro, constant(0.0)},
    {"Yoimiya, 10 stacks: 20% Pyro", {C::Yoimiya, 0, config("Yoimiya", {{"talent1_level", 10}})}, A::BonusPyro,
     constant(0.2)},
    {"Yoimiya, 4 stacks: 8% Pyro", {C::Yoimiya, 0, config("Yoimiya", {{"talent1_level", 4}})}, A::BonusPyro,
     constant(0.08)},
    {"Chevreuse first passive: 40% Pyro shred", {C::Chevreuse, 0, config("Chevreuse", {{"talent1_rate", 1}})},
     A::ResMinusPyro, constant(0.4)},
    {"Chevreuse first passive: 40% Electro shred", {C::Chevreuse, 0, config("Chevreuse", {{"talent1_rate", 1}})},
     A::ResMinusElectro, constant(0.4)},
    {"Chevreuse C6, 1 stack: 20% Pyro", {C::Chevreuse, 6, config("Chevreuse", {{"c6_stack", 1}})}, A::BonusPyro,
     constant(0.2)},
    {"Gaming C2: 20% ATK on 24% ascension", {C::Gaming, 2, config("Gaming", {{"c2_rate", 1}})}, A::ATKPercentage,
     [](const CharacterCommon& c) {
       // Percentage ATK is taken from the character's and the weapon's base ATK together. The
       // weapon named here has to match the one the set-up equips, level and refinement included,
       // or the expected value drifts although the effect is right.
       const double base = c.base_atk + create_weapon(WeaponName::WasterGreatsword, 90, false, 1).base_atk;
       // The ascension share and the constellation add up before they multiply: 0.44 of the base,
       // not 1.24 x 1.2.
       return (0.24 + 0.2) * base;
     }},
    {"Gaming at half HP or more keeps a flag", {C::Gaming, 0, config("Gaming", {{"hp_above50", 1}})}, A::UserValue1,
     constant(1.0)},
    {"Gaming below half HP", {C::Gaming, 0, config("Gaming", {{"hp_above50", 0}})}, A::UserValue1, constant(0.0)},
    {"Arlecchino: 40% Pyro always", {C::Arlecchino}, A::BonusPyro, constant(0.4)},
    {"Arlecchino C6 half the time: normal-attack crit", {C::Arlecchino, 6, config("Arlecchino", {{"c6_ratio", 0.5}})},
     A::CriticalNormalAttack, constant(0.05)},
    {"Arlecchino C6 half the time: burst crit damage",
     {C::Arlecchino, 6, config("Arlecchino", {{"c6_ratio", 0.5}})}, A::CriticalDamageElementalBurst, constant(0.35)},
    {"Sigewinne first passive: 8% Hydro", {C::Sigewinne}, A::BonusHydro, constant(0.08)},
    {"Sigewinne C2: 35% Hydro shred", {C::Sigewinne, 2}, A::ResMinusHydro, constant(0.35)},
    {"Mualani second passive keeps its stacks", {C::Mualani, 0, config("Mualani", {{"talent2_stack", 2}})},
     A::UserValue1, constant(2.0)},
    {"Mualani below 60 ascended keeps none", {C::Mualani, 0, config("Mualani", {{"talent2_stack", 2}}), {}, 60},
     A::UserValue1, constant(0.0)},
    {"Mavuika keeps her Fighting Spirit", {C::Mavuika, 0, config("Mavuika", {{"fighting_spirit", 150}})},
     A::UserValue1, constant(150.0)},
    {"Mavuika second passive: 0.2% per Fighting Spirit",
     {C::Mavuika, 0, config("Mavuika", {{"fighting_spirit", 150}, {"talent2_rate", 1}})}, A::BonusBase,
     constant(0.002 * 150)},
    {"Mavuika second passive capped at 40%, C4 adds 10%",
     {C::Mavuika, 4, config("Mavuika", {{"fighting_spirit", 200}, {"talent2_rate", 1}})}, A::BonusBase,
     constant(0.4 + 0.1)},
    {"Mavuika C2: 200 base ATK", {C::Mavuika, 2, config("Mavuika", {{"c2_rate", 1}})}, A::ATKBase,
     [](const CharacterCommon& c) {
       // The 200 goes into base ATK itself, beside the character's and the weapon's share, so the
       // row reads ATKBase. Adding it as fixed ATK would leave this attribute unchanged and fail
       // the row.
       return c.base_atk + 200.0 + create_weapon(WeaponName::WasterGreatsword, 90, false, 1).base_atk;
     }},
    {"Mavuika first passive and C1: 30% + 40% ATK",
     {C::Mavuika, 1, config("Mavuika", {{"talent1_rate", 1}, {"c1_rate", 1}})}, A::ATKPercentage,
     [](const CharacterCommon& c) {
       // The two bonuses of 0.3 and 0.4 share one attribute and sum to 0.7. Constellation 1 keeps
       // the 200 base ATK of constellation 2 out of the sum, which would otherwise enlarge the
       // base being multiplied.
       return 0.7 * (c.base_atk + create_weapon(WeaponName::WasterGreatsword, 90, false, 1).base_atk);
     }},
};

// Durin's first passive is 75% stronger when he is Hexerei in a party with Secret Rite.
TEST(PyroHydroEffects, DurinSecretRiteRaisesTheFirstPassive) {
  // One combination of the two party flags with the multiplier it should put on the passive's
  // normal strength.
  struct Row {
    bool secret_rite, witch_homework;
    double factor;
  };
  // All four combinations are listed because both flags are required: either one alone must leave
  // the factor at 1.0.
  for (const Row& r : {Row{true, true, 1.75}, Row{true, false, 1.0}, Row{false, true, 1.0}, Row{false, false, 1.0}}) {
    // The two flags print as digits, so a failure under \"10\" belongs to the row with secret_rite
    // set and witch_homework clear.
    SCOPED_TRACE(std::to_string(r.secret_rite) + std::to_string(r.witch_homework));
    // The character is created directly here so that the party flags can be handed over with it;
    // the effect is then made from this character. Constellation 0 keeps constellation effects
    // away from the two attributes.
    const CharacterCommon c = create_character(CharacterName::Durin, 90, false, 0, 9, 9, 9,
                                               PartyState{.secret_rite = r.secret_rite, .witch_homework = r.witch_homework});
    // Each form strengthens a different attribute, so both are tried for every row: with both
    // flags set, 0.2 becomes 0.35 for form 1 and 0.4 becomes 0.7 for form 2.
    for (const auto& [form, attribute, base] : {std::tuple{1, A::ResMinusPyro, 0.2}, std::tuple{2, A::EnhanceMelt, 0.4}}) {
      SimpleGraph g;
      // Only the character's effect touches this graph, with no weapon or buff added, so the value
      // read next is the passive's contribution by itself.
      create_character_effect(c, config("Durin", {{"form", static_cast<double>(form)}}))->change_attribute(g);
      EXPECT_NEAR(g.get_value(attribute), base * r.factor, 1e-12) << "form " << form;
    }
  }
}

// Each row becomes a test of its own, so one failing row does not hide the results of those after
// it.
INSTANTIATE_TEST_SUITE_P(PyroHydro, Effects, ::testing::ValuesIn(kCases));

// Nilou at 90 with 20000 flat HP from a buff: her Max HP is her base with 28.8%
// ascension plus 20000.
TEST(NilouEffect, GoldenChaliceBountyAndMaxHpDrivenNumbers) {
  // Constellation 6 with a full golden_rate switches on every effect checked below at once. The
  // flat HP lifts Max HP over the 30000 where the Bloom bonus starts; the expected formula has a
  // cap but no floor, so a smaller buff could turn it negative.
  Scenario s{CharacterName::Nilou, 6, config("Nilou", {{"golden_rate", 1}}),
          {{BuffName::HPFixed, config("HPFixed", {{"value", 20000}})}}};
  SimpleGraph g;
  build(g, s);
  // The flat part is added after the percentage, so the 28.8% does not enlarge the 20000.
  const double hp = s.character().base_hp * 1.288 + 20000;
  EXPECT_NEAR(g.get_value(A::HP), hp, 1e-6);
  EXPECT_NEAR(g.get_value(A::ElementalMastery), 100, 1e-9);
  // At 40000 Max HP, for example, this is 10 x 0.09 = 0.9; the cap of 4.0 is not reached until a
  // little over 74000.
  EXPECT_NEAR(g.get_value(A::EnhanceBloom), std::min((hp - 30000) / 1000 * 0.09, 4.0), 1e-9);
  EXPECT_NEAR(g.get_value(A::ResMinusHydro), 0.35, 1e-9);
  EXPECT_NEAR(g.get_value(A::ResMinusDendro), 0.35, 1e-9);
  // Crit rate and crit damage start from the base 5% and 50%, and the caps apply to the added part
  // alone. Both caps are met at 50000 Max HP: 50 x 0.006 = 0.3 and 50 x 0.012 = 0.6.
  EXPECT_NEAR(g.get_value(A::CriticalBase), 0.05 + std::min(hp / 1000 * 0.006, 0.3), 1e-9);
  EXPECT_NEAR(g.get_value(A::CriticalDamageBase), 0.5 + std::min(hp / 1000 * 0.012, 0.6), 1e-9);
}

TEST(NilouEffect, NoBountyWithoutTheRate) {
  SimpleGraph g;
  // Constellation 2 is unlocked, yet a rate of 0 must still switch off its RES reduction along
  // with the passives. The comparisons are exact since nothing should have been added at all.
  build(g, Scenario{CharacterName::Nilou, 2, config("Nilou", {{"golden_rate", 0}})});
  EXPECT_EQ(g.get_value(A::ElementalMastery), 0.0);
  EXPECT_EQ(g.get_value(A::EnhanceBloom), 0.0);
  EXPECT_EQ(g.get_value(A::ResMinusHydro), 0.0);
}

// Chevreuse: 1% ATK per 1000 Max HP (her base with 24% ascension), at most 40%.
TEST(ChevreuseEffect, AtkFollowsMaxHpUpToItsCap) {
  // The cap is met at 40000 Max HP. The second value passes it on flat HP alone, while the first
  // leaves her own HP to set the bonus.
  for (const double flat_hp : {0.0, 50000.0}) {
    Scenario s{CharacterName::Chevreuse, 0, config("Chevreuse", {{"talent2_rate", 1}}),
            {{BuffName::HPFixed, config("HPFixed", {{"value", flat_hp}})}}};
    SimpleGraph g;
    build(g, s);
    const CharacterCommon c = s.character();
    const double hp = c.base_hp * 1.24 + flat_hp;
    const double base_atk = c.base_atk + create_weapon(WeaponName::BeginnersProtector, 90, false, 1).base_atk;
    // Max HP decides the percentage, but the result is an amount of ATK, so the capped fraction is
    // multiplied by character and weapon base ATK.
    EXPECT_NEAR(g.get_value(A::ATKPercentage), std::min(hp / 1000 * 0.01, 0.4) * base_atk, 1e-9) << flat_hp;
  }
}

// Sigewinne C6: per 1000 Max HP 0.4% burst crit rate (at most 20%) and 2.2% crit damage (at most 110%).
TEST(SigewinneEffect, BurstCritFromMaxHp) {
  Scenario s{CharacterName::Sigewinne, 6, config("Sigewinne", {{"c6_rate", 1}})};
  SimpleGraph g;
  build(g, s);
  // Both bonuses reach their caps at the same 50000 Max HP. At 20000 they would be 20 x 0.004 =
  // 0.08 and 20 x 0.022 = 0.44.
  const double hp = s.character().base_hp * 1.288;
  EXPECT_NEAR(g.get_value(A::CriticalElementalBurst), std::min(hp / 1000 * 0.004, 0.2), 1e-9);
  EXPECT_NEAR(g.get_value(A::CriticalDamageElementalBurst), std::min(hp / 1000 * 0.022, 1.1), 1e-9);
}

// Labels are the talent or constellation names of the game.
TEST(PyroHydroEffects, LabelsNameTheirSource) {
  // The detailed graph is used because the test needs the separate contributions behind a value,
  // each with its label, and not just their sum.
  ComplicatedGraph g;
  build(g, Scenario{CharacterName::Xingqiu});
  const Breakdown b = g.get_composition(A::BonusHydro);
  // An assertion that ends the test, since the next line indexes the first entry and would read
  // past the end of an empty list.
  ASSERT_EQ(b.entries().size(), 1u);
  EXPECT_EQ(b.entries()[0].first, "行秋天赋2：虚实工笔");
  ComplicatedGraph z;
  build(z, Scenario{CharacterName::Zelo});
  EXPECT_EQ(z.get_composition(A::BonusHydro).entries()[0].first, "泽洛天赋2：「托付于命运吧！」");
}

}  // namespace
}  // namespace zelo::pyro_hydro_test
