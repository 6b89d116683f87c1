/*
 * Checks artifact set bonuses, the default set configuration and the rolling of artifact sub
 * stats. The set tests build an effect from a set, its options and the wearer, apply it to an
 * attribute graph for a number of worn pieces, and read attributes back. SimpleGraph serves where
 * totals matter, ComplicatedGraph where the labels of contributions are checked. The two large
 * tables go through apply_set, which seeds the graph with known base values. The sub stat tests
 * work on Artifact values directly and need no graph.
 */
#include <gtest/gtest.h>

#include "core/artifact/set_effects.h"
#include "core/artifact/sub_stats.h"
#include "core/attribute/complicated_graph.h"
#include "core/attribute/simple_graph.h"
#include "core/common/error.h"
#include "core/setup/character_setup.h"

namespace zelo {
namespace {

using A = AttributeName;
using S = ArtifactSetName;

// Records which piece hooks ran, in order.
class RecordingSet final : public SetEffect {
 public:
  // mutable because hook is const and still has to log its calls.
  mutable std::vector<int> calls;

 protected:
  void hook(Attribute&, int pieces) const override { calls.push_back(pieces); }
};

// Higher bonuses are applied before lower ones, so a 4-piece hook that depends on an attribute
// cannot count on the 2-piece share being in the graph yet.
TEST(SetEffects, HooksRunFromThePieceCountDown) {
  SimpleGraph g;
  RecordingSet four, one;
  four.apply(g, 4);
  one.apply(g, 1);
  EXPECT_EQ(four.calls, (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(one.calls, (std::vector<int>{1}));
}

// Uses a fresh graph each time, so the result holds just the seeded values and this set.
// ATKPercentage is kept as an amount of ATK: 18% of the seeded base of 1000 reads 180. Recharge
// starts at 1.0, so a 20% bonus reads 1.2.
double apply_set(S set, int pieces, A read, const ArtifactEffectConfig& config = ArtifactEffectConfig::all_default(),
                 const SetWearer& wearer = {}, double atk_base = 1000) {
  SimpleGraph g;
  g.add_value(A::ATKBase, "base", atk_base);
  g.add_value(A::Recharge, "初始值", 1.0);
  create_set_effect(set, config, wearer)->apply(g, pieces);
  return g.get_value(read);
}

// Starts from the defaults but empties the chosen set's options before filling in the given ones.
// An option left out is therefore missing for that set, not at its default. The other sets keep
// their defaults.
ArtifactEffectConfig with(S set, std::initializer_list<std::pair<const char*, double>> values) {
  ArtifactEffectConfig c = ArtifactEffectConfig::all_default();
  c.of(set) = {};
  for (const auto& [k, v] : values) c.of(set).set(k, {v});
  return c;
}

TEST(SetEffects, PieceCountsTable) {
  // expected is in the unit of the attribute read: ATK and elemental mastery are amounts, while
  // damage bonuses and crit are fractions. The what text is printed when a row fails.
  struct Case {
    const char* what;
    S set;
    int pieces;
    A read;
    ArtifactEffectConfig config;
    WeaponType weapon;
    double expected;
  };
  // With these options the uptime-driven part of a 4-piece bonus adds nothing, as in the rising
  // winds row that stays at 180. Parts without an uptime still apply, such as superconduct +80%.
  const auto def = ArtifactEffectConfig::all_default();
  // Three rows worked out: crimson witch at level 5 counts 3 stacks, 0.15 + 3 x 0.075 = 0.375;
  // gilded dreams with two members of another element gives 80 from the 2-piece plus 2 x 50, so
  // 180 mastery; rising winds at rate 0.5 gives 180 + 0.25 x 1000 x 0.5 = 305.
  const Case cases[] = {
      {"three pieces give the 2-piece bonus only", S::Berserker, 3, A::CriticalBase,
       with(S::Berserker, {{"rate", 1}}), WeaponType::Sword, 0.12},
      {"a single piece gives nothing", S::Gambler, 1, A::BonusElementalSkill, def, WeaponType::Sword, 0},
      {"gladiator 2 on a catalyst: ATK 18% of base", S::GladiatorsFinale, 2, A::ATKPercentage, def,
       WeaponType::Catalyst, 180},
      {"gladiator 4 on a catalyst adds no normal attack bonus", S::GladiatorsFinale, 4, A::BonusNormalAttack, def,
       WeaponType::Catalyst, 0},
      {"gladiator 4 on a claymore", S::GladiatorsFinale, 4, A::BonusNormalAttack, def, WeaponType::Claymore, 0.35},
      {"gilded dreams, two others of another element: +100 EM", S::GildedDreams, 4, A::ElementalMastery,
       with(S::GildedDreams, {{"same_count", 0}, {"diff_count", 2}, {"rate", 1}}), WeaponType::Sword, 180},
      {"gilded dreams, no same-element member: no ATK", S::GildedDreams, 4, A::ATKPercentage,
       with(S::GildedDreams, {{"same_count", 0}, {"diff_count", 2}, {"rate", 1}}), WeaponType::Sword, 0},
      {"gilded dreams, three same-element members", S::GildedDreams, 4, A::ATKPercentage,
       with(S::GildedDreams, {{"same_count", 3}, {"diff_count", 0}, {"rate", 1}}), WeaponType::Sword,
       1000 * 0.42000000000000004},
      {"nymph's dream without weights: 2-piece only", S::NymphsDream, 4, A::BonusHydro,
       with(S::NymphsDream, {{"w1", 0}, {"w2", 0}, {"w3", 0}, {"rate", 1}}), WeaponType::Sword, 0.15},
      {"crimson witch stacks are capped at 3", S::CrimsonWitchOfFlames, 4, A::BonusPyro,
       with(S::CrimsonWitchOfFlames, {{"level", 5}}), WeaponType::Sword, 0.15 + 0.225},
      {"noblesse 4 records the party ATK share", S::NoblesseOblige, 4, A::ATKPercentageTeam,
       with(S::NoblesseOblige, {{"rate", 1}}), WeaponType::Sword, 0.2},
      {"rising winds 2: ATK 18% of base", S::ADayCarvedFromRisingWinds, 2, A::ATKPercentage, def, WeaponType::Sword,
       180},
      {"rising winds 4 at half uptime: 18% + 25% / 2", S::ADayCarvedFromRisingWinds, 4, A::ATKPercentage,
       with(S::ADayCarvedFromRisingWinds, {{"rate", 0.5}}), WeaponType::Sword, 180 + 125},
      {"rising winds 4 under the all-default options: 2-piece only", S::ADayCarvedFromRisingWinds, 4,
       A::ATKPercentage, def, WeaponType::Sword, 180},
      {"aubade 2: +80 EM", S::AubadeOfMorningstarAndMoon, 2, A::ElementalMastery, def, WeaponType::Sword, 80},
      {"celestial gift 2: +20% recharge", S::CelestialGift, 2, A::Recharge, def, WeaponType::Sword, 1.2},
      {"disenchantment 2: ATK 18% of base", S::DisenchantmentInDeepShadow, 3, A::ATKPercentage, def,
       WeaponType::Sword, 180},
      {"disenchantment 4: superconduct +80% whatever the uptime", S::DisenchantmentInDeepShadow, 4,
       A::EnhanceSuperconduct, def, WeaponType::Sword, 0.8},
      {"disenchantment 4: conditional crit on affected opponents", S::DisenchantmentInDeepShadow, 4,
       A::CriticalExtra, with(S::DisenchantmentInDeepShadow, {{"rate", 0.75}}), WeaponType::Sword, 0.12},
      {"disenchantment 4 leaves the panel's crit alone", S::DisenchantmentInDeepShadow, 4, A::CriticalBase,
       with(S::DisenchantmentInDeepShadow, {{"rate", 1}}), WeaponType::Sword, 0},
      {"night of the sky's unveiling 2: +80 EM", S::NightOfTheSkysUnveiling, 2, A::ElementalMastery, def,
       WeaponType::Sword, 80},
      {"silken moon's serenade 2: +20% recharge", S::SilkenMoonsSerenade, 2, A::Recharge, def, WeaponType::Sword,
       1.2},
  };
  // Only the weapon type is set; the wearer's element and party keep their defaults, which the
  // next table varies.
  for (const Case& c : cases)
    EXPECT_NEAR(apply_set(c.set, c.pieces, c.read, c.config, SetWearer{c.weapon}), c.expected, 1e-12) << c.what;
}

// Effects that read the wearer's element and party: Moonsign level, Secret Rite, Witch's Homework.
TEST(SetEffects, PartyStateTable) {
  // Fills SetWearer by position: weapon, element, Moonsign, Secret Rite, Witch's Homework. The
  // last two are neighbouring bools, so swapping them still compiles.
  const auto in_party = [](Moonsign m, bool secret_rite = false, bool homework = false,
                           Element e = Element::Pyro) { return SetWearer{WeaponType::Sword, e, m, secret_rite, homework}; };
  const SetWearer alone = in_party(Moonsign::None);
  const SetWearer nascent = in_party(Moonsign::NascentGleam);
  const SetWearer ascendant = in_party(Moonsign::AscendantGleam);
  // These three wearers tell the two flags apart. For the wearer's own element, celestial gift
  // gives 0.2 with homework alone, 0 with Secret Rite alone and 0.4 with both.
  const SetWearer hexerei = in_party(Moonsign::None, false, true);
  const SetWearer rite_without_homework = in_party(Moonsign::None, true, false);
  const SetWearer hexerei_in_rite = in_party(Moonsign::None, true, true);
  struct Case {
    const char* what;
    S set;
    A read;
    ArtifactEffectConfig config;
    SetWearer wearer;
    double expected;
  };
  const auto def = ArtifactEffectConfig::all_default();
  const auto rising = with(S::ADayCarvedFromRisingWinds, {{"rate", 1}});
  const auto aubade = with(S::AubadeOfMorningstarAndMoon, {{"rate", 1}});
  // Option values are doubles, so an element is stored as its enum value. Anemo differs from the
  // Pyro wearer, which separates the wearer's share from the active member's. With Pyro the two
  // coincide, and the bonus must be 0.4, not 0.8.
  const auto gift_anemo = with(S::CelestialGift, {{"rate", 1}, {"active_element", static_cast<double>(Element::Anemo)}});
  const auto gift_pyro = with(S::CelestialGift, {{"rate", 1}, {"active_element", static_cast<double>(Element::Pyro)}});
  const auto gift_physical =
      with(S::CelestialGift, {{"rate", 1}, {"active_element", static_cast<double>(Element::Physical)}});
  // other_moon_rate scales the second Gleaming Moon effect, and each effect is worth 0.1 Lunar
  // bonus. night_both gives 0.1 + 0.1 = 0.2, and silken at 0.5 gives 0.1 + 0.5 x 0.1 = 0.15.
  const auto night = with(S::NightOfTheSkysUnveiling, {{"rate", 1}, {"other_moon_rate", 0}});
  const auto night_both = with(S::NightOfTheSkysUnveiling, {{"rate", 1}, {"other_moon_rate", 1}});
  const auto silken = with(S::SilkenMoonsSerenade, {{"rate", 1}, {"other_moon_rate", 0.5}});
  // Aubade scales both of its parts by the uptime: 0.5 x (0.2 + 0.4) = 0.3. The thundering fury
  // rows read the per-reaction attributes and the shared LunarBonus separately, so a bonus placed
  // on the shared one would be caught.
  const Case cases[] = {
      {"rising winds: no crit before the Witch's Homework", S::ADayCarvedFromRisingWinds, A::CriticalBase, rising,
       alone, 0},
      {"rising winds: Resolve adds 20% crit for a Hexerei wearer", S::ADayCarvedFromRisingWinds, A::CriticalBase,
       rising, hexerei, 0.2},
      {"rising winds: Resolve follows the uptime", S::ADayCarvedFromRisingWinds, A::CriticalBase,
       with(S::ADayCarvedFromRisingWinds, {{"rate", 0.5}}), hexerei, 0.1},
      {"rising winds: Resolve keeps the ATK", S::ADayCarvedFromRisingWinds, A::ATKPercentage, rising, hexerei,
       180 + 250},
      {"aubade off-field: Lunar +20%", S::AubadeOfMorningstarAndMoon, A::LunarBonus, aubade, nascent, 0.2},
      {"aubade at Ascendant Gleam: +40% more", S::AubadeOfMorningstarAndMoon, A::LunarBonus, aubade, ascendant,
       0.6},
      {"aubade at half uptime", S::AubadeOfMorningstarAndMoon, A::LunarBonus,
       with(S::AubadeOfMorningstarAndMoon, {{"rate", 0.5}}), ascendant, 0.3},
      {"aubade touches no ordinary bonus", S::AubadeOfMorningstarAndMoon, A::BonusBase, aubade, ascendant, 0},
      {"celestial gift needs the Witch's Homework", S::CelestialGift, A::BonusPyro, gift_anemo,
       rite_without_homework, 0},
      {"celestial gift: the wearer's element +20%", S::CelestialGift, A::BonusPyro, gift_anemo, hexerei, 0.2},
      {"celestial gift without Secret Rite: not the active member's", S::CelestialGift, A::BonusAnemo, gift_anemo,
       hexerei, 0},
      {"mortal hymn: the wearer's element +40%", S::CelestialGift, A::BonusPyro, gift_anemo, hexerei_in_rite, 0.4},
      {"mortal hymn: the active member's element +40%", S::CelestialGift, A::BonusAnemo, gift_anemo,
       hexerei_in_rite, 0.4},
      {"mortal hymn: one element once", S::CelestialGift, A::BonusPyro, gift_pyro, hexerei_in_rite, 0.4},
      {"mortal hymn: Physical is no element type", S::CelestialGift, A::BonusPhysical, gift_physical,
       hexerei_in_rite, 0},
      {"celestial gift follows the wearer's element", S::CelestialGift, A::BonusHydro, gift_anemo,
       in_party(Moonsign::None, false, true, Element::Hydro), 0.2},
      {"disenchantment: Stellar-Conduct +40%", S::DisenchantmentInDeepShadow, A::StellarConductBonus, def, alone,
       0.4},
      {"night without Moonsign: no Intent", S::NightOfTheSkysUnveiling, A::CriticalBase, night, alone, 0},
      {"night without Moonsign: no Lunar bonus", S::NightOfTheSkysUnveiling, A::LunarBonus, night, alone, 0},
      {"night at Nascent Gleam: crit +15%", S::NightOfTheSkysUnveiling, A::CriticalBase, night, nascent, 0.15},
      {"night at Ascendant Gleam: crit +30%", S::NightOfTheSkysUnveiling, A::CriticalBase, night, ascendant, 0.3},
      {"night: one Gleaming Moon effect, Lunar +10%", S::NightOfTheSkysUnveiling, A::LunarBonus, night, ascendant,
       0.1},
      {"night beside Devotion: two effects, Lunar +20%", S::NightOfTheSkysUnveiling, A::LunarBonus, night_both,
       nascent, 0.2},
      {"silken at Nascent Gleam: EM +60", S::SilkenMoonsSerenade, A::ElementalMastery, silken, nascent, 60},
      {"silken at Ascendant Gleam: EM +120", S::SilkenMoonsSerenade, A::ElementalMastery, silken, ascendant, 120},
      {"silken without Moonsign: no EM", S::SilkenMoonsSerenade, A::ElementalMastery, silken, alone, 0},
      {"silken: Devotion and half of Intent", S::SilkenMoonsSerenade, A::LunarBonus, silken, ascendant, 0.15},
      {"thundering fury: Lunar-Charged +20%", S::ThunderingFury, A::LunarChargedBonus, def, alone, 0.2},
      {"thundering fury: Stellar-Conduct +20%", S::ThunderingFury, A::StellarConductBonus, def, alone, 0.2},
      {"thundering fury: not every Lunar type", S::ThunderingFury, A::LunarBonus, def, alone, 0},
      {"flower of paradise lost at 4 stacks: Lunar-Bloom 10% x 2", S::FlowerOfParadiseLost, A::LunarBloomBonus,
       with(S::FlowerOfParadiseLost, {{"stack", 4}}), alone, 0.2},
      {"flower of paradise lost without stacks: Lunar-Bloom 10%", S::FlowerOfParadiseLost, A::LunarBloomBonus, def,
       alone, 0.1},
      {"flower of paradise lost keeps Bloom at 40% x 2", S::FlowerOfParadiseLost, A::EnhanceBloom,
       with(S::FlowerOfParadiseLost, {{"stack", 4}}), alone, 0.8},
  };
  // The piece count is fixed at 4, so the 2-piece bonus is applied as well: it supplies the 180 in
  // 180 + 250.
  for (const Case& c : cases) EXPECT_NEAR(apply_set(c.set, 4, c.read, c.config, c.wearer), c.expected, 1e-12) << c.what;
}

// The set-up hands its character's element and party to the set effects.
TEST(SetEffects, SetUpPassesTheWearersElementAndParty) {
  // The party state is put on the character before CharacterSetup is built, since the set effects
  // get it from there.
  CharacterCommon xingqiu = create_character(CharacterName::Xingqiu, 90, false, 0, 9, 9, 9);
  xingqiu.party.moonsign = Moonsign::AscendantGleam;
  xingqiu.party.secret_rite = true;
  xingqiu.party.witch_homework = true;
  ArtifactEffectConfig config = with(S::CelestialGift, {{"rate", 1}, {"active_element", static_cast<double>(Element::Anemo)}});
  // with customises one set only, so the second set's options are copied in from another result.
  // Assigning that whole result would lose the celestial gift options.
  config.of(S::NightOfTheSkysUnveiling) = with(S::NightOfTheSkysUnveiling, {{"rate", 1}}).of(S::NightOfTheSkysUnveiling);
  const CharacterSetup setup(xingqiu, {}, create_weapon(WeaponName::SacrificialSword, 90, false, 1), {}, {}, config);
  // A separate empty graph holds just what the effects add. Both sets can share it because the
  // checks on one read attributes the other leaves alone.
  SimpleGraph g;
  setup.set_effects[static_cast<int>(S::CelestialGift)]->apply(g, 4);
  EXPECT_NEAR(g.get_value(A::BonusHydro), 0.4, 1e-12) << "his own element";
  EXPECT_NEAR(g.get_value(A::BonusAnemo), 0.4, 1e-12) << "the active member's";
  EXPECT_EQ(g.get_value(A::BonusPyro), 0.0);
  setup.set_effects[static_cast<int>(S::NightOfTheSkysUnveiling)]->apply(g, 4);
  EXPECT_NEAR(g.get_value(A::CriticalBase), 0.3, 1e-12) << "the party's Ascendant Gleam";
}

// The bonus is 25% of total recharge, capped at 0.75: 2.5 gives 0.625, 3.2 would give 0.8 and is
// cut to 0.75, and 1.0 gives 0.25.
TEST(SetEffects, EmblemFollowsTotalRechargeUpToItsCap) {
  for (const auto& [recharge, expected] : {std::pair{2.5, 0.625}, std::pair{3.2, 0.75}, std::pair{1.0, 0.25}}) {
    SimpleGraph g;
    g.add_value(A::Recharge, "r", recharge - 0.2);  // the 2-piece adds the other 20%
    // The 4-piece hook runs before the 2-piece one, yet the expected values include the 2-piece's
    // 0.2. The burst bonus must therefore follow recharge as it stands when the bonus is read, not
    // when the hook ran.
    create_set_effect(S::EmblemOfSeveredFate, ArtifactEffectConfig::all_default(), {})->apply(g, 4);
    EXPECT_NEAR(g.get_value(A::BonusElementalBurst), expected, 1e-12) << recharge;
  }
}

// The digit names the bonus, not the number of pieces worn: with 4 pieces on, the HP share is
// labelled 2 and the shield share 4.
TEST(SetEffects, LabelsAreTheChineseNameAndPieceCount) {
  ComplicatedGraph g;
  g.add_value(A::HPBase, "base", 1000);
  create_set_effect(S::TenacityOfTheMillelith, ArtifactEffectConfig::all_default(), {})->apply(g, 4);
  const Breakdown b = g.get_composition(A::HPPercentage);
  ASSERT_EQ(b.entries().size(), 1u);
  EXPECT_EQ(b.entries()[0].first, "千岩牢固2");
  EXPECT_EQ(g.get_composition(A::ShieldStrength).entries()[0].first, "千岩牢固4");
}

TEST(SetEffects, AllDefaultConfiguration) {
  const ArtifactEffectConfig c = ArtifactEffectConfig::all_default();
  // The fallback passed in differs from the expected element, so the check fails if the defaults
  // lack this option. The -1 fallbacks below work the same way: a stored 0.0 cannot be confused
  // with a missing value.
  EXPECT_EQ(c.of(S::ArchaicPetra).element("element", Element::Electro), Element::Pyro);
  EXPECT_EQ(c.of(S::EchoesOfAnOffering).number("rate"), 0.5053283764473575);
  EXPECT_EQ(c.of(S::CrimsonWitchOfFlames).number("level", -1), 0.0);
  EXPECT_EQ(c.of(S::ScrollOfTheHeroOfCinderCity).flags8("elements"), (std::array<bool, 8>{}));
  // The sets added later follow the same rule: every uptime off, the element option the first element.
  for (const auto& [set, option] : {std::pair{S::ADayCarvedFromRisingWinds, "rate"},
                                    std::pair{S::AubadeOfMorningstarAndMoon, "rate"}, std::pair{S::CelestialGift, "rate"},
                                    std::pair{S::DisenchantmentInDeepShadow, "rate"},
                                    std::pair{S::NightOfTheSkysUnveiling, "rate"},
                                    std::pair{S::NightOfTheSkysUnveiling, "other_moon_rate"},
                                    std::pair{S::SilkenMoonsSerenade, "rate"},
                                    std::pair{S::SilkenMoonsSerenade, "other_moon_rate"}})
    EXPECT_EQ(c.of(set).number(option, -1), 0.0) << static_cast<int>(set) << " " << option;
  EXPECT_EQ(c.of(S::CelestialGift).element("active_element", Element::Pyro), Element::Electro);
}

// Weights of the remaining stats are scaled to sum to 1. Crit rate is the main stat and the three
// flat stats are taken, which leaves five stats of weight 100 and crit damage with 75. The total
// is 575, so the shares are about 0.174 and 0.130.
TEST(SubStats, CandidatesExcludeMainAndExistingStats) {
  Artifact a;
  a.main_stat = {StatName::CriticalRate, 0.311};
  a.sub_stats = {{StatName::ATKFixed, 19}, {StatName::HPFixed, 299}, {StatName::DEFFixed, 23}};
  const auto candidates = sub_stat_candidates(a);
  ASSERT_TRUE(candidates.has_value());
  ASSERT_EQ(candidates->size(), 6u);
  const std::pair<StatName, double> expected[] = {
      {StatName::HPPercentage, 100 / 575.0},   {StatName::ATKPercentage, 100 / 575.0},
      {StatName::DEFPercentage, 100 / 575.0},  {StatName::CriticalDamage, 75 / 575.0},
      {StatName::ElementalMastery, 100 / 575.0}, {StatName::Recharge, 100 / 575.0}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ((*candidates)[i].first, expected[i].first);
    EXPECT_NEAR((*candidates)[i].second, expected[i].second, 1e-15);
  }
  // A fourth sub stat fills the last slot, and the answer is then an empty optional, not an empty
  // list.
  a.sub_stats.push_back({StatName::Recharge, 0.065});
  EXPECT_FALSE(sub_stat_candidates(a).has_value());
}

TEST(SubStats, RollTiers) {
  EXPECT_EQ(sub_stat_roll_value(StatName::CriticalDamage, 3, RarityColumn::FiveStar), 0.078);
  EXPECT_EQ(sub_stat_roll_value(StatName::HPFixed, 0, RarityColumn::FourStar), 167);
  EXPECT_EQ(sub_stat_roll_value(StatName::PyroBonus, 3, RarityColumn::FiveStar), 0.058);
  EXPECT_EQ(sub_stat_roll_value(StatName::PhysicalBonus, 0, RarityColumn::FiveStar), 0.051);
  EXPECT_EQ(sub_stat_roll_value(StatName::HealingBonus, 2, RarityColumn::FourStar), 0.032);
  EXPECT_THROW(sub_stat_roll_value(StatName::ATKFixed, 4, RarityColumn::FiveStar), EngineError);
}

TEST(SubStats, UpgradeOnceStepsToTheNextMultipleOfFour) {
  // The checks hold whichever stat a roll picks, so they do not hang on this seed; it only makes
  // runs repeatable.
  std::mt19937_64 rng(7);
  Artifact full;
  full.star = 5;
  // 17 lies between two steps, and one call carries it to the next multiple of 4, which is 20.
  full.level = 17;
  full.main_stat = {StatName::ATKPercentage, 0.466};
  full.sub_stats = {{StatName::CriticalRate, 0.039}, {StatName::CriticalDamage, 0.078}, {StatName::HPFixed, 299},
                    {StatName::Recharge, 0.065}};
  // The sum mixes fractions with flat HP and means nothing as a quantity. It serves here because a
  // roll on whichever sub stat raises it.
  double before = 0;
  for (const auto& s : full.sub_stats) before += s.second;
  upgrade_once(full, rng);
  EXPECT_EQ(full.level, 20);
  double after = 0;
  for (const auto& s : full.sub_stats) after += s.second;
  EXPECT_GT(after, before) << "one roll was added";
  EXPECT_EQ(full.main_stat.second, 0.466);

  // A five-star artifact is at its cap at 20, so another call must change neither the level nor a
  // sub stat.
  const Artifact at_max = full;
  upgrade_once(full, rng);
  EXPECT_EQ(full.level, 20);
  EXPECT_EQ(full.sub_stats, at_max.sub_stats);

  // With three sub stats the upgrade adds a fourth. A level already on a multiple of 4 moves on to
  // the next one, so 4 becomes 8.
  Artifact three = at_max;
  three.level = 4;
  three.sub_stats.pop_back();
  upgrade_once(three, rng);
  EXPECT_EQ(three.level, 8);
  ASSERT_EQ(three.sub_stats.size(), 4u);
  EXPECT_NE(three.sub_stats[3].first, StatName::ATKPercentage) << "never the main stat";
}

}  // namespace
}  // namespace zelo
