// The party buffs of the Anemo, Geo and Dendro characters. Expected values are
// worked out from the game's numbers in each row's comment; the graph holds
// ATK 1000, HP 20000, DEF 1000 and mastery 300.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/buff/buff.h"
#include "core/common/error.h"
#include "fixtures.h"

namespace zelo {
namespace {

using A = AttributeName;
using B = BuffName;

// Checks party buffs by applying them to a prepared stat graph and reading attributes back. A row
// names a buff, its options and one attribute; the table test turns the options into a config,
// applies the buff through apply() and compares the result. Cases the table cannot express have
// tests of their own: a list-valued option, the party's Moonsign level, a rejected choice, an
// empty config and a repeated buff. Graphs keep what was applied to them, so rows and tests each
// build their own.
struct Case {
  const char* what;
  B buff;
  // Option keys as the buff reads them, each with one number. A key left out falls back to the
  // buff's own default: GorouE1 with no options expects the level 1 figure, 206.16 DEF.
  std::vector<std::pair<const char*, double>> options;
  // A row reads one attribute, so a buff that changes several needs a row for each, as Itto C4 has
  // for DEF and ATK.
  A attribute;
  // The whole value after the buff, not the amount it adds. Linnea C2 expects 0.9 because the
  // graph starts at 0.5 crit damage and the buff adds 0.4. An attribute that starts at 0 shows
  // just the bonus.
  double expected;
};

// Options hold plain doubles, so an element travels as the number of its enumerator. The cast is
// spelled out once here to keep the rows short.
double element(Element e) { return static_cast<double>(e); }

// Row order does not matter. Capped buffs get a row on each side of the limit: Zibai talent 3
// turns 1500 DEF into 15 x 0.7% = 10.5%, while 2500 DEF would give 17.5% and stops at 14%. Rows
// that expect 0 or an unchanged stat check that a buff stays off neighbouring attributes: Sucrose
// talent 2 puts a fifth of 200, 40, into the extra mastery and leaves ElementalMastery at 300.
// When a cap or rate changes, both the row below the limit and the row above it need new numbers.
const Case kCases[] = {
    {"Albedo talent 2", B::AlbedoTalent2, {}, A::ElementalMastery, 300 + 125},
    {"Albedo C4", B::AlbedoC4, {}, A::BonusPlungingAttack, 0.3},
    {"Albedo C6", B::AlbedoC6, {}, A::BonusBase, 0.17},
    {"Itto C4 DEF", B::AratakiIttoC4, {}, A::DEF, 1200},
    {"Itto C4 ATK", B::AratakiIttoC4, {}, A::ATK, 1200},
    // Skill P2 at level 13: 438.09 DEF.
    {"Gorou banner DEF", B::GorouE1, {{"skill2", 13}}, A::DEF, 1000 + 438.09},
    {"Gorou banner DEF at level 1 without options", B::GorouE1, {}, A::DEF, 1000 + 206.16},
    {"Gorou banner Geo bonus", B::GorouE3, {}, A::BonusGeo, 0.15},
    {"Gorou talent 1", B::GorouTalent1, {}, A::DEF, 1250},
    {"Gorou C6 Crunch", B::GorouC6, {{"level", 3}}, A::CriticalDamageGeo, 0.4},
    {"Gorou C6 Standing Firm", B::GorouC6, {{"level", 1}}, A::CriticalDamageGeo, 0.1},
    {"Jean C4", B::JeanC4, {}, A::ResMinusAnemo, 0.4},
    // 0.04% per point of 800 mastery.
    {"Kazuha talent 2 on Pyro",
     B::KaedeharaKazuhaTalent2,
     {{"element", element(Element::Pyro)}, {"em", 800}},
     A::BonusPyro,
     0.32},
    {"Kazuha talent 2 leaves Hydro",
     B::KaedeharaKazuhaTalent2,
     {{"element", element(Element::Pyro)}, {"em", 800}},
     A::BonusHydro,
     0},
    {"Kazuha C2", B::KaedeharaKazuhaC2, {}, A::ElementalMastery, 500},
    {"Ningguang talent 2", B::NingguangTalent2, {}, A::BonusGeo, 0.12},
    {"Sucrose talent 1", B::SucroseTalent1, {}, A::ElementalMastery, 350},
    // A fifth of 200 mastery, shared: extra mastery.
    {"Sucrose talent 2", B::SucroseTalent2, {{"em", 200}}, A::ElementalMasteryExtra, 40},
    {"Sucrose talent 2 leaves own mastery", B::SucroseTalent2, {{"em", 200}}, A::ElementalMastery, 300},
    {"Sucrose C6", B::SucroseC6, {{"element", element(Element::Cryo)}}, A::BonusCryo, 0.2},
    {"Venti C2 grounded", B::VentiC2, {}, A::ResMinusPhysical, 0.12},
    {"Venti C2 levitating", B::VentiC2, {{"levitating", 1}}, A::ResMinusAnemo, 0.24},
    {"Venti C6 Anemo", B::VentiC6, {{"is_convert", 0}}, A::ResMinusAnemo, 0.2},
    {"Venti C6 converted",
     B::VentiC6,
     {{"is_convert", 1}, {"element", element(Element::Hydro)}},
     A::ResMinusHydro,
     0.2},
    {"Venti C6 not converted",
     B::VentiC6,
     {{"is_convert", 0}, {"element", element(Element::Hydro)}},
     A::ResMinusHydro,
     0},
    // Burst P2 at level 10: 57.888% of DEF 2000, plus 11.5% with four types.
    {"Yunjin banner",
     B::YunjinQ,
     {{"skill3", 10}, {"def", 2000}, {"talent2", 1}, {"ele_count", 4}},
     A::ExtraDmgNormalAttack,
     2000 * (0.5789 + 0.115)},
    {"Yunjin banner without talent 2",
     B::YunjinQ,
     {{"skill3", 10}, {"def", 2000}, {"ele_count", 4}},
     A::ExtraDmgNormalAttack,
     2000 * 0.5789},
    {"Yunjin C2", B::YunjinC2, {}, A::BonusNormalAttack, 0.15},
    {"Zhongli Jade Shield", B::ZhongliShield, {}, A::ResMinusBase, 0.2},
    {"Heizou talent 2", B::ShikanoinHeizouTalent2, {}, A::ElementalMastery, 380},
    {"Tighnari C4", B::TighnariC4, {}, A::ElementalMastery, 360},
    {"Tighnari C4 after a reaction", B::TighnariC4, {{"after_reaction", 1}}, A::ElementalMastery, 420},
    // A quarter of 800 is 200; of 1200 is 300, capped at 250.
    {"Nahida talent 1", B::NahidaTalent1, {{"max_em", 800}}, A::ElementalMasteryExtra, 200},
    {"Nahida talent 1 cap", B::NahidaTalent1, {{"max_em", 1200}}, A::ElementalMasteryExtra, 250},
    // Burst P2 at level 10: 32.4%; Hurricane Guard 32% of base ATK 650.
    {"Faruzan Q bonus", B::FaruzanQ, {{"q_level", 10}, {"rate_q1", 0.5}}, A::BonusAnemo, 0.162},
    {"Faruzan Q shred", B::FaruzanQ, {{"rate_q2", 1}}, A::ResMinusAnemo, 0.3},
    {"Faruzan Hurricane Guard", B::FaruzanQ, {{"base_atk", 650}, {"rate_talent2", 1}}, A::ExtraDmgAnemo, 208},
    {"Faruzan C6", B::FaruzanQ, {{"enable_c6", 1}}, A::CriticalDamageAnemo, 0.4},
    // Burst P3 at level 8: 43.98%.
    {"Kaveh Q", B::KavehQ, {{"q_level", 8}, {"rate", 1}}, A::EnhanceBloom, 0.4398},
    // 2% per 1,000 HP of 50,000 (40,000 counted of 60,000 is capped to 50,000).
    {"Baizhu talent 2 Bloom", B::BaizhuTalent2, {{"hp", 40000}, {"rate", 1}}, A::EnhanceBloom, 0.8},
    {"Baizhu talent 2 Spread", B::BaizhuTalent2, {{"hp", 40000}, {"rate", 0.5}}, A::EnhanceSpread, 0.16},
    {"Baizhu talent 2 cap", B::BaizhuTalent2, {{"hp", 60000}, {"rate", 1}}, A::EnhanceBurgeon, 1.0},
    {"Baizhu C4", B::BaizhuC4, {{"rate", 1}}, A::ElementalMastery, 380},
    {"Xianyun talent 1", B::XianyunTalent1, {{"stack", 4}}, A::CriticalPlungingAttack, 0.1},
    {"Xianyun talent 2", B::XianyunTalent2, {{"atk", 3000}, {"rate", 1}}, A::ExtraDmgPlungingAttackOnGround, 6000},
    {"Xianyun talent 2 cap", B::XianyunTalent2, {{"atk", 5000}, {"rate", 1}}, A::ExtraDmgPlungingAttackOnGround, 9000},
    {"Xianyun talent 2 with C2",
     B::XianyunTalent2,
     {{"atk", 3000}, {"rate", 1}, {"c2", 1}},
     A::ExtraDmgPlungingAttackOnGround,
     12000},
    {"Kachina C4", B::KachinaC4, {{"character_count", 3}, {"rate", 1}}, A::DEF, 1160},
    {"Xilonen C4", B::XilonenC4, {{"def", 3000}}, A::ExtraDmgChargedAttack, 1950},
    {"Mizuki C1", B::YumemizukiMizukiC1, {{"em", 1000}}, A::ExtraDmgSwirl, 11000},
    {"Mizuki C2", B::YumemizukiMizukiC2, {{"em", 1000}}, A::BonusElectro, 0.4},
    {"Geo Traveler C1", B::AetherGeoC1, {}, A::CriticalBase, 0.05 + 0.1},
    // 6 mastery per Overflowing Lotuslight stack, at most 10.
    {"Dendro Traveler Lotuslight 10 stacks", B::AetherDendroTalent1, {{"stack", 10}}, A::ElementalMastery, 360},
    {"Dendro Traveler Lotuslight 4 stacks", B::AetherDendroTalent1, {{"stack", 4}}, A::ElementalMastery, 324},
    {"Dendro Traveler Lotuslight past 10", B::AetherDendroTalent1, {{"stack", 14}}, A::ElementalMastery, 360},
    {"Dendro Traveler C6 Dendro", B::AetherDendroC6, {}, A::BonusDendro, 0.12},
    {"Dendro Traveler C6 without a turn leaves Pyro", B::AetherDendroC6, {}, A::BonusPyro, 0},
    {"Dendro Traveler C6 after Electro", B::AetherDendroC6, {{"element", 2}}, A::BonusElectro, 0.12},
    {"Dendro Traveler C6 after Electro leaves Hydro", B::AetherDendroC6, {{"element", 2}}, A::BonusHydro, 0},
    {"Dendro Traveler C6 after Pyro", B::AetherDendroC6, {{"element", 3}}, A::BonusPyro, 0.12},
    // 0.7% Lunar-Crystallize Base DMG per 100 DEF, at most 14%.
    {"Zibai talent 3", B::ZibaiTalent3, {{"def", 1500}}, A::LunarCrystallizeBase, 0.105},
    {"Zibai talent 3 cap", B::ZibaiTalent3, {{"def", 2500}}, A::LunarCrystallizeBase, 0.14},
    {"Zibai C2", B::ZibaiC2, {}, A::LunarCrystallizeBonus, 0.3},
    {"Linnea talent 2", B::LinneaTalent2, {{"def", 3000}}, A::ElementalMasteryExtra, 150},
    {"Linnea talent 3", B::LinneaTalent3, {{"def", 1000}}, A::LunarCrystallizeBase, 0.07},
    {"Linnea C1", B::LinneaC1, {{"def", 2000}}, A::LunarCrystallizeExtra, 1500},
    {"Linnea C1 raised by C6", B::LinneaC1, {{"def", 2000}, {"c6", 1}}, A::LunarCrystallizeExtra, 2250},
    {"Linnea C2", B::LinneaC2, {}, A::CriticalDamageBase, 0.9},
    {"Linnea C4", B::LinneaC4, {}, A::DEF, 1250},
    // Burst P3/P4 at level 10: 60.48% / 406.656% of mastery 800; the second passive with three members
    // adds 24% / 160%.
    {"Illuga Q Geo", B::IllugaQ, {{"em", 800}, {"q_level", 10}, {"talent2", 1}, {"hydro_geo_count", 3}}, A::ExtraDmgGeo,
     (0.6048 + 0.24) * 800},
    {"Illuga Q Lunar-Crystallize",
     B::IllugaQ,
     {{"em", 800}, {"q_level", 10}, {"talent2", 1}, {"hydro_geo_count", 3}},
     A::LunarCrystallizeExtra,
     (4.06656 + 1.6) * 800},
    {"Illuga Q without talent 2", B::IllugaQ, {{"em", 800}, {"q_level", 10}}, A::ExtraDmgGeo, 0.6048 * 800},
    {"Illuga Q one member", B::IllugaQ, {{"em", 800}, {"q_level", 1}, {"talent2", 1}, {"hydro_geo_count", 1}},
     A::LunarCrystallizeExtra, (2.2592 + 0.48) * 800},
    {"Illuga C4", B::IllugaC4, {}, A::DEF, 1200},
    // 80 Nightsoul points give 80 Rescue Essentials; at C2 the 20 above 60 give 4 more each (160 in all).
    {"Ifa talent 1 Swirl",
     B::IfaTalent1,
     {{"nightsoul_points", 80}, {"rescue_bonus_per_point", 0.001}},
     A::EnhanceSwirlBase,
     0.08},
    {"Ifa talent 1 Electro-Charged",
     B::IfaTalent1,
     {{"nightsoul_points", 80}, {"rescue_bonus_per_point", 0.001}},
     A::EnhanceElectroCharged,
     0.08},
    {"Ifa talent 1 Lunar-Charged",
     B::IfaTalent1,
     {{"nightsoul_points", 80}, {"rescue_bonus_per_point", 0.001}},
     A::LunarChargedBonus,
     0.08},
    {"Ifa talent 1 with C2",
     B::IfaTalent1,
     {{"nightsoul_points", 80}, {"c2", 1}, {"rescue_bonus_per_point", 0.001}},
     A::EnhanceSwirlBase,
     0.16},
    {"Ifa talent 1 with C2 below 60 points",
     B::IfaTalent1,
     {{"nightsoul_points", 50}, {"c2", 1}, {"rescue_bonus_per_point", 0.001}},
     A::EnhanceSwirlBase,
     0.05},
    {"Varka C4 Anemo", B::VarkaC4, {{"element", element(Element::Hydro)}}, A::BonusAnemo, 0.2},
    {"Varka C4 swirled element", B::VarkaC4, {{"element", element(Element::Hydro)}}, A::BonusHydro, 0.2},
    {"Varka C4 leaves the others", B::VarkaC4, {{"element", element(Element::Hydro)}}, A::BonusPyro, 0},
    // 0.025% per ATK point above 2000: 3000 gives 25%; 5000 would give 75%, capped at 50%; 1500 gives none.
    {"Prune talent 2", B::PruneTalent2, {{"atk", 3000}}, A::BonusBase, 0.25},
    {"Prune talent 2 cap", B::PruneTalent2, {{"atk", 5000}}, A::BonusBase, 0.5},
    {"Prune talent 2 below 2000 ATK", B::PruneTalent2, {{"atk", 1500}}, A::BonusBase, 0},
    {"Prune C6", B::PruneC6, {}, A::ATK, 1350},
    {"Jahoda talent 2", B::JahodaTalent2, {}, A::ElementalMastery, 300 + 100},
};

// Builds the buff without a party state and applies it within one statement, so the changes must
// be in the graph by the time it returns. The result of create_buff is used unchecked, so the name
// has to be one it can build.
void apply(BuffName name, const ConfigValue& config, Attribute& g) { create_buff(name, config)->change_attribute(g); }

// The rows share a single assertion, and a failed EXPECT does not stop the loop, so one run
// reports every wrong row.
TEST(AnemoGeoDendroBuffs, EachBuffAddsItsNumbers) {
  for (const Case& k : kCases) {
    // The trace adds the row's label to a failure message; without it, a failure in this loop
    // would not say which row it came from.
    SCOPED_TRACE(k.what);
    // The config is labelled with the buff's own id, looked up from the enumerator, so a row
    // cannot pair a buff with options meant for another one.
    ConfigValue config = testing::options(std::string(static_data(k.buff).id), {});
    // An option's value is a list, so a single number goes in as a list of one.
    for (const auto& [key, v] : k.options) config.values.set(key, {v});
    // Buffs add to what the graph already holds. With one graph for the whole loop, the second row
    // that raises DEF would start from the first row's result instead of 1000.
    SimpleGraph g = testing::stat_graph();
    apply(k.buff, config, g);
    // A tolerance is needed because sums such as 0.05 + 0.1 are not exact in binary floating
    // point.
    EXPECT_NEAR(g.get_value(k.attribute), k.expected, 1e-9);
  }
}

// Xilonen's element flags, in the order Pyro, Electro, Dendro, Cryo, Anemo, Geo, Hydro, Physical.
ConfigValue flags(const char* buff, std::vector<double> on, double skill_level = 0) {
  ConfigValue c = testing::options(buff, {});
  // All eight flags go in as one option value, read by position. A list in another order would
  // switch on the wrong elements without any error here.
  c.values.set("elements", std::move(on));
  // A level of 0 means the option stays unset, not that it is set to 0. The XilonenC2 test relies
  // on this and passes no level.
  if (skill_level > 0) c.values.set("skill_level", {skill_level});
  return c;
}

// Jahoda's sixth constellation reaches the party's Moonsign characters at Ascendant Gleam only.
TEST(AnemoGeoDendroBuffs, JahodaC6NeedsAscendantGleam) {
  // Nascent Gleam expects the same 0.05 and 0.5 as no Moonsign at all, which shows that the bonus
  // is a switch at the top level and does not grow step by step.
  for (const auto& [moonsign, crit, crit_damage] :
       {std::tuple{Moonsign::None, 0.05, 0.5}, std::tuple{Moonsign::NascentGleam, 0.05, 0.5},
        std::tuple{Moonsign::AscendantGleam, 0.1, 0.9}}) {
    // The names are indexed by the enumerator's number, so they must stay in the order of the
    // Moonsign enumerators.
    SCOPED_TRACE(std::string(kMoonsignNames[static_cast<int>(moonsign)]));
    SimpleGraph g = testing::stat_graph();
    // The Moonsign level belongs to the party, not to the options, so it goes in as a third
    // argument. That is why this test calls create_buff itself instead of using apply().
    create_buff(B::JahodaC6, testing::options("JahodaC6", {}), PartyState{.moonsign = moonsign})->change_attribute(g);
    EXPECT_NEAR(g.get_value(A::CriticalBase), crit, 1e-12);
    EXPECT_NEAR(g.get_value(A::CriticalDamageBase), crit_damage, 1e-12);
  }
}

// The table covers 2 for Electro and 3 for Pyro; this takes the next number up, 4, which must be
// refused and not treated as no choice.
TEST(AnemoGeoDendroBuffs, ADendroTravelerC6ChoiceOutsideItsListFails) {
  ConfigValue config = testing::options("AetherDendroC6", {});
  config.values.set("element", {4});
  // No graph is involved: the error has to come from create_buff, before there is a buff to apply.
  EXPECT_THROW(create_buff(BuffName::AetherDendroC6, config), EngineError);
}

// Three flags are on but just two shreds are expected, so a flag alone is not enough: the element
// must also have a sample.
TEST(AnemoGeoDendroBuffs, XilonenSamplesShredOnlyTheirElements) {
  SimpleGraph g = testing::stat_graph();
  // Pyro, Dendro and Geo flagged; skill P2 at level 10 is 36%. Dendro has no sample.
  apply(BuffName::XilonenE, flags("XilonenE", {1, 0, 1, 0, 0, 1, 0, 0}, 10), g);
  EXPECT_NEAR(g.get_value(AttributeName::ResMinusPyro), 0.36, 1e-12);
  EXPECT_NEAR(g.get_value(AttributeName::ResMinusGeo), 0.36, 1e-12);
  // Dendro is flagged, so this is the check that fails if the flags are applied without regard to
  // which elements have a sample. Exact comparison works because nothing may be added to the
  // starting 0.
  EXPECT_EQ(g.get_value(AttributeName::ResMinusDendro), 0.0);
  EXPECT_EQ(g.get_value(AttributeName::ResMinusElectro), 0.0);
}

// The four flagged elements each raise a different stat, so one graph can show them all together
// without one bonus hiding another.
TEST(AnemoGeoDendroBuffs, XilonenC2GivesEachElementItsSample) {
  SimpleGraph g = testing::stat_graph();
  apply(BuffName::XilonenC2, flags("XilonenC2", {1, 0, 0, 1, 0, 1, 1, 0}), g);
  EXPECT_NEAR(g.get_value(AttributeName::ATK), 1450, 1e-9);                 // Pyro: +45% ATK
  // The graph starts at 0.5 crit damage, so the 60% brings it to 1.1.
  EXPECT_NEAR(g.get_value(AttributeName::CriticalDamageBase), 1.1, 1e-12);  // Cryo: +60% crit damage
  EXPECT_NEAR(g.get_value(AttributeName::BonusBase), 0.5, 1e-12);           // Geo: +50% damage
  // The percentage is taken of the 20000 HP in the graph: 20000 x 0.45 adds 9000.
  EXPECT_NEAR(g.get_value(AttributeName::HP), 29000, 1e-9);                 // Hydro: +45% HP
}

// Missing options read as 0, and each checked bonus is a product with one of them: with no DEF,
// Yunjin's banner adds 0 whatever its level rate is. The three buffs can share a graph because a
// different attribute is read for each.
TEST(AnemoGeoDendroBuffs, NoConfigReadsZerosAndLevelOne) {
  SimpleGraph g = testing::stat_graph();
  apply(BuffName::SucroseTalent2, ConfigValue{}, g);
  apply(BuffName::FaruzanQ, ConfigValue{}, g);
  apply(BuffName::YunjinQ, ConfigValue{}, g);
  EXPECT_EQ(g.get_value(AttributeName::ElementalMasteryExtra), 0.0);
  EXPECT_EQ(g.get_value(AttributeName::BonusAnemo), 0.0);
  EXPECT_EQ(g.get_value(AttributeName::ExtraDmgNormalAttack), 0.0);
}

// Nothing removes duplicates: a buff listed twice counts twice, 300 + 125 + 125 = 550. Any merging
// of equal buffs would have to happen before they reach the graph.
TEST(AnemoGeoDendroBuffs, TheSameBuffTwiceAppliesTwice) {
  SimpleGraph g = testing::stat_graph();
  apply(BuffName::AlbedoTalent2, ConfigValue{}, g);
  apply(BuffName::AlbedoTalent2, ConfigValue{}, g);
  // Whole numbers of this size are exact in a double, so no tolerance is needed.
  EXPECT_EQ(g.get_value(AttributeName::ElementalMastery), 300 + 250);
}

}  // namespace
}  // namespace zelo
