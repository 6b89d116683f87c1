// The character effects of the Anemo, Geo and Dendro characters on their own
// attributes. Expected values are worked out from the game's numbers in each
// row's comment; the graph holds ATK 1000, HP 20000, DEF 1000 and mastery 300
// unless a row says otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"

namespace zelo {
namespace {

using A = AttributeName;
using C = CharacterName;

// Builds a character, applies that character's own effect to a stat graph and checks one attribute
// per row. A row gives the build (constellation, level, ascension), the options and the starting
// stats; the table test turns these into a character, a config and a graph, in that order. Effect
// creation may return null when there is nothing to apply, and the graph then keeps its starting
// values. Two separate tests cover the Moonsign level, which comes in with the character, and
// options that belong to another character.
struct Case {
  // Used only as the trace label in a failure message, so it can be reworded freely.
  const char* what;
  C name;
  // Gates the constellation bonuses. Several rows repeat a build one step too low, such as Zibai
  // at 1 for the second constellation's bonus, and expect the stat unchanged.
  int constellation;
  // Options left out read as zero or as the effect's default. Xianyun C2 without butianti_count,
  // for example, expects ATK to stay at 1000.
  std::vector<std::pair<const char*, double>> options;
  // Besides ordinary stats this may be UserValue1 or UserValue2, where an effect keeps a number
  // for later use. The rows read those back in the same way, such as the Skyladder count of 2.
  A attribute;
  // The final value, starting stat included: Wanderer's Cryo row expects 0.05 + 0.2 because the
  // graph already holds 5% crit rate.
  double expected;
  // Overrides for the starting stats, used mostly to reach a cap. With .atk = 6000, Xianyun talent
  // 2 would give 200% = 12000 and stops at 9000. Stats not named in a row keep their defaults.
  testing::Stats stats = {};
  // This and the next field come after stats, and rows fill fields by position, so a row that sets
  // a level must write {} for the stats first.
  int level = 90;
  // Decides which side of an ascension a character is on at a boundary level. Level 20 with false
  // is before the first ascension, and level 60 with false is before the fourth, so the passives
  // tested there must add nothing.
  bool ascend = true;
};

// Element options as a request holds them.
constexpr double kHydro = static_cast<double>(Element::Hydro);
// Stands for a party with no element that Varka can convert. Those rows expect no Anemo bonus and
// Anemo as the stored element, against 10% and Hydro with kHydro.
constexpr double kGeo = static_cast<double>(Element::Geo);

// Effects apply as a whole, so a row's number may include more than its label says. Prune C6
// expects 1450: 350 from the sixth constellation plus the 10% of 1000 that the second gives
// without any hits. Varka C4 adds its 0.2 to the 0.1 of his first talent. Order inside an effect
// counts as well: Tighnari's first talent lifts mastery from 300 to 350, and the second must read
// the raised value, 350 x 0.06% = 21%, where 300 would give 18%.
const Case kCases[] = {
    {"Aether C2: +16% recharge", C::AetherAnemo, 2, {}, A::Recharge, 1.16},
    {"Aether C1: no recharge yet", C::AetherAnemo, 1, {}, A::Recharge, 1.0},
    // Burst P2 at talent 10 is 32.4%, half the time.
    {"Faruzan Q on herself: Anemo bonus", C::Faruzan, 0, {{"q_ratio", 0.5}}, A::BonusAnemo, 0.324 * 0.5},
    {"Faruzan Q on herself: Anemo shred", C::Faruzan, 0, {{"q_ratio", 0.5}}, A::ResMinusAnemo, 0.3 * 0.5},
    {"Faruzan C6: Anemo crit damage", C::Faruzan, 6, {{"q_ratio", 1.0}}, A::CriticalDamageAnemo, 0.4},
    // Three elemental types: 16% ATK of base 1000, half the time.
    {"Lynette talent 1",
     C::Lynette,
     0,
     {{"talent1_rate", 0.5}, {"talent1_count", 3}},
     A::ATK,
     1000 + 0.16 * 0.5 * 1000},
    {"Lynette talent 1 needs ascension",
     C::Lynette,
     0,
     {{"talent1_rate", 1}, {"talent1_count", 4}},
     A::ATK,
     1000,
     {},
     20,
     false},
    {"Lynette talent 2", C::Lynette, 0, {{"talent2_rate", 1}}, A::BonusElementalBurst, 0.15},
    {"Wanderer Pyro absorption", C::Wanderer, 0, {{"e_pyro", 1}}, A::ATK, 1300},
    {"Wanderer Cryo absorption", C::Wanderer, 0, {{"e_cryo", 1}}, A::CriticalBase, 0.05 + 0.2},
    {"Xianyun keeps the Skyladder count", C::Xianyun, 0, {{"butianti_count", 2}}, A::UserValue1, 2},
    {"Xianyun C2 after a Skyladder", C::Xianyun, 2, {{"butianti_count", 1}}, A::ATK, 1200},
    {"Xianyun C2 without a Skyladder", C::Xianyun, 2, {}, A::ATK, 1000},
    // 2.5 Storm Pinion stacks: halfway between 6% and 8%.
    {"Xianyun talent 1", C::Xianyun, 0, {{"talent1_stack", 2.5}}, A::CriticalPlungingAttack, 0.07},
    // 200% of ATK 1000; capped at 9,000 with ATK 6000.
    {"Xianyun talent 2", C::Xianyun, 0, {{"talent2_rate", 1}}, A::ExtraDmgPlungingAttackOnGround, 2000},
    {"Xianyun talent 2 cap",
     C::Xianyun,
     0,
     {{"talent2_rate", 1}},
     A::ExtraDmgPlungingAttackOnGround,
     9000,
     {.atk = 6000}},
    {"Xianyun talent 2 at C2", C::Xianyun, 2, {{"talent2_rate", 0.5}}, A::ExtraDmgPlungingAttackOnGround, 0.5 * 4000},
    {"Mizuki talent 2", C::YumemizukiMizuki, 0, {{"talent2_rate", 0.5}}, A::ElementalMastery, 350},
    // Skill P2 at talent 10: 0.45% Swirl per point of her own mastery 300.
    {"Mizuki Dreamdrifter Swirl", C::YumemizukiMizuki, 0, {}, A::EnhanceSwirlBase, 0.0045 * 300},
    {"Alhaitham C2 stacks", C::Alhaitham, 2, {{"c2_stack", 4}}, A::ElementalMastery, 300 + 200},
    {"Alhaitham C4 stacks", C::Alhaitham, 4, {{"c4_stack", 3}}, A::BonusDendro, 0.3},
    {"Alhaitham C6 crit", C::Alhaitham, 6, {{"c6_rate", 1}}, A::CriticalBase, 0.05 + 0.1},
    {"Alhaitham C6 crit damage", C::Alhaitham, 6, {{"c6_rate", 0.5}}, A::CriticalDamageBase, 0.5 + 0.35},
    {"Alhaitham C1 has none of them", C::Alhaitham, 1, {{"c2_stack", 4}}, A::ElementalMastery, 300},
    {"Baizhu talent 1, low HP", C::Baizhu, 0, {{"hp_below_50", 1}}, A::HealingBonus, 0.2},
    {"Baizhu talent 1, high HP", C::Baizhu, 0, {}, A::BonusDendro, 0.25},
    {"Collei C1 off the field", C::Collei, 1, {{"background", 1}}, A::Recharge, 1.2},
    {"Collei C1 on the field", C::Collei, 1, {}, A::Recharge, 1.0},
    {"Kaveh talent 2", C::Kaveh, 0, {{"talent2_stack", 4}}, A::ElementalMastery, 400},
    {"Kaveh C2", C::Kaveh, 2, {{"c2_rate", 1}}, A::SpeedNormalAttack, 0.15},
    {"Nahida C4 with three marked", C::Nahida, 4, {{"c4_e_count", 3}}, A::ElementalMastery, 440},
    {"Tighnari talent 1", C::Tighnari, 0, {{"talent1_ratio", 1}}, A::ElementalMastery, 350},
    // 0.06% per point: mastery 350 gives 21%; mastery 1200 would give 72%, capped at 60%.
    {"Tighnari talent 2", C::Tighnari, 0, {{"talent1_ratio", 1}}, A::BonusChargedAttack, 0.21},
    {"Tighnari talent 2 on the burst", C::Tighnari, 0, {}, A::BonusElementalBurst, 0.18},
    {"Tighnari talent 2 cap", C::Tighnari, 0, {}, A::BonusChargedAttack, 0.6, {.em = 1200}},
    {"Tighnari C1", C::Tighnari, 1, {}, A::CriticalChargedAttack, 0.15},
    {"Tighnari C2", C::Tighnari, 2, {{"c2_ratio", 0.5}}, A::BonusDendro, 0.1},
    // 0.3% of HP 20000 = 60; of HP 50000 = 150, capped at 120. Mastery from HP is extra mastery.
    {"Yaoyao C4", C::Yaoyao, 4, {{"c4_rate", 1}}, A::ElementalMasteryExtra, 60},
    {"Yaoyao C4 cap", C::Yaoyao, 4, {{"c4_rate", 1}}, A::ElementalMasteryExtra, 120, {.hp = 50000}},
    {"Itto C6", C::AratakiItto, 6, {}, A::CriticalDamageChargedAttack, 0.7},
    {"Ningguang talent 2", C::Ningguang, 0, {{"talent2_rate", 0.5}}, A::BonusGeo, 0.06},
    {"Noelle C2", C::Noelle, 2, {}, A::BonusChargedAttack, 0.15},
    {"Navia talent 2, two members", C::Navia, 0, {{"talent2_character_count", 2}}, A::ATK, 1400},
    {"Navia talent 2 counts two at most", C::Navia, 0, {{"talent2_character_count", 3}}, A::ATK, 1400},
    {"Chiori talent 2", C::Chiori, 0, {{"talent2", 1}}, A::BonusGeo, 0.2},
    {"Kachina talent 1", C::Kachina, 0, {{"talent1_rate", 1}}, A::BonusGeo, 0.2},
    // Skill P2 at talent 10: 36% resistance down.
    {"Xilonen Geo sample", C::Xilonen, 0, {{"sampler_geo", 1}, {"sampler_pyro", 1}}, A::ResMinusGeo, 0.36},
    {"Xilonen Pyro sample", C::Xilonen, 0, {{"sampler_geo", 1}, {"sampler_pyro", 1}}, A::ResMinusPyro, 0.36},
    {"Xilonen inactive Cryo sample", C::Xilonen, 0, {{"sampler_pyro", 1}}, A::ResMinusCryo, 0},
    {"Xilonen C2 keeps the Geo sample", C::Xilonen, 2, {}, A::ResMinusGeo, 0.36},
    {"Xilonen C2 Geo damage", C::Xilonen, 2, {}, A::BonusBase, 0.5},
    {"Xilonen talent 1", C::Xilonen, 0, {{"talent1_rate", 1}}, A::BonusPlungingAttack, 0.3},
    {"Xilonen talent 2", C::Xilonen, 0, {{"talent2_rate", 0.5}}, A::DEF, 1100},
    {"Geo Traveler C1 inside the ring", C::AetherGeo, 1, {{"c1", 1}}, A::CriticalBase, 0.05 + 0.1},
    {"Geo Traveler C1 outside the ring", C::AetherGeo, 1, {}, A::CriticalBase, 0.05},
    {"Geo Traveler C0 in the ring", C::AetherGeo, 0, {{"c1", 1}}, A::CriticalBase, 0.05},
    // 6 mastery per Overflowing Lotuslight stack.
    {"Dendro Traveler Lotuslight", C::AetherDendro, 0, {{"talent1_stack", 10}}, A::ElementalMastery, 300 + 60},
    {"Dendro Traveler Lotuslight past 10", C::AetherDendro, 0, {{"talent1_stack", 15}}, A::ElementalMastery, 360},
    {"Dendro Traveler Lotuslight before ascension 1",
     C::AetherDendro,
     0,
     {{"talent1_stack", 10}},
     A::ElementalMastery,
     300,
     {},
     20,
     false},
    {"Dendro Traveler C6", C::AetherDendro, 6, {{"c6", 1}}, A::BonusDendro, 0.12},
    {"Dendro Traveler C5 has no C6 bonus", C::AetherDendro, 5, {{"c6", 1}}, A::BonusDendro, 0},
    // Moonsign Benediction: 0.7% per 100 DEF, at most 14%.
    {"Zibai talent 3", C::Zibai, 0, {}, A::LunarCrystallizeBase, 0.07},
    {"Zibai talent 3 cap", C::Zibai, 0, {}, A::LunarCrystallizeBase, 0.14, {.def = 3000}},
    {"Zibai talent 2 Geo members", C::Zibai, 0, {{"geo_count", 2}}, A::DEF, 1300},
    {"Zibai talent 2 Hydro members", C::Zibai, 0, {{"hydro_count", 2}}, A::ElementalMastery, 420},
    {"Zibai talent 2 needs ascension", C::Zibai, 0, {{"hydro_count", 2}}, A::ElementalMastery, 300, {}, 60, false},
    {"Zibai C2 in Lunar Phase Shift", C::Zibai, 2, {{"phase_shift", 1}}, A::LunarCrystallizeBonus, 0.3},
    {"Zibai C1 has no C2 bonus", C::Zibai, 1, {{"phase_shift", 1}}, A::LunarCrystallizeBonus, 0},
    // 1.6% per point of Phase Shift Radiance spent above 70.
    {"Zibai C6", C::Zibai, 6, {{"c6_points", 30}}, A::LunarCrystallizeElevate, 0.48},
    {"Linnea talent 3", C::Linnea, 0, {}, A::LunarCrystallizeBase, 0.07},
    {"Linnea talent 1", C::Linnea, 0, {{"lumi", 1}}, A::ResMinusGeo, 0.15},
    // 5% of DEF 1000, as extra mastery.
    {"Linnea talent 2 on herself", C::Linnea, 0, {{"talent2_own", 1}}, A::ElementalMasteryExtra, 50},
    {"Linnea C1 Field Catalog", C::Linnea, 1, {{"field_catalog", 1}}, A::LunarCrystallizeExtra, 750},
    {"Linnea C1 Field Catalog at C6", C::Linnea, 6, {{"field_catalog", 1}}, A::LunarCrystallizeExtra, 1125},
    {"Linnea C2 after Moondrift Harmony", C::Linnea, 2, {{"harmony", 1}}, A::CriticalDamageBase, 0.9},
    {"Linnea C4 stacked on the field", C::Linnea, 4, {{"c4_stack", 2}}, A::DEF, 1500},
    {"Linnea C3 has no C4", C::Linnea, 3, {{"c4_stack", 2}}, A::DEF, 1000},
    // Burst P3 / P4 at level 10 and the second passive with three members, of mastery 300.
    {"Illuga's own song, Geo", C::Illuga, 0, {{"q_active", 1}, {"hydro_geo_count", 3}}, A::ExtraDmgGeo,
     (0.6048 + 0.24) * 300},
    {"Illuga's own song, Lunar-Crystallize", C::Illuga, 0, {{"q_active", 1}, {"hydro_geo_count", 3}},
     A::LunarCrystallizeExtra, (4.06656 + 1.6) * 300},
    {"Illuga without his song", C::Illuga, 0, {{"hydro_geo_count", 3}}, A::ExtraDmgGeo, 0},
    {"Illuga C4", C::Illuga, 4, {{"q_active", 1}}, A::DEF, 1200},
    {"Ifa talent 2", C::Ifa, 0, {{"talent2_rate", 1}}, A::ElementalMastery, 380},
    {"Ifa C4 half the time", C::Ifa, 4, {{"c4_rate", 0.5}}, A::ElementalMastery, 350},
    {"Ifa C4 needs the constellation", C::Ifa, 3, {{"c4_rate", 1}}, A::ElementalMastery, 300},
    // 80 Rescue Essentials at 0.1% each; C2 adds 4 per point above 60.
    {"Ifa talent 1 on himself",
     C::Ifa,
     0,
     {{"nightsoul_points", 80}, {"rescue_bonus_per_point", 0.001}},
     A::EnhanceSwirlBase,
     0.08},
    {"Ifa talent 1 with C2",
     C::Ifa,
     2,
     {{"nightsoul_points", 80}, {"rescue_bonus_per_point", 0.001}},
     A::EnhanceElectroCharged,
     0.16},
    {"Ifa talent 1 on his Lunar-Charged",
     C::Ifa,
     0,
     {{"nightsoul_points", 80}, {"rescue_bonus_per_point", 0.001}},
     A::LunarChargedBonus,
     0.08},
    {"Ifa talent 1 needs ascension",
     C::Ifa,
     0,
     {{"nightsoul_points", 80}, {"rescue_bonus_per_point", 0.001}},
     A::EnhanceSwirlBase,
     0,
     {},
     20,
     false},
    // Dawn Wind's March: 10% per 1000 ATK, at most 25%, for Anemo and the converting element.
    {"Varka talent 1 Anemo", C::Varka, 0, {{"party_element", kHydro}}, A::BonusAnemo, 0.1},
    {"Varka talent 1 converting element", C::Varka, 0, {{"party_element", kHydro}}, A::BonusHydro, 0.1},
    {"Varka talent 1 cap", C::Varka, 0, {{"party_element", kHydro}}, A::BonusHydro, 0.25, {.atk = 4000}},
    {"Varka talent 1 without a converting element", C::Varka, 0, {{"party_element", kGeo}}, A::BonusAnemo, 0},
    {"Varka keeps the converting element", C::Varka, 0, {{"party_element", kHydro}}, A::UserValue1, kHydro},
    {"Varka keeps Anemo for a Geo party",
     C::Varka,
     0,
     {{"party_element", kGeo}},
     A::UserValue1,
     static_cast<double>(Element::Anemo)},
    {"Varka talent 2 bonus kept for the hits", C::Varka, 0, {{"talent2_stack", 4}}, A::UserValue2, 0.3},
    {"Varka C6: 20% crit damage per stack", C::Varka, 6, {{"talent2_stack", 3}}, A::CriticalDamageBase, 0.5 + 0.6},
    {"Varka C4", C::Varka, 4, {{"party_element", kHydro}, {"c4_rate", 1}}, A::BonusHydro, 0.1 + 0.2},
    // Hunt the Witch: 10% and 5% per hit, at most 40%.
    {"Prune C2 full", C::Prune, 2, {{"c2_stack", 6}}, A::ATK, 1400},
    {"Prune C2 two hits", C::Prune, 2, {{"c2_stack", 2}}, A::ATK, 1200},
    {"Prune C2 needs the constellation", C::Prune, 1, {{"c2_stack", 6}}, A::ATK, 1000},
    {"Prune C6", C::Prune, 6, {{"c6_rate", 1}}, A::ATK, 1000 * 1.1 + 350},
    {"Jahoda talent 2 when healed", C::Jahoda, 0, {{"talent2", 1}}, A::ElementalMastery, 300 + 100},
    {"Jahoda talent 2 needs ascension 4", C::Jahoda, 0, {{"talent2", 1}}, A::ElementalMastery, 300, {}, 60, false},
    // Without a Moonsign party the sixth constellation gives nothing.
    {"Jahoda C6 outside Ascendant Gleam", C::Jahoda, 6, {{"c6", 1}}, A::CriticalDamageBase, 0.5},
};

// Each row starts from a new character, config and graph, so rows can be added, removed or moved
// without changing the others.
TEST(AnemoGeoDendroEffects, EachEffectAddsItsNumbers) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.what);
    // Constellation, level and ascension are fixed when the character is built; the effect reads
    // them from there and not from the config.
    const CharacterCommon c = testing::character(k.name, k.constellation, k.level, k.ascend);
    // The config has to be labelled with the same character, because options under another
    // character's label read as zero. The last test in this file pins that rule.
    ConfigValue config = testing::options_of(k.name, {});
    // Each number is stored as a list of one, the form in which the config keeps its values.
    for (const auto& [key, v] : k.options) config.values.set(key, {v});
    // The graph is built from the row's own stats, so a raised ATK or HP in a cap row cannot leak
    // into the next one.
    SimpleGraph g = testing::stat_graph(k.stats);
    // A null effect is a valid result, meaning that this build has nothing to add. Skipping it
    // leaves the starting value in place, which is what rows such as a missing constellation
    // expect; a bonus that was lost by mistake still fails, because the value does not move.
    if (auto effect = create_character_effect(c, config)) effect->change_attribute(g);
    // Products such as 0.0045 * 300 are rounded in binary, so the comparison allows a tiny
    // difference.
    EXPECT_NEAR(g.get_value(k.attribute), k.expected, 1e-9);
  }
}

