// The Pyro and Hydro party buffs on a receiver with 1000 base ATK and 10000 base
// HP: each adds the numbers of its giver's talent or constellation text (talent
// tables quoted from the game data at the option's level).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/buff/buff.h"
#include "engine/characters/pyro_hydro/fixtures.h"

namespace zelo::pyro_hydro_test {
namespace {

using A = AttributeName;

// Applies Pyro and Hydro party buffs to a bare receiver and compares the resulting attributes with
// the talent texts. A table drives the simple cases: each row names a buff, its options and the
// attributes to read after `change_attribute`. Separate tests follow where the party state
// matters, where the labels are read, where an option is out of range and where a buff is listed
// twice. Each case gets its own graph, because buffs add to it in place.
struct BuffCase {
  const char* what;
  BuffName buff;
  ConfigValue config;
  // Only the attributes listed are read, so one that must stay untouched has to be listed with 0.
  std::vector<std::pair<A, double>> expected;
};

// A template because the label test needs a `ComplicatedGraph` while the others use a
// `SimpleGraph`.
template <class G>
void receiver(G& g) {
  // Round base values make percentage buffs easy to read: they are stored as amounts, so 10 % of
  // 1000 base ATK appears as 100 in `ATKPercentage`.
  g.add_value(A::ATKBase, "test", 1000);
  g.add_value(A::HPBase, "test", 10000);
}

class PartyBuffs : public ::testing::TestWithParam<BuffCase> {};

TEST_P(PartyBuffs, AddTheDocumentedNumbers) {
  const BuffCase& t = GetParam();
  SimpleGraph g;
  receiver(g);
  // No party state is passed, so the table covers only what a buff gives under the default one.
  // Cases that depend on the party have their own tests below.
  create_buff(t.buff, t.config)->change_attribute(g);
  // The tolerance is absolute and very tight: around 4000 neighbouring doubles lie 4.5e-13 apart,
  // which leaves room for about two steps of rounding.
  for (const auto& [a, v] : t.expected) EXPECT_NEAR(g.get_value(a), v, 1e-12) << t.what << " " << attribute_name_text(a);
}

using B = BuffName;

// Rows with an empty config pin the fallbacks, such as talent level 1 or no stacks. Others sit on
// both sides of a limit. Nilou's bonus counts HP above 30000 per thousand: 60000 gives 30 x 0.09 =
// 2.7, 80000 would give 4.5 and stops at 4, and 20000 gives 0 rather than a negative number.
// Nicole's 15 % of 5000 ATK is 750, cut to 600; her second constellation is added after that cut,
// which makes 900.
const BuffCase kCases[] = {
    {"BennettC6", B::BennettC6, {}, {{A::BonusPyro, 0.15}}},
    {"KleeC2", B::KleeC2, {}, {{A::DEFMinus, 0.23}}},
    {"KleeC6", B::KleeC6, {}, {{A::BonusPyro, 0.1}}},
    // Omen at burst level 9: 58%; with the fourth constellation 15% crit rate.
    {"ZeloQ level 9 with C4", B::ZeloQ, config("ZeloQ", {{"skill3", 9}, {"c4", 1}}),
     {{A::BonusBase, 0.58}, {A::CriticalBase, 0.15}}},
    {"ZeloQ without options: level 1, no C4", B::ZeloQ, {}, {{A::BonusBase, 0.42}, {A::CriticalBase, 0.0}}},
    {"ZeloC1", B::ZeloC1, {}, {{A::EnhanceVaporize, 0.15}, {A::EnhanceElectroCharged, 0.15}, {A::EnhanceSwirlHydro, 0.15},
                          {A::LunarChargedBonus, 0.15}, {A::LunarCrystallizeBonus, 0.15}}},
    {"ThomaTalent1, 2 stacks", B::ThomaTalent1, config("ThomaTalent1", {{"stack", 2}}), {{A::ShieldStrength, 0.1}}},
    {"ThomaTalent1 above 5 stacks", B::ThomaTalent1, config("ThomaTalent1", {{"stack", 7}}), {{A::ShieldStrength, 0.25}}},
    {"ThomaC6", B::ThomaC6, {},
     {{A::BonusNormalAttack, 0.15}, {A::BonusChargedAttack, 0.15}, {A::BonusPlungingAttack, 0.15}, {A::BonusBase, 0}}},
    {"XianglingTalent2: 10% of 1000", B::XianglingTalent2, {}, {{A::ATKPercentage, 100}}},
    {"XianglingC1", B::XianglingC1, {}, {{A::ResMinusPyro, 0.15}}},
    {"XianglingC6", B::XianglingC6, {}, {{A::BonusPyro, 0.15}}},
    {"XingqiuC2", B::XingqiuC2, {}, {{A::ResMinusHydro, 0.15}}},
    {"XinyanC4", B::XinyanC4, {}, {{A::ResMinusPhysical, 0.15}}},
    {"XinyanTalent2", B::XinyanTalent2, {}, {{A::BonusPhysical, 0.15}}},
    {"YoimiyaTalent2, 10 stacks: 20% of 1000", B::YoimiyaTalent2, config("YoimiyaTalent2", {{"talent1_stack", 10}}),
     {{A::ATKPercentage, 200}}},
    {"YoimiyaTalent2 without stacks", B::YoimiyaTalent2, {}, {{A::ATKPercentage, 100}}},
    {"YelanTalent2 after 14 s: 1% + 14 x 3.5%", B::YelanTalent2, config("YelanTalent2", {{"secs", 14}}),
     {{A::BonusBase, 0.5}}},
    {"YelanTalent2 after 5 s", B::YelanTalent2, config("YelanTalent2", {{"secs", 5}}), {{A::BonusBase, 0.01 + 5 * 0.035}}},
    {"YelanTalent2 at once", B::YelanTalent2, {}, {{A::BonusBase, 0.01}}},
    {"YelanC4, 2 marked: 20% of 10000", B::YelanC4, config("YelanC4", {{"count", 2}}), {{A::HPPercentage, 2000}}},
    {"YelanC4, 4 marked: 40%", B::YelanC4, config("YelanC4", {{"count", 4}}), {{A::HPPercentage, 4000}}},
    {"KamisatoAyatoQ level 8: 18%", B::KamisatoAyatoQ, config("KamisatoAyatoQ", {{"skill_level", 8}}),
     {{A::BonusNormalAttack, 0.18}}},
    {"KamisatoAyatoQ without options: level 1", B::KamisatoAyatoQ, {}, {{A::BonusNormalAttack, 0.11}}},
    {"NilouTalent1", B::NilouTalent1, {}, {{A::ElementalMastery, 100}}},
    {"NilouTalent2 at 60000 HP: 30 x 9%", B::NilouTalent2, config("NilouTalent2", {{"hp", 60000}}),
     {{A::EnhanceBloom, 30 * 0.09}}},
    {"NilouTalent2 capped at 400%", B::NilouTalent2, config("NilouTalent2", {{"hp", 80000}}), {{A::EnhanceBloom, 4.0}}},
    {"NilouTalent2 below 30000 HP", B::NilouTalent2, config("NilouTalent2", {{"hp", 20000}}), {{A::EnhanceBloom, 0.0}}},
    {"CandaceQ", B::CandaceQ, {}, {{A::BonusNormalAndElemental, 0.2}, {A::BonusNormalAttack, 0.0}}},
    {"CandaceTalent2 at 30000 HP: 30 x 0.5%", B::CandaceTalent2, config("CandaceTalent2", {{"hp", 30000}}),
     {{A::BonusNormalAndElemental, 0.15}}},
    {"AetherPyroC1 in a Threshold", B::AetherPyroC1, {}, {{A::BonusBase, 0.06}}},
    {"AetherPyroC1 in Nightsoul's Blessing: 6% + 9%", B::AetherPyroC1, config("AetherPyroC1", {{"nightsoul", 1}}),
     {{A::BonusBase, 0.15}}},
    {"DahliaTalent2 at 30000 HP: 30 x 0.5%", B::DahliaTalent2, config("DahliaTalent2", {{"hp", 30000}}),
     {{A::SpeedNormalAttack, 0.15}}},
    {"DahliaTalent2 capped at 20%", B::DahliaTalent2, config("DahliaTalent2", {{"hp", 50000}}),
     {{A::SpeedNormalAttack, 0.2}}},
    {"DahliaC2", B::DahliaC2, {}, {{A::ShieldStrength, 0.25}}},
    {"DahliaC6", B::DahliaC6, {}, {{A::SpeedNormalAttack, 0.1}}},
    {"DurinTalent1 after Burning: 20% Pyro and Dendro RES", B::DurinTalent1, {},
     {{A::ResMinusPyro, 0.2}, {A::ResMinusDendro, 0.2}, {A::ResMinusElectro, 0.0}}},
    {"DurinTalent1 after Overloaded", B::DurinTalent1, config("DurinTalent1", {{"element", 0}}),
     {{A::ResMinusPyro, 0.2}, {A::ResMinusElectro, 0.2}, {A::ResMinusDendro, 0.0}}},
    {"DurinTalent1 on Pyro DMG alone counts Pyro once", B::DurinTalent1, config("DurinTalent1", {{"element", 1}}),
     {{A::ResMinusPyro, 0.2}}},
    {"DurinC1 at 2000 ATK: 60%", B::DurinC1, config("DurinC1", {{"atk", 2000}}), {{A::ExtraDmgBase, 1200}}},
    {"DurinC2 after Swirl: Pyro and Anemo 50%", B::DurinC2, config("DurinC2", {{"element", 5}}),
     {{A::BonusPyro, 0.5}, {A::BonusAnemo, 0.5}, {A::BonusDendro, 0.0}}},
    {"DurinC6", B::DurinC6, {}, {{A::DEFMinus, 0.3}}},
    // Grace of Kenosis at skill level 10: 15% of Nicole's ATK, at most 600.
    {"NicoleE at 3000 ATK", B::NicoleE, config("NicoleE", {{"atk", 3000}, {"skill2", 10}}), {{A::ATKFixed, 450}}},
    {"NicoleE capped at 600", B::NicoleE, config("NicoleE", {{"atk", 5000}, {"skill2", 10}}), {{A::ATKFixed, 600}}},
    // Level 13: 17.7%, at most 708.
    {"NicoleE at level 13", B::NicoleE, config("NicoleE", {{"atk", 3000}, {"skill2", 13}}), {{A::ATKFixed, 531}}},
    {"NicoleE level 13 cap", B::NicoleE, config("NicoleE", {{"atk", 5000}, {"skill2", 13}}), {{A::ATKFixed, 708}}},
    {"NicoleE with C2: 300 past the cap", B::NicoleE, config("NicoleE", {{"atk", 5000}, {"skill2", 10}, {"c2", 1}}),
     {{A::ATKFixed, 900}}},
    {"NicoleE upgraded to Theosis", B::NicoleE, config("NicoleE", {{"atk", 3000}, {"skill2", 10}, {"theosis", 1}}),
     {{A::ATKFixed, 750}}},
    {"NicoleC2 on an Electro member", B::NicoleC2, config("NicoleC2", {{"element", 0}}),
     {{A::ResMinusElectro, 0.25}, {A::ResMinusPyro, 0.0}}},
    {"NicoleC4 at 3000 ATK: 70%", B::NicoleC4, config("NicoleC4", {{"atk", 3000}}), {{A::ExtraDmgBase, 2100}}},
    {"NicoleC6", B::NicoleC6, {}, {{A::DEFPenetration, 0.4}}},
};

INSTANTIATE_TEST_SUITE_P(PyroHydro, PartyBuffs, ::testing::ValuesIn(kCases));

// Secret Rite raises White Flame's RES cut by 75% when Durin is Hexerei.
TEST(PyroHydroBuffs, DurinTalent1ReadsSecretRite) {
  struct Row {
    // The first flag goes into the party state, the second into the buff's `witch_homework`
    // option.
    bool secret_rite, durin_hexerei;
    double res_minus;
  };
  // Either condition alone leaves the plain 0.2; only both together give 0.2 x 1.75 = 0.35.
  for (const Row& r : {Row{true, true, 0.35}, Row{true, false, 0.2}, Row{false, true, 0.2}}) {
    SCOPED_TRACE(std::to_string(r.secret_rite) + std::to_string(r.durin_hexerei));
    SimpleGraph g;
    receiver(g);
    create_buff(B::DurinTalent1, config("DurinTalent1", {{"witch_homework", r.durin_hexerei ? 1.0 : 0.0}}),
                PartyState{.secret_rite = r.secret_rite})
        ->change_attribute(g);
    EXPECT_NEAR(g.get_value(A::ResMinusPyro), r.res_minus, 1e-12);
    // No element is chosen, so the buff uses its fallback, the Pyro and Dendro pair, and the raise
    // has to reach both.
    EXPECT_NEAR(g.get_value(A::ResMinusDendro), r.res_minus, 1e-12);
  }
}

// A Hexerei receiver (its Witch's Homework done) gets Guidance of Theosis at
// once from the first passive; another waits for the option.
TEST(PyroHydroBuffs, NicoleETheosisAtOnceForHexerei) {
  struct Row {
    // Here the option holds the passive, while Hexerei is a property of the receiver and comes
    // through the party state.
    bool talent1, hexerei;
    double atk;
  };
  // 15 % of 3000 ATK is 450. The upgraded 750 requires both the passive and a Hexerei receiver, as
  // the `theosis` option is left out in all three rows.
  for (const Row& r : {Row{true, true, 750}, Row{true, false, 450}, Row{false, true, 450}}) {
    SCOPED_TRACE(std::to_string(r.talent1) + std::to_string(r.hexerei));
    SimpleGraph g;
    receiver(g);
    create_buff(B::NicoleE, config("NicoleE", {{"atk", 3000}, {"skill2", 10}, {"talent1", r.talent1 ? 1.0 : 0.0}}),
                PartyState{.witch_homework = r.hexerei})
        ->change_attribute(g);
    EXPECT_NEAR(g.get_value(A::ATKFixed), r.atk, 1e-9);
  }
}

TEST(PyroHydroBuffs, LabelsNameTheGiverAndItsTalent) {
  // This graph type is needed because the test reads where each amount came from, not only the
  // total.
  ComplicatedGraph g;
  receiver(g);
  create_buff(BuffName::XianglingC6, {})->change_attribute(g);
  // The fourth constellation must be switched on, since its crit rate carries a label of its own,
  // different from the burst's.
  create_buff(BuffName::ZeloQ, config("ZeloQ", {{"skill3", 1}, {"c4", 1}}))->change_attribute(g);
  // Index 0 is the buff's entry because `receiver` writes only base ATK and base HP, leaving these
  // attributes empty beforehand.
  EXPECT_EQ(g.get_composition(A::BonusPyro).entries()[0].first, "BUFF: 香菱-「大龙卷旋火轮」");
  EXPECT_EQ(g.get_composition(A::BonusBase).entries()[0].first, "BUFF: 泽洛-「星命定轨」");
  EXPECT_EQ(g.get_composition(A::CriticalBase).entries()[0].first, "BUFF: 泽洛-「灭绝的预言」");
}

TEST(PyroHydroBuffs, LevelsOutsideTheTableFail) {
  // The error comes from creation itself, before any graph is involved, so a bad level cannot
  // leave a graph half changed. The two cases lie on opposite sides of the table: 16 above it and
  // 0 below it.
  EXPECT_THROW(create_buff(BuffName::ZeloQ, config("ZeloQ", {{"skill3", 16}})), EngineError);
  EXPECT_THROW(create_buff(BuffName::KamisatoAyatoQ, config("KamisatoAyatoQ", {{"skill_level", 0}})), EngineError);
}

TEST(PyroHydroBuffs, ListedTwiceAppliesTwice) {
  SimpleGraph g;
  receiver(g);
  // Two separate instances act on one graph and their amounts add up, 2 x 0.15 = 0.3. Nothing
  // merges equal buffs, so whoever builds the list decides how often one counts.
  for (int i = 0; i < 2; ++i) create_buff(BuffName::XingqiuC2, {})->change_attribute(g);
  EXPECT_NEAR(g.get_value(A::ResMinusHydro), 0.3, 1e-12);
}

}  // namespace
}  // namespace zelo::pyro_hydro_test
