// The Electro and Cryo members' party buffs, each the change it makes to one
// attribute of a receiver's panel, worked out from the game's numbers.
#include <gtest/gtest.h>

#include "engine/characters/electro_cryo/fixture.h"

namespace zelo {
namespace {

using A = AttributeName;
using B = BuffName;
using testing::Member;
using testing::options;

// One row of the buff table. The change is measured on a single attribute, so a buff that touches
// several needs a row for each: EulaE has one for Physical and one for Cryo RES.
struct Case {
  const char* what;
  B buff;
  // An empty value creates the buff without options, which still has a defined result: EulaE then
  // gives its level 1 figure of 0.16 and ShenheE gives 0.
  ConfigValue config;
  A attribute;
  double expected;  // the change, or a multiple of ATKBase when atk_share is set
  // Set for the rows on ATKPercentage, whose value in the panel is an amount of ATK and not a
  // fraction: 0.08 is expected to show up as 0.08 times ATKBase. Sara's buff adds a flat 700 *
  // 0.7733 = 541.31 and so leaves it false.
  bool atk_share = false;
};

const Case kCases[] = {
    {"Aloy", B::AloyTalent1, {}, A::ATKPercentage, 0.08, true},
    {"Beidou C6", B::BeidouC6, {}, A::ResMinusElectro, 0.15},
    {"Chongyun", B::ChongyunTalent2, {}, A::ResMinusCryo, 0.1},
    {"Diona C6", B::DionaC6G50, {}, A::ElementalMastery, 200},
    // Eula's skill at level 9: 24 % Physical and Cryo RES; at level 1 (no options) 16 %.
    {"Eula", B::EulaE, options("EulaE", {{"skill2", 9}}), A::ResMinusPhysical, 0.24},
    {"Eula Cryo", B::EulaE, options("EulaE", {{"skill2", 9}}), A::ResMinusCryo, 0.24},
    {"Eula without options", B::EulaE, {}, A::ResMinusPhysical, 0.16},
    {"Ganyu talent 2", B::GanyuTalent2, {}, A::BonusCryo, 0.2},
    {"Ganyu C1", B::GanyuC1, {}, A::ResMinusCryo, 0.15},
    {"Ayaka C4", B::KamisatoAyakaC4, {}, A::DEFMinus, 0.3},
    // Sara: 700 base ATK times 77.33 % (level 10), and 60 % Electro crit damage at C6.
    {"Sara", B::KujouSaraEOrQ, options("KujouSaraEOrQ", {{"base_atk", 700}, {"skill2", 10}}), A::ATKFixed, 700 * 0.7733},
    {"Sara C6", B::KujouSaraEOrQ, options("KujouSaraEOrQ", {{"base_atk", 700}, {"c6", 1}, {"skill2", 10}}),
     A::CriticalDamageElectro, 0.6},
    {"Lisa", B::LisaTalent2, {}, A::DEFMinus, 0.15},
    // Raiden's Eye at level 8: 0.29 % per energy, 80 energy.
    {"Raiden E", B::RaidenShogunE, options("RaidenShogunE", {{"skill2", 8}, {"energy", 80}}), A::BonusElementalBurst,
     80 * 0.0029},
    {"Raiden C4", B::RaidenShogunC4, {}, A::ATKPercentage, 0.3, true},
    {"Razor C4", B::RazorC4, {}, A::DEFMinus, 0.15},
    // Rosaria: 15 % of her 70 % crit rate; never above 15 %.
    {"Rosaria", B::RosariaTalent2, options("RosariaTalent2", {{"crit", 70}}), A::CriticalBase, 0.105},
    {"Rosaria cap", B::RosariaTalent2, options("RosariaTalent2", {{"crit", 150}}), A::CriticalBase, 0.15},
    {"Rosaria C6", B::RosariaC6, {}, A::ResMinusPhysical, 0.2},
    // Shenhe: quills add 73.05 % (level 8) of her 3000 ATK; her field shreds 13 % (level 8).
    {"Shenhe E", B::ShenheE, options("ShenheE", {{"atk", 3000}, {"skill2", 8}}), A::ExtraDmgCryo, 3000 * 0.7305},
    {"Shenhe E without options", B::ShenheE, {}, A::ExtraDmgCryo, 0.0},
    {"Shenhe Q", B::ShenheQ, options("ShenheQ", {{"skill3", 8}}), A::ResMinusPhysical, 0.13},
    {"Shenhe talent 1", B::ShenheTalent1, {}, A::BonusCryo, 0.15},
    {"Shenhe talent 1 C2", B::ShenheTalent1, options("ShenheTalent1", {{"c2", 1}}), A::CriticalDamageCryo, 0.15},
    {"Shenhe press", B::ShenheTalent2, options("ShenheTalent2", {{"t", 0}}), A::BonusElementalBurst, 0.15},
    {"Shenhe press skips attacks", B::ShenheTalent2, options("ShenheTalent2", {{"t", 0}}), A::BonusNormalAttack, 0.0},
    {"Shenhe hold", B::ShenheTalent2, options("ShenheTalent2", {{"t", 1}}), A::BonusPlungingAttack, 0.15},
    {"Yae C4", B::YaeMikoC4, {}, A::BonusElectro, 0.2},
    {"Dori C4 energy", B::DoriC4, options("DoriC4", {{"energy_below50", 1}}), A::Recharge, 0.3},
    {"Dori C4 HP", B::DoriC4, options("DoriC4", {{"hp_below50", 1}}), A::IncomingHealingBonus, 0.5},
    {"Mika", B::Mika, options("Mika", {{"stack_talent2", 3}, {"rate_c6", 1}}), A::BonusPhysical, 0.3},
    {"Mika C6", B::Mika, options("Mika", {{"stack_talent2", 3}, {"rate_c6", 0.5}}), A::CriticalDamagePhysical, 0.3},
    {"Citlali talent 1", B::CitlaliTalent1, options("CitlaliTalent1", {{"has_c2", 1}, {"rate", 0.5}}), A::ResMinusPyro,
     0.2},
    {"Citlali C1", B::CitlaliC1, options("CitlaliC1", {{"em", 1000}}), A::ExtraDmgBase, 2000},
    {"Citlali C6", B::CitlaliC6, options("CitlaliC6", {{"stack", 30}}), A::BonusHydro, 0.45},
    // An Abundance Amulet: 20 %, and 10 % of the Traveler's 200 % with its second passive.
    {"Electro Traveler amulet", B::AetherElectroE, options("AetherElectroE", {{"recharge", 2.0}, {"talent2", 1}}),
     A::Recharge, 0.4},
    {"Electro Traveler amulet before passive 2", B::AetherElectroE, options("AetherElectroE", {{"recharge", 2.0}}),
     A::Recharge, 0.2},
    {"Electro Traveler C2", B::AetherElectroC2, {}, A::ResMinusElectro, 0.15},
    {"Lohen talent 2", B::LohenTalent2, {}, A::ATKPercentage, 0.15, true},
    {"Lohen C2", B::LohenC2, {}, A::ElementalMastery, 200},
    // Sandrone: 0.7% Base Stellar-Conduct DMG per 100 ATK, at most 14%; C1 30% Stellar-Conduct DMG.
    {"Sandrone Light of Rationalisme", B::SandroneTalent3, options("SandroneTalent3", {{"atk", 1000}}),
     A::StellarConductBase, 0.07},
    {"Sandrone Light of Rationalisme cap", B::SandroneTalent3, options("SandroneTalent3", {{"atk", 3000}}),
     A::StellarConductBase, 0.14},
    {"Sandrone C1", B::SandroneC1, {}, A::StellarConductBonus, 0.3},
    // Ineffa, from her ATK: 0.7 % Base DMG per 100 (at most 14 %), 6 % as mastery, C1 2.5 % per 100 (at most 50 %).
    {"Ineffa benediction", B::IneffaBenediction, options("IneffaBenediction", {{"atk", 1500}}), A::LunarChargedBase, 0.105},
    {"Ineffa benediction cap", B::IneffaBenediction, options("IneffaBenediction", {{"atk", 3000}}), A::LunarChargedBase,
     0.14},
    {"Ineffa talent 2", B::IneffaTalent2, options("IneffaTalent2", {{"atk", 2500}}), A::ElementalMasteryExtra, 150},
    {"Ineffa C1", B::IneffaC1, options("IneffaC1", {{"atk", 1200}}), A::LunarChargedBonus, 0.3},
    {"Ineffa C1 cap", B::IneffaC1, options("IneffaC1", {{"atk", 2500}}), A::LunarChargedBonus, 0.5},
};

TEST(ElectroCryoBuffs, EachBuffAppliesItsGameNumbers) {
  const Member receiver{CharacterName::Keqing};
  // The unbuffed panel is the same for every row, so it is built once. Subtracting it removes what
  // the receiver has by herself, such as her own crit rate.
  SimpleGraph base = testing::panel(receiver);
  for (const Case& c : kCases) {
    // A fresh copy for each row keeps the buffs of earlier rows from adding up.
    Member buffed = receiver;
    buffed.buffs = {{c.buff, c.config}};
    SimpleGraph g = testing::panel(buffed);
    const double scale = c.atk_share ? g.get_value(A::ATKBase) : 1.0;
    EXPECT_NEAR(g.get_value(c.attribute) - base.get_value(c.attribute), c.expected * scale, 1e-9) << c.what;
  }
}

// Level 16 must end in an error and not in a value read past the table. The options are built
// outside the expectation, so the throw has to come from building the panel.
TEST(ElectroCryoBuffs, ALevelOutsideTheTableFails) {
  Member receiver{CharacterName::Keqing};
  receiver.buffs = {{B::ShenheQ, options("ShenheQ", {{"skill3", 16}})}};
  EXPECT_THROW(testing::panel(receiver), EngineError);
}

// Buffs are summed per entry in the list and not merged by name: 0.15 + 0.15 = 0.3. The total is
// compared directly, without a base panel, so it also relies on the receiver having no DEF
// reduction of her own.
TEST(ElectroCryoBuffs, TheSameBuffTwiceAppliesTwice) {
  Member receiver{CharacterName::Keqing};
  receiver.buffs = {{B::LisaTalent2, {}}, {B::LisaTalent2, {}}};
  EXPECT_NEAR(testing::panel(receiver).get_value(A::DEFMinus), 0.3, 1e-12);
}

}  // namespace
}  // namespace zelo