// Jahoda's sixth constellation: 5% CRIT Rate and 40% CRIT DMG at Ascendant Gleam only.
TEST(AnemoGeoDendroEffects, JahodaC6ReadsTheMoonsignLevel) {
  // The shared table has no field for the party's Moonsign level, so this test has a row type of
  // its own and reads two attributes per row.
  struct Row {
    Moonsign moonsign;
    int constellation;
    // Both are final values on top of the graph's 0.05 and 0.5, so the full bonus reads as 0.1 and
    // 0.9.
    double crit, crit_damage;
  };
  // The first three rows hold the constellation at 6 and change the Moonsign level; the last keeps
  // Ascendant Gleam and drops to constellation 5. Only the row that meets both conditions expects
  // a bonus, so losing either check makes a row fail.
  for (const Row& r : {Row{Moonsign::None, 6, 0.05, 0.5}, Row{Moonsign::NascentGleam, 6, 0.05, 0.5},
                       Row{Moonsign::AscendantGleam, 6, 0.1, 0.9}, Row{Moonsign::AscendantGleam, 5, 0.05, 0.5}}) {
    // Two rows share Ascendant Gleam, so the label needs the constellation as well to tell them
    // apart.
    SCOPED_TRACE(std::string(kMoonsignNames[static_cast<int>(r.moonsign)]) + " C" + std::to_string(r.constellation));
    // The Moonsign level enters here, as part of the party state given to the character. For the
    // party buff of the same constellation it goes to create_buff instead, so the two paths need
    // separate tests.
    const CharacterCommon c =
        create_character(CharacterName::Jahoda, 90, true, r.constellation, 9, 9, 9, PartyState{.moonsign = r.moonsign});
    SimpleGraph g = testing::stat_graph();
    // The c6 option is 1 in all four rows, which leaves the Moonsign level and the constellation
    // as the only things that can hold the bonus back. A null effect is accepted because the
    // unchanged graph already has the values expected without a bonus.
    if (auto effect = create_character_effect(c, testing::options_of(CharacterName::Jahoda, {{"c6", 1}})))
      effect->change_attribute(g);
    EXPECT_NEAR(g.get_value(A::CriticalBase), r.crit, 1e-12);
    // Crit damage is checked next to crit rate because the bonus has two parts, and one could be
    // applied without the other.
    EXPECT_NEAR(g.get_value(A::CriticalDamageBase), r.crit_damage, 1e-12);
  }
}

// Option names repeat between characters, so the label on the config decides whose they are.
TEST(AnemoGeoDendroEffects, AnotherMembersOptionsReadAsZero) {
  // Ningguang's own talent2_rate under Baizhu's variant reads as 0: no effect at all.
  const CharacterCommon c = testing::character(CharacterName::Ningguang);
  // Under Ningguang's own label a rate of 1 would give 12% Geo bonus. The expected result is a
  // null pointer, not an effect that adds 0, so callers have to test the pointer before using it,
  // as the tests above do.
  EXPECT_EQ(create_character_effect(c, testing::options("Baizhu", {{"talent2_rate", 1}})), nullptr);
}

}  // namespace
}  // namespace zelo
