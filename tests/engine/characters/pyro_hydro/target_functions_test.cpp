// The Pyro and Hydro target functions on plain level-90 set-ups (talent level 10,
// a weapon without passive, no artifacts unless stated) against the default
// enemy: 50% DEF multiplier, 90% resistance multiplier. Where the document
// gives the objective, the expected value is worked out here from the game's
// numbers at talent level 10 (rounded half up to 4 decimals) and the set-up's
// base stats; the others must give a finite positive number.
#include <gtest/gtest.h>

#include <cmath>

#include "core/damage/simple_builder.h"
#include "core/target_function/target_function.h"
#include "engine/characters/pyro_hydro/fixtures.h"

namespace zelo::pyro_hydro_test {
namespace {

using A = AttributeName;
using T = TargetFunctionName;

// Used for hits that meet DEF. The heals below take neither factor, while Overload and the blooms
// ignore DEF and take the 0.9 alone.
constexpr double kDefRes = 0.5 * 0.9;  // level 90 against level 90, 10% resistance

// Scores one set-up with one objective. The scenario's character options and buffs reach the
// objective through the graph, while the options argument belongs to the target function itself.
// Character and weapon are created a second time here for the context, so they must be made with
// the same arguments as in Scenario::prepare; otherwise the objective would see another weapon
// than the one the graph was built on.
double evaluate(T name, const ConfigValue& options, const Scenario& s, std::span<const Artifact> artifacts = {}) {
  SimpleGraph g;
  build(g, s, artifacts);
  const CharacterCommon c = s.character();
  const WeaponCommon w = create_weapon(plain_weapon(c.weapon_type()), 90, false, 1);
  std::vector<const Artifact*> pointers;
  for (const Artifact& a : artifacts) pointers.push_back(&a);
  const Enemy enemy = Enemy::default_enemy();
  const auto f = create_target_function(name, options, c, w);
  return f->objective(g, TargetFunctionContext{c, w, pointers, enemy});
}

// 1 + crit rate x crit damage.
double crit(double rate, double damage = 0.5) { return 1 + rate * damage; }

// The ascension bonus works on the base ATK of character and weapon together. In sum the score is
// 1.24 × 2.232 × 1.025 × 0.45, about 1.2766 times that base.
TEST(PyroHydroObjectives, AmberChargedShot) {
  const Scenario s{CharacterName::Amber};
  const double atk = base_atk(s) * 1.24;  // 24% ATK ascension
  EXPECT_NEAR(evaluate(T::AmberDefault, {}, s), atk * 2.232 * crit(0.05) * kDefRes, 1e-6);
}

TEST(PyroHydroObjectives, BarbaraHealWeightedByRecharge) {
  const Scenario s{CharacterName::Barbara};
  const double h = s.character().base_hp * 1.24 * 0.0135 + 158.902;  // 24% HP ascension
  // The burst's share is divided by a time with a floor of 20. At 100 % recharge 80 / 2.3 = 34.78
  // applies; the floor would take over from about 174 % recharge, after which more recharge no
  // longer raises the score.
  const double t = std::max(80 / (2.3 * 1.0), 20.0);
  // Both parts are multiples of the same heal: 25.99 × 0.03125 = 0.812 h for the first and 23.467
  // / 34.78 = 0.675 h for the burst, about 1.487 h together. Neither CRIT nor the enemy enters.
  EXPECT_NEAR(evaluate(T::BarbaraDefault, {}, s), (10 * h + 3 * 5.33 * h) * 0.03125 + 23.467 * h / t, 1e-6);
}

// Star and sub stats keep their defaults here; five_piece below fills in the sub stats afterwards.
Artifact piece(ArtifactSetName set, ArtifactSlotName slot, StatName stat, double v) {
  Artifact a;
  a.set_name = set;
  a.slot = slot;
  a.level = 20;
  a.main_stat = {stat, v};
  return a;
}

TEST(PyroHydroObjectives, BennettDefaultHealAndSharedAtk) {
  using S = ArtifactSetName;
  using P = ArtifactSlotName;
  // Four pieces, with no sands. The 311 flat ATK, the Pyro bonus and the CRIT Rate do not appear
  // in the expected value, so the test also shows that the shared ATK comes from base ATK and
  // ignores these stats.
  const std::vector<Artifact> noblesse = {piece(S::NoblesseOblige, P::Flower, StatName::HPFixed, 4780),
                                          piece(S::NoblesseOblige, P::Feather, StatName::ATKFixed, 311),
                                          piece(S::NoblesseOblige, P::Goblet, StatName::PyroBonus, 0.466),
                                          piece(S::NoblesseOblige, P::Head, StatName::CriticalRate, 0.311)};
  // Four combinations run: C0 and C1, each with and without the set. C1 lifts the shared ratio
  // from 1.008 to 1.208.
  for (const int constellation : {0, 1}) {
    const Scenario s{CharacterName::Bennett, constellation};
    const CharacterCommon c = s.character();
    const double recharge = 1 + 0.267;  // ascension
    const double atk_base = base_atk(s);
    for (const bool with_set : {false, true}) {
      const double hp = c.base_hp + (with_set ? 4780 : 0);
      const double heal = hp * 0.108 + 1270.2417;
      const double shared = atk_base * (1.008 + (constellation >= 1 ? 0.2 : 0)) + (with_set ? 140 : 0);
      // Recharge counts up to the demand and is not divided by it: min(1.267, 1.6) leaves 1.267 as
      // the factor. The shared ATK weighs 1000 times as much as a point of healing.
      const double expected = std::min(recharge, 1.6) * (heal + 1000 * shared);
      const std::span<const Artifact> worn = with_set ? std::span<const Artifact>(noblesse) : std::span<const Artifact>();
      EXPECT_NEAR(evaluate(T::BennettDefault, config("BennettDefault", {{"recharge_demand", 1.6}}), s, worn), expected,
                  1e-6)
          << constellation << with_set;
    }
  }
}

TEST(PyroHydroObjectives, BennettDamageMixesBuffValueAndBurst) {
  const Scenario s{CharacterName::Bennett};
  const double atk = base_atk(s);
  // Here the recharge is divided by the demand, unlike in BennettDefault: 1.267 / 1.8 = 0.704, and
  // it cannot pass 1.
  const double k = std::min(1.267, 1.8) / 1.8;
  const double q = atk * 4.1904 * crit(0.05) * kDefRes;
  const double b = atk * 1.008;
  // The other_dmg_ratio splits the score between a teammate's damage and the burst, 0.9 to 0.1.
  // The teammate part grows a hit of 20000 in proportion to ATK over 800, so a shared k × b of 400
  // would make it 30000. The recharge factor scales the shared ATK and the burst, but not the 800.
  const double expected = 0.9 * ((800 * 0 + k * b + 800) / 800 * 20000) + k * q * (1 - 0.9);
  EXPECT_NEAR(evaluate(T::BennettDamage, config("BennettDamage", {{"recharge_demand", 1.8}, {"other_dmg_ratio", 0.9}}), s),
              expected, 1e-6);
  // Without options: demand 1, no buff value.
  EXPECT_NEAR(evaluate(T::BennettDamage, {}, s), 1.0 * q, 1e-6);
}

TEST(PyroHydroObjectives, DilucNormalisesRatesAboveOne) {
  const Scenario s{CharacterName::Diluc};
  const double atk = base_atk(s);
  // The rates are scaled down to a sum of 1, so no plain hit remains: v = 0.4167 and m = 0.5833.
  // The mixed factor is then 0.4167 × 1.5 + 0.5833 × 2.0 = 1.7917 times the plain hit.
  // YoimiyaDefault treats such rates differently.
  const double v = 0.5 / 1.2, m = 0.7 / 1.2;  // 0.5 + 0.7 exceeds 1
  // A plain hit with 20 % damage bonus and 24.2 % CRIT Rate, which makes the CRIT factor 1.121. It
  // is shared by the reaction case and the case without options.
  auto hit = [&](double mult) { return atk * mult * (1 + 0.2) * crit(0.05 + 0.192) * kDefRes; };
  auto mixed = [&](double mult) { return v * 1.5 * hit(mult) + m * 2.0 * hit(mult); };
  EXPECT_NEAR(evaluate(T::DilucDefault, config("DilucDefault", {{"vaporize_rate", 0.5}, {"melt_rate", 0.7}}), s),
              3.4 * mixed(1.6992) + 2.5 * mixed(3.672), 1e-6);
  // Without options: no reaction.
  EXPECT_NEAR(evaluate(T::DilucDefault, {}, s), 3.4 * hit(1.6992) + 2.5 * hit(3.672), 1e-6);
}

TEST(PyroHydroObjectives, KleeChargedAndBurst) {
  const Scenario s{CharacterName::Klee};
  const double atk = base_atk(s);
  const double pyro = 0.288;  // ascension
  // The extra 0.5 adds to the Pyro bonus instead of multiplying it, giving 1.788, and belongs to
  // the charged attack alone. The burst keeps 1.288.
  const double charged = atk * 2.8325 * (1 + pyro + 0.5) * crit(0.05) * kDefRes;
  const double burst = atk * 0.7675 * (1 + pyro) * crit(0.05) * kDefRes;
  EXPECT_NEAR(evaluate(T::KleeDefault, config("KleeDefault", {{"recharge_demand", 1.0}}), s),
              0.9 * charged + 0.1 * 24 * burst * 1.0, 1e-6);
}

TEST(PyroHydroObjectives, ZeloBurstTimesRecharge) {
  const Scenario s{CharacterName::Zelo};
  // Recharge works twice: a fifth of it becomes damage bonus, 0.2 × 1.32 = 0.264, and it
  // multiplies the score as well.
  const double recharge = 1.32;
  const double q = base_atk(s) * 7.9632 * (1 + 0.2 * recharge) * crit(0.05) * kDefRes;
  // A demand of 1.4 is not reached, so the full 1.32 multiplies. With 1.2 the multiplier stops at
  // the demand, but the damage bonus inside q still uses 1.32.
  EXPECT_NEAR(evaluate(T::ZeloDefault, config("ZeloDefault", {{"recharge_demand", 1.4}}), s), q * recharge, 1e-6);
  EXPECT_NEAR(evaluate(T::ZeloDefault, config("ZeloDefault", {{"recharge_demand", 1.2}}), s), q * 1.2, 1e-6);
}

// His recharge of 100 % is below the demand of 2, so the factor is min(1, 2) = 1 and the score is
// plain base HP. Dividing by the demand would give half of it.
TEST(PyroHydroObjectives, ThomaHpTimesRecharge) {
  const Scenario s{CharacterName::Thoma};
  EXPECT_NEAR(evaluate(T::ThomaDefault, config("ThomaDefault", {{"recharge_demand", 2}}), s), s.character().base_hp,
              1e-6);
}

TEST(PyroHydroObjectives, XianglingMixesReactionsAndOverload) {
  const Scenario s{CharacterName::Xiangling};
  const double em = 96;  // ascension
  const double n = base_atk(s) * 2.016 * crit(0.05) * kDefRes;
  // Mastery raises vaporize and melt alike: 1 + 2400 / 13464 = 1.178, on top of their 1.5 and 2.0.
  const double amp = 1 + 25 * em / (9 * (em + 1400));
  // Overload has its own mastery curve, 1 + 1536 / 2096 = 1.733, and uses the level-90 multiplier
  // in place of ATK. It takes RES but neither DEF nor CRIT, and comes to about 6205.
  const double overload = (1 + 16 * em / (em + 2000)) * 2.75 * 1446.853515625 * 0.9;
  // The plain share is what vaporize and melt leave, 1 - 0.3 - 0.2 = 0.5. The Overload rate comes
  // on top and takes nothing from it. The leading 1.0 is the recharge, which stays below the
  // demand of 1.8 and is not divided by it.
  const double expected = 1.0 * (0.5 * overload + 0.3 * 1.5 * amp * n + 0.2 * 2.0 * amp * n + 0.5 * n);
  EXPECT_NEAR(evaluate(T::XianglingDefault,
                       config("XianglingDefault",
                              {{"recharge_demand", 1.8}, {"vaporize_rate", 0.3}, {"melt_rate", 0.2}, {"overload_rate", 0.5}}),
                       s),
              expected, 1e-6);
}

TEST(PyroHydroObjectives, XingqiuSwordRain) {
  const Scenario s{CharacterName::Xingqiu};
  // The 24 % ATK and the 20 % Hydro bonus are separate factors. A recharge of 100 % under a demand
  // of 1.8 leaves the score at q itself, as for Xiangling.
  const double q = base_atk(s) * 1.24 * 0.9769 * (1 + 0.2) * crit(0.05) * kDefRes;
  EXPECT_NEAR(evaluate(T::XingqiuDefault, config("XingqiuDefault", {{"recharge_demand", 1.8}}), s), q, 1e-6);
}

TEST(PyroHydroObjectives, XinyanDefaultMixesBurstAndShield) {
  const Scenario s{CharacterName::Xinyan};
  const double k = 1.0 / 1.4;
  const double q = base_atk(s) * 1.24 * 6.1344 * crit(0.05) * kDefRes;
  const double def = s.character().base_def;
  // Recharge over demand, 1 / 1.4 = 0.714, weighs on the whole sum and once more on the burst, so
  // the burst counts with its square, 0.510, and the shield with 0.714. damage_demand splits the
  // two halves.
  const double expected = (0 + 1) * k * (0.5 * k * q + 10 * def * (1 - 0.5));
  EXPECT_NEAR(evaluate(T::XinyanDefault, config("XinyanDefault", {{"recharge_demand", 1.4}, {"damage_demand", 0.5}}), s),
              expected, 1e-6);
  // Without options: demand 1, damage share 0.5.
  EXPECT_NEAR(evaluate(T::XinyanDefault, {}, s), 0.5 * q + 10 * def * 0.5, 1e-6);
}

TEST(PyroHydroObjectives, YelanClampsItsVaporizeRate) {
  const Scenario s{CharacterName::Yelan};
  // Her arrow scales on Max HP, so base HP stands where the other tests have ATK. The CRIT Rate is
  // 5 % plus 19.2 %.
  const double n = s.character().base_hp * 0.0877 * crit(0.05 + 0.192) * kDefRes;
  EXPECT_NEAR(evaluate(T::YelanDefault, config("YelanDefault", {{"recharge_demand", 1}, {"vaporize_rate", 0.5}}), s),
              0.5 * 2.0 * n + 0.5 * n, 1e-6);
  // A rate of 1.5 counts as 1, so the score is 2 n. Without the clamp the vaporized part alone
  // would be 3 n.
  EXPECT_NEAR(evaluate(T::YelanDefault, config("YelanDefault", {{"recharge_demand", 1}, {"vaporize_rate", 1.5}}), s),
              2.0 * n, 1e-6);
}

TEST(PyroHydroObjectives, YoimiyaArrowInHerSkill) {
  const Scenario s{CharacterName::Yoimiya};
  // The skill multiplies the arrow's own ratio: 0.6359 × 1.6174 = 1.0285 of ATK, with no separate
  // bonus term.
  const double n = base_atk(s) * 0.6359 * 1.6174 * crit(0.05 + 0.192) * kDefRes;
  // The first case gives 0.45 + 0.4 + 0.5 = 1.35 n. In the second the rates sum to 1.3 and are
  // kept as they are, not scaled down as for Diluc: 1.05 + 1.2 = 2.25 n. A plain share of -0.3
  // would pull that down to 1.95 n.
  EXPECT_NEAR(evaluate(T::YoimiyaDefault, config("YoimiyaDefault", {{"vaporize_rate", 0.3}, {"melt_rate", 0.2}}), s),
              0.3 * 1.5 * n + 0.2 * 2.0 * n + 0.5 * n, 1e-6);
  // Rates above 1 in sum leave the plain hit at 0, not below.
  EXPECT_NEAR(evaluate(T::YoimiyaDefault, config("YoimiyaDefault", {{"vaporize_rate", 0.7}, {"melt_rate", 0.6}}), s),
              0.7 * 1.5 * n + 0.6 * 2.0 * n, 1e-6);
}

// Two sets of options may occur in one row: those inside the scenario shape the character's panel,
// the last field configures the objective.
struct Representative {
  T name;
  Scenario scenario;
  ConfigValue options;
};

class RepresentativeSetUps : public ::testing::TestWithParam<Representative> {};

// Both checks are needed: infinity passes the comparison with 0, and a score of 0 is finite. The
// id of the target function is printed, since the parameterised test name carries a mere index.
TEST_P(RepresentativeSetUps, GiveAFinitePositiveValue) {
  const Representative& t = GetParam();
  const double v = evaluate(t.name, t.options, t.scenario);
  EXPECT_TRUE(std::isfinite(v)) << static_data(t.name).id;
  EXPECT_GT(v, 0.0) << static_data(t.name).id;
}

using C = CharacterName;
// Rows for which no value is worked out, though some objectives also have an exact test above or
// below. The second scenario field is the constellation, 0 where it is left out. Where the options
// are empty, the row checks that the objective copes with its own defaults.
const Representative kRepresentatives[] = {
    {T::AmberDefault, {C::Amber}, {}},
    {T::BarbaraDefault, {C::Barbara}, {}},
    {T::BennettDamage, {C::Bennett, 1}, {}},
    {T::BennettDefault, {C::Bennett, 6}, {}},
    {T::DilucDefault, {C::Diluc, 2}, config("DilucDefault", {{"vaporize_rate", 0.3}})},
    {T::KamisatoAyatoDefault, {C::KamisatoAyato, 2}, {}},
    {T::KleeDefault, {C::Klee, 1}, {}},
    {T::ZeloDefault, {C::Zelo}, {}},
    {T::SangonomiyaKokomiDefault, {C::SangonomiyaKokomi}, {}},
    {T::TartagliaDefault, {C::Tartaglia}, {}},
    {T::ThomaDefault, {C::Thoma}, {}},
    {T::XianglingDefault, {C::Xiangling, 6}, {}},
    {T::XingqiuDefault, {C::Xingqiu, 4}, {}},
    {T::XinyanDamage, {C::Xinyan, 2}, {}},
    {T::XinyanDefault, {C::Xinyan}, {}},
    {T::YanfeiDefault, {C::Yanfei}, {}},
    {T::YelanDefault, {C::Yelan}, {}},
    {T::YoimiyaDefault, {C::Yoimiya}, {}},
    {T::NilouDefault, {C::Nilou, 0, config("Nilou", {{"golden_rate", 1}})},
     config("NilouDefault",
            {{"e_ratio", 5}, {"q_ratio", 1}, {"bloom_ratio", 3}, {"other_em", 1000}, {"other_bloom_ratio", 7}})},
    {T::DehyaDefault, {C::Dehya, 1}, config("DehyaDefault", {{"e_count", 6}})},
    {T::LyneyDefault, {C::Lyney}, {}},
    {T::NeuvilletteDefault, {C::Neuvillette, 2}, {}},
    {T::FurinaDefault, {C::Furina}, {}},
    {T::ArlecchinoDefault, {C::Arlecchino, 1}, {}},
    {T::SigewinneDefault, {C::Sigewinne}, {}},
    {T::MualaniDefault, {C::Mualani}, config("MualaniDefault", {{"vaporize_rate", 0.5}})},
    {T::MavuikaDefault, {C::Mavuika, 2, config("Mavuika", {{"fighting_spirit", 200}})}, {}},
    {T::ColumbinaDefault, {C::Columbina, 1}, {}},
    {T::ColumbinaDefault, {C::Columbina, 0}, config("ColumbinaDefault", {{"gravity", 1}, {"interferences", 2}})},
};

// Makes one test per row, named by the row's index, so a new row in the middle shifts the names of
// those after it.
INSTANTIATE_TEST_SUITE_P(PyroHydro, RepresentativeSetUps, ::testing::ValuesIn(kRepresentatives));

// Five pieces of one set with main and sub stats as a player wears them.
std::vector<Artifact> five_piece(ArtifactSetName set, StatName goblet) {
  using P = ArtifactSlotName;
  std::vector<Artifact> out = {piece(set, P::Flower, StatName::HPFixed, 4780), piece(set, P::Feather, StatName::ATKFixed, 311),
                               piece(set, P::Sand, StatName::Recharge, 0.518), piece(set, P::Goblet, goblet, 0.466),
                               piece(set, P::Head, StatName::CriticalRate, 0.311)};
  // Overwrites the sub stats of the five pieces alike, so a set adds 1.0 CRIT DMG, 50 % ATK, 50 %
  // HP and 200 mastery besides its main stats.
  for (Artifact& a : out)
    a.sub_stats = {{StatName::CriticalDamage, 0.2}, {StatName::ATKPercentage, 0.1}, {StatName::HPPercentage, 0.1},
                   {StatName::ElementalMastery, 40}};
  return out;
}

// Like Representative, but with a set and a goblet stat in place of options; the objectives run
// with their defaults here.
struct FivePiece {
  T name;
  Scenario scenario;
  ArtifactSetName set;
  StatName goblet;
};

TEST(PyroHydroObjectives, NewcomersAreFiniteAndPositiveOnAFivePieceSet) {
  const FivePiece kCases[] = {
      {T::AetherHydroDefault, {CharacterName::AetherHydro}, ArtifactSetName::HeartOfDepth, StatName::HydroBonus},
      {T::AetherPyroDefault, {CharacterName::AetherPyro, 6}, ArtifactSetName::NoblesseOblige, StatName::PyroBonus},
      {T::DahliaDefault, {CharacterName::Dahlia}, ArtifactSetName::TenacityOfTheMillelith, StatName::HPPercentage},
      {T::AinoDefault, {CharacterName::Aino, 2}, ArtifactSetName::NoblesseOblige, StatName::HydroBonus},
      {T::DurinDefault, {CharacterName::Durin, 0, config("Durin", {{"form", 2}})}, ArtifactSetName::CrimsonWitchOfFlames,
       StatName::PyroBonus},
      {T::DurinDefault, {CharacterName::Durin, 6}, ArtifactSetName::CrimsonWitchOfFlames, StatName::PyroBonus},
      {T::NicoleDefault, {CharacterName::Nicole}, ArtifactSetName::NoblesseOblige, StatName::ATKPercentage},
      {T::NicoleDefault, {CharacterName::Nicole, 6, config("Nicole", {{"grace", 1}, {"theosis", 1}})},
       ArtifactSetName::NoblesseOblige, StatName::PyroBonus},
  };
  for (const FivePiece& t : kCases) {
    const std::vector<Artifact> worn = five_piece(t.set, t.goblet);
    // The same scenario is scored without artifacts first, as the reference the worn set must
    // beat.
    const double bare = evaluate(t.name, {}, t.scenario);
    const double v = evaluate(t.name, {}, t.scenario, worn);
    EXPECT_TRUE(std::isfinite(v)) << static_data(t.name).id;
    // The pieces' stats raise every one of these objectives.
    EXPECT_GT(v, bare) << static_data(t.name).id;
    // With the check before it, this also makes the worn score positive: it lies above a bare
    // score that lies above 0.
    EXPECT_GT(bare, 0.0) << static_data(t.name).id;
  }
}

// The objectives that stand on the calculator's entries give what the calculator gives.
TEST(PyroHydroObjectives, FurinaIsHerThreeSalonMembers) {
  const Scenario s{CharacterName::Furina};
  const CharacterCommon c = s.character();
  SimpleGraph g;
  build(g, s);
  double sum = 0;
  // The positions refer to Furina's entry list, so inserting an entry before them would make the
  // sum read other hits.
  for (const int index : {10, 11, 12}) {  // E2, E3, E4
    // A new builder for each entry, so that the contributions of one hit do not carry over into
    // the next.
    SimpleDamageBuilder b;
    const HitSpec h = fill_damage_entry(c, g, index, config("Furina", {{"hp_above50_count", 3}}), b);
    sum += b.compute(g, h, c.level, Enemy::default_enemy()).normal.expectation;
  }
  // The entries above got hp_above50_count 3 by name, while the objective runs without options.
  // The two agree only if the objective counts three members by default.
  EXPECT_NEAR(evaluate(T::FurinaDefault, {}, s), sum, 1e-6);
}

// Nilou's teammate blooms: (mastery factor of 1000 EM + her Bountiful Core bonus) x 2 x level multiplier x 90%.
TEST(PyroHydroObjectives, NilouTeammateBloomFollowsHerMaxHp) {
  // The flat HP lifts her well above 30000, where the bonus begins; without it the test could not
  // tell the bonus from none.
  const Scenario s{CharacterName::Nilou, 0, {}, {{BuffName::HPFixed, config("HPFixed", {{"value", 40000}})}}};
  const double hp = s.character().base_hp * 1.288 + 40000;
  // 0.09 for each 1000 HP above 30000, so 52000 HP would give 22 × 0.09 = 1.98. The cap of 4.0 is
  // reached at about 74444 HP.
  const double bonus = std::min((hp - 30000) / 1000 * 0.09, 4.0);
  const double bloom = (1 + 16.0 * 1000 / 3000 + bonus) * 2.0 * 1446.853515625 * 0.9;
  // Just the teammate's bloom has a weight here. The weights left out count as 0, so her own hits
  // add nothing and the score is the bloom alone.
  EXPECT_NEAR(evaluate(T::NilouDefault, config("NilouDefault", {{"other_em", 1000}, {"other_bloom_ratio", 1}}), s),
              bloom, 1e-6);
}

// Without options every weight would be 0 and every candidate score 0; the
// client's default rotation stands in.
TEST(PyroHydroObjectives, NilouWithoutWeightsTakesTheClientRotation) {
  const Scenario s{CharacterName::Nilou, 0, config("Nilou", {{"golden_rate", 1}})};
  const double defaults = evaluate(
      T::NilouDefault,
      config("NilouDefault",
             {{"e_ratio", 5}, {"q_ratio", 1}, {"bloom_ratio", 3}, {"other_em", 1000}, {"other_bloom_ratio", 7}}),
      s);
  // Keeps the comparisons below meaningful, which would also hold if both sides were 0.
  EXPECT_GT(defaults, 0.0);
  EXPECT_NEAR(evaluate(T::NilouDefault, {}, s), defaults, 1e-6);
  // An explicit weight of 0 leads to the default rotation as well: what counts is that no weight
  // is above 0, not that the options are empty.
  EXPECT_NEAR(evaluate(T::NilouDefault, config("NilouDefault", {{"q_ratio", 0}}), s), defaults, 1e-6);
}

TEST(PyroHydroObjectives, DefaultSetConfigurationsEnableTheirSets) {
  // The same Yoimiya and bow serve all three objectives, so the differences between the
  // configurations come from the target function and not from the character passed in.
  const CharacterCommon c = create_character(CharacterName::Yoimiya, 90, false, 0, 9, 9, 9);
  const WeaponCommon w = create_weapon(WeaponName::HuntersBow, 90, false, 1);
  const ArtifactEffectConfig yoimiya = create_target_function(T::YoimiyaDefault, {}, c, w)->default_artifact_config();
  EXPECT_EQ(yoimiya.of(ArtifactSetName::CrimsonWitchOfFlames).number("level"), 1.0);
  // The sets Yoimiya's objective names are switched on, while Echoes of an Offering must keep the
  // general default, so the objective changes single entries instead of replacing the whole
  // configuration.
  EXPECT_EQ(yoimiya.of(ArtifactSetName::ShimenawasReminiscence).number("rate"), 1.0);
  EXPECT_EQ(yoimiya.of(ArtifactSetName::EchoesOfAnOffering).number("rate"),
            ArtifactEffectConfig::all_default().of(ArtifactSetName::EchoesOfAnOffering).number("rate"));
  const ArtifactEffectConfig mualani = create_target_function(T::MualaniDefault, {}, c, w)->default_artifact_config();
  EXPECT_EQ(mualani.of(ArtifactSetName::ObsidianCodex).number("set2_rate"), 1.0);
  EXPECT_EQ(mualani.of(ArtifactSetName::ObsidianCodex).number("set4_rate"), 1.0);
  const ArtifactEffectConfig yelan = create_target_function(T::YelanDefault, {}, c, w)->default_artifact_config();
  // The counterpart to Yoimiya's level of 1.0: Yelan's objective leaves Crimson Witch without
  // stacks.
  EXPECT_EQ(yelan.of(ArtifactSetName::CrimsonWitchOfFlames).number("level"), 0.0);
}

TEST(PyroHydroObjectives, NoOptimizationHint) {
  const CharacterCommon c = create_character(CharacterName::Klee, 90, false, 0, 9, 9, 9);
  const WeaponCommon w = create_weapon(WeaponName::ApprenticesNotes, 90, false, 1);
  // Asking for a hint raises EngineError rather than returning an empty one, so a caller has to be
  // ready to catch it.
  EXPECT_THROW(create_target_function(T::KleeDefault, {}, c, w)->optimization_hint(), EngineError);
}

}  // namespace
}  // namespace zelo::pyro_hydro_test
