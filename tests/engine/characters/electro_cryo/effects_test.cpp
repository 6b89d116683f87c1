// Character effects of the Electro and Cryo members: each case is the change
// an option (or a constellation) makes to one attribute of the panel, worked
// out by hand from the game's passive and constellation texts.
#include <gtest/gtest.h>

#include "engine/characters/electro_cryo/fixture.h"

namespace zelo {
namespace {

using A = AttributeName;
using testing::Member;
using testing::options;
using testing::panel;

struct Case {
  const char* what;
  Member with;           // the member with the option or constellation
  Member without;        // the same member without it
  A attribute;
  double expected;       // the change, or a multiple of ATKBase when atk_share is set
  bool atk_share = false;
};

Member m(CharacterName n, int constellation, ConfigValue config = {}, int level = 90, bool ascend = false) {
  return Member{n, constellation, 9, std::move(config), {}, level, ascend};
}

using C = CharacterName;

const Case kCases[] = {
    // Ganyu: Celestial Shower's field grants 20% Cryo bonus, here half the time; not before level 60+.
    {"Ganyu talent 2", m(C::Ganyu, 0, options("Ganyu", {{"talent2_rate", 0.5}})), m(C::Ganyu, 0), A::BonusCryo, 0.1},
    {"Ganyu talent 2 locked", m(C::Ganyu, 0, options("Ganyu", {{"talent2_rate", 1}}), 60), m(C::Ganyu, 0, {}, 60),
     A::BonusCryo, 0.0},
    {"Ganyu talent 2 at 60 ascended", m(C::Ganyu, 0, options("Ganyu", {{"talent2_rate", 1}}), 60, true),
     m(C::Ganyu, 0, {}, 60, true), A::BonusCryo, 0.2},
    {"another member's options", m(C::Ganyu, 0, options("Ayaka", {{"talent2_rate", 1}})), m(C::Ganyu, 0), A::BonusCryo,
     0.0},
    // Charlotte: 2 Fontainians 10% healing, 1 other 5% Cryo; C2 with 2 targets: 20% ATK.
    {"Charlotte healing", m(C::Charlotte, 0, options("Charlotte", {{"talent2_fontaine_count", 2}})), m(C::Charlotte, 0),
     A::HealingBonus, 0.1},
    {"Charlotte Cryo", m(C::Charlotte, 0, options("Charlotte", {{"talent2_non_fontaine_count", 1}})),
     m(C::Charlotte, 0), A::BonusCryo, 0.05},
    {"Charlotte C2", m(C::Charlotte, 2, options("Charlotte", {{"c2_count", 2}, {"c2_rate", 1}})), m(C::Charlotte, 2),
     A::ATKPercentage, 0.2, true},
    {"Charlotte C2 locked", m(C::Charlotte, 1, options("Charlotte", {{"c2_count", 2}, {"c2_rate", 1}})),
     m(C::Charlotte, 1), A::ATKPercentage, 0.0, true},
    // Citlali: C2 125 EM; talent 1 at C2 and half uptime: (20% + 20%) / 2; C6 at 20 Cifra points.
    {"Citlali C2 mastery", m(C::Citlali, 2), m(C::Citlali, 1), A::ElementalMastery, 125},
    {"Citlali talent 1", m(C::Citlali, 2, options("Citlali", {{"talent1_rate", 0.5}})), m(C::Citlali, 2),
     A::ResMinusHydro, 0.2},
    {"Citlali C6 Pyro", m(C::Citlali, 6, options("Citlali", {{"c6_stack", 20}})), m(C::Citlali, 6), A::BonusPyro, 0.3},
    {"Citlali C6 own damage", m(C::Citlali, 6, options("Citlali", {{"c6_stack", 20}})), m(C::Citlali, 6), A::BonusBase,
     0.5},
    // Escoffier: 3 Hydro/Cryo members 15%, 4 members 55%; C1 60% Cryo crit damage after her burst.
    {"Escoffier three", m(C::Escoffier, 0, options("Escoffier", {{"hydro_cryo_count", 3}})), m(C::Escoffier, 0),
     A::ResMinusCryo, 0.15},
    {"Escoffier four", m(C::Escoffier, 0, options("Escoffier", {{"hydro_cryo_count", 4}})), m(C::Escoffier, 0),
     A::ResMinusHydro, 0.55},
    {"Escoffier C1", m(C::Escoffier, 1, options("Escoffier", {{"hydro_cryo_count", 4}, {"after_burst", 1}})),
     m(C::Escoffier, 1, options("Escoffier", {{"hydro_cryo_count", 4}})), A::CriticalDamageCryo, 0.6},
    {"Escoffier C1 needs four", m(C::Escoffier, 1, options("Escoffier", {{"hydro_cryo_count", 3}, {"after_burst", 1}})),
     m(C::Escoffier, 1, options("Escoffier", {{"hydro_cryo_count", 3}})), A::CriticalDamageCryo, 0.0},
    // Freminet: C4 9% ATK per stack (2), C6 12% crit damage per stack (3).
    {"Freminet C4", m(C::Freminet, 4, options("Freminet", {{"c4_stack", 2}})), m(C::Freminet, 4), A::ATKPercentage,
     0.18, true},
    {"Freminet C6", m(C::Freminet, 6, options("Freminet", {{"c6_stack", 3}})), m(C::Freminet, 6),
     A::CriticalDamageBase, 0.36},
    // Kamisato Ayaka: 30% normal and charged attack damage; 18% Cryo at half uptime.
    {"Ayaka talent 1", m(C::KamisatoAyaka, 0, options("KamisatoAyaka", {{"talent1_rate", 1}})),
     m(C::KamisatoAyaka, 0), A::BonusChargedAttack, 0.3},
    {"Ayaka talent 2", m(C::KamisatoAyaka, 0, options("KamisatoAyaka", {{"talent2_rate", 0.5}})),
     m(C::KamisatoAyaka, 0), A::BonusCryo, 0.09},
    {"Rosaria from behind", m(C::Rosaria, 0, options("Rosaria", {{"e_from_behind", 1}})), m(C::Rosaria, 0),
     A::CriticalBase, 0.12},
    // Skirk: C4 with three Death's Crossing stacks 40% ATK; a Hydro/Cryo party raises her skill level.
    {"Skirk C4", m(C::Skirk, 4, options("Skirk", {{"death_crossing_stacks", 3}})), m(C::Skirk, 4), A::ATKPercentage,
     0.4, true},
    {"Skirk party", m(C::Skirk, 0, options("Skirk", {{"team_has_hydro_cryo", 1}})), m(C::Skirk, 0), A::UserValue1, 1},
    // Wriothesley: 6% ATK per Prosecution Edict (4 stacks), recorded for the burst.
    {"Wriothesley talent 2", m(C::Wriothesley, 0, options("Wriothesley", {{"talent2_stack", 4}})),
     m(C::Wriothesley, 0), A::ATKPercentage, 0.24, true},
    {"Wriothesley stacks", m(C::Wriothesley, 0, options("Wriothesley", {{"talent2_stack", 4}})), m(C::Wriothesley, 0),
     A::UserValue1, 4},
    // Cyno: 100 EM in his burst; C2 10% Electro per stack (4).
    {"Cyno burst", m(C::Cyno, 0, options("Cyno", {{"after_q", 1}})), m(C::Cyno, 0), A::ElementalMastery, 100},
    {"Cyno C2", m(C::Cyno, 2, options("Cyno", {{"c2_stack", 4}})), m(C::Cyno, 2), A::BonusElectro, 0.4},
    // Keqing: 15% crit rate and 15% recharge after her burst.
    {"Keqing crit", m(C::Keqing, 0, options("Keqing", {{"talent2_rate", 1}})), m(C::Keqing, 0), A::CriticalBase, 0.15},
    {"Keqing recharge", m(C::Keqing, 0, options("Keqing", {{"talent2_rate", 1}})), m(C::Keqing, 0), A::Recharge, 0.15},
    // Kuki Shinobu: 15% healing at low HP; C6 150 EM.
    {"Kuki healing", m(C::KukiShinobu, 0, options("KukiShinobu", {{"hp_le_50", 1}})), m(C::KukiShinobu, 0),
     A::HealingBonus, 0.15},
    {"Kuki C6", m(C::KukiShinobu, 6, options("KukiShinobu", {{"use_c6", 1}})), m(C::KukiShinobu, 6),
     A::ElementalMastery, 150},
    // Raiden: 0.4% Electro per 1% recharge above 100%; her ascension gives 32% recharge at 90.
    {"Raiden talent 2", m(C::RaidenShogun, 0), m(C::RaidenShogun, 0, {}, 60), A::BonusElectro, 0.32 * 0.4},
    // Razor: 20% recharge per Electro Sigil (3); 30% with low energy.
    {"Razor sigils", m(C::Razor, 0, options("Razor", {{"e_stack", 3}})), m(C::Razor, 0), A::Recharge, 0.6},
    {"Razor hunger", m(C::Razor, 0, options("Razor", {{"talent2_ratio", 1}})), m(C::Razor, 0), A::Recharge, 0.3},
    // Clorinde: 10% crit rate per stack (2); C6 10% crit rate and 70% crit damage.
    {"Clorinde talent 2", m(C::Clorinde, 0, options("Clorinde", {{"talent2_stack", 2}})), m(C::Clorinde, 0),
     A::CriticalBase, 0.2},
    {"Clorinde C6", m(C::Clorinde, 6, options("Clorinde", {{"c6_rate", 1}})), m(C::Clorinde, 6), A::CriticalDamageBase,
     0.7},
    {"Clorinde flame stacks", m(C::Clorinde, 0, options("Clorinde", {{"talent1_stack", 3}})), m(C::Clorinde, 0),
     A::UserValue1, 3},
    {"Sethos C2", m(C::Sethos, 2, options("Sethos", {{"c2_stack", 2}})), m(C::Sethos, 2), A::BonusElectro, 0.3},
    {"Iansan talent 1", m(C::Iansan, 0, options("Iansan", {{"talent1_rate", 1}})), m(C::Iansan, 0), A::ATKPercentage,
     0.2, true},
    // Varesa: 35% ATK per stack (2); the passion flag and Rainbow Crash uptime are recorded.
    {"Varesa talent 2", m(C::Varesa, 0, options("Varesa", {{"talent2_stack", 2}})), m(C::Varesa, 0), A::ATKPercentage,
     0.7, true},
    {"Varesa passion", m(C::Varesa, 0, options("Varesa", {{"passion", 1}})), m(C::Varesa, 0), A::UserValue2, 1},
    {"Varesa crash", m(C::Varesa, 0, options("Varesa", {{"talent1_rate", 0.5}})), m(C::Varesa, 0), A::UserValue1, 0.5},
    {"Lohen talent 2", m(C::Lohen, 0, options("Lohen", {{"talent2", 1}})), m(C::Lohen, 0), A::ATKPercentage, 0.15,
     true},
    {"Lohen talent 2 locked", m(C::Lohen, 0, options("Lohen", {{"talent2", 1}}), 60), m(C::Lohen, 0, {}, 60),
     A::ATKPercentage, 0.0},
    // Sandrone: C1 30% Stellar-Conduct DMG; C6 elevates it by 20%.
    {"Sandrone C1", m(C::Sandrone, 1), m(C::Sandrone, 0), A::StellarConductBonus, 0.3},
    {"Sandrone C6", m(C::Sandrone, 6), m(C::Sandrone, 5), A::StellarConductElevate, 0.2},
};

TEST(ElectroCryoEffects, EachOptionChangesItsAttributeByTheGameNumbers) {
  for (const Case& c : kCases) {
    SimpleGraph with = panel(c.with), without = panel(c.without);
    const double scale = c.atk_share ? with.get_value(A::ATKBase) : 1.0;
    EXPECT_NEAR(with.get_value(c.attribute) - without.get_value(c.attribute), c.expected * scale, 1e-9) << c.what;
  }
}

TEST(ElectroCryoEffects, YaeMikoMasteryRaisesHerSkill) {
  // 0.15% Sesshou Sakura damage per point of mastery: 200 EM give 30%.
  Member yae{CharacterName::YaeMiko};
  yae.buffs = {{BuffName::ElementalMastery, options("ElementalMastery", {{"value", 200}})}};
  EXPECT_NEAR(panel(yae).get_value(A::BonusElementalSkill), 0.3, 1e-9);
  yae.level = 60;
  EXPECT_EQ(panel(yae).get_value(A::BonusElementalSkill), 0.0) << "before the second passive";
}

TEST(ElectroCryoEffects, RaidenBonusFollowsRechargeAboveOne) {
  Member raiden{CharacterName::RaidenShogun};
  raiden.buffs = {{BuffName::Recharge, options("Recharge", {{"p", 50}})}};
  // 100% + 32% ascension + 50% buff: 0.82 above 100%.
  EXPECT_NEAR(panel(raiden).get_value(A::BonusElectro), 0.82 * 0.4, 1e-9);
}

}  // namespace
}  // namespace zelo
