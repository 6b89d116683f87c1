// The target functions of the Anemo, Geo and Dendro characters: every one
// gives a finite positive value for a representative set-up, and those whose
// formula is fixed match it, worked out by hand on a graph of chosen stats
// (ATK 1000, HP 20000, DEF 2000, mastery 300, crit 5% / 50%, recharge 120%)
// against the default enemy: level 90 against level 90 halves the damage
// (defence) and 10% resistance leaves 0.9, so a hit's expectation is its base
// times (1 + bonus) · (1 + 0.05 · 0.5) · 0.45.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/damage/level_tables.h"
#include "core/setup/character_setup.h"
#include "core/target_function/target_function.h"
#include "fixtures.h"

namespace zelo {
namespace {

using T = TargetFunctionName;

constexpr T kMine[] = {
    T::AlbedoDefault,
    T::AratakiIttoDefault,
    T::GorouDefault,
    T::JeanDefault,
    T::KaedeharaKazuhaDamage,
    T::KaedeharaKazuhaDefault,
    T::NingguangDefault,
    T::NoelleDefault,
    T::SayuDefault,
    T::SucroseDefault,
    T::VentiDefault,
    T::XiaoDefault,
    T::YunjinDefault,
    T::ZhongliDefault,
    T::ShikanoinHeizouDefault,
    T::TighnariDefault,
    T::NahidaDefault,
    T::WandererDefault,
    T::FaruzanDamage,
    T::AlhaithamDefault,
    T::NaviaDefault,
    T::XianyunDefault,
    T::ChioriDefault,
    T::EmilieDefault,
    T::KinichDefault,
    T::XilonenDefault,
    T::ChascaDefault,
    T::LanyanDefault,
    T::YumemizukiMizukiDefault,
    T::AetherGeoDefault,
    T::AetherDendroDefault,
    T::ZibaiDefault,
    T::LinneaDefault,
    T::IllugaDefault,
    T::IfaDefault,
    T::VarkaDefault,
    T::PruneDefault,
    T::LaumaDefault,
    T::NeferDefault,
    T::JahodaDefault,
};

WeaponName starter_weapon(WeaponType t) {
  constexpr WeaponName kByType[] = {WeaponName::DullBlade, WeaponName::WasterGreatsword, WeaponName::ApprenticesNotes,
                                    WeaponName::BeginnersProtector, WeaponName::HuntersBow};
  return kByType[static_cast<int>(t)];
}

// The client's defaults of a target function's options.
ConfigValue client_defaults(T name) {
  const TargetFunctionStatic& data = static_data(name);
  ConfigValue c;
  c.variant = std::string(data.id);
  for (const OptionDescriptor& d : data.config)
    c.values.set(d.name, std::vector<double>(d.kind == OptionKind::Elements8 ? 8 : 1, d.default_value));
  return c;
}

Artifact piece(ArtifactSetName set, ArtifactSlotName slot, StatValue main) {
  Artifact a;
  a.set_name = set;
  a.slot = slot;
  a.level = 20;
  a.star = 5;
  a.main_stat = main;
  a.sub_stats = {{StatName::CriticalRate, 0.1},
                 {StatName::CriticalDamage, 0.2},
                 {StatName::ATKPercentage, 0.1},
                 {StatName::ElementalMastery, 40}};
  return a;
}

TEST(AnemoGeoDendroTargetFunctions, EveryOneIsFiniteAndPositiveForARepresentativeSetUp) {
  const std::vector<Artifact> artifacts = {
      piece(ArtifactSetName::GladiatorsFinale, ArtifactSlotName::Flower, {StatName::HPFixed, 4780}),
      piece(ArtifactSetName::GladiatorsFinale, ArtifactSlotName::Feather, {StatName::ATKFixed, 311}),
      piece(ArtifactSetName::ViridescentVenerer, ArtifactSlotName::Sand, {StatName::Recharge, 0.518}),
      piece(ArtifactSetName::ViridescentVenerer, ArtifactSlotName::Goblet, {StatName::ElementalMastery, 187}),
      piece(ArtifactSetName::ViridescentVenerer, ArtifactSlotName::Head, {StatName::CriticalRate, 0.311}),
  };
  std::vector<const Artifact*> pointers;
  for (const Artifact& a : artifacts) pointers.push_back(&a);
  for (const T name : kMine) {
    const TargetFunctionStatic& data = static_data(name);
    SCOPED_TRACE(std::string(data.id));
    ASSERT_TRUE(target_function_implemented(name));
    ASSERT_TRUE(data.owner.has_value());
    for (const int constellation : {0, 6}) {
      const CharacterCommon c = testing::character(*data.owner, constellation);
      const WeaponCommon w = create_weapon(starter_weapon(c.weapon_type()), 90, true, 1);
      const auto tf = create_target_function(name, client_defaults(name), c, w);
      const CharacterSetup setup(c, ConfigValue{}, w, ConfigValue{}, {}, tf->default_artifact_config());
      SimpleGraph g;
      build_attribute(g, setup, std::span<const Artifact* const>(pointers));
      const Enemy enemy = Enemy::default_enemy();
      const double value = tf->objective(g, TargetFunctionContext{c, w, pointers, enemy});
      EXPECT_TRUE(std::isfinite(value)) << "constellation " << constellation;
      EXPECT_GT(value, 0.0) << "constellation " << constellation;
    }
  }
}

// The objectives of the game's later members on five pieces of the set they assume.
TEST(AnemoGeoDendroTargetFunctions, LaterMembersAreFiniteAndPositiveOnAFivePieceSet) {
  struct FivePiece {
    T name;
    ArtifactSetName set;
    StatValue goblet;
  };
  for (const FivePiece& f : {FivePiece{T::JahodaDefault, ArtifactSetName::NoblesseOblige, {StatName::ATKPercentage, 0.466}}}) {
    const TargetFunctionStatic& data = static_data(f.name);
    SCOPED_TRACE(std::string(data.id));
    const std::vector<Artifact> artifacts = {
        piece(f.set, ArtifactSlotName::Flower, {StatName::HPFixed, 4780}),
        piece(f.set, ArtifactSlotName::Feather, {StatName::ATKFixed, 311}),
        piece(f.set, ArtifactSlotName::Sand, {StatName::Recharge, 0.518}),
        piece(f.set, ArtifactSlotName::Goblet, f.goblet),
        piece(f.set, ArtifactSlotName::Head, {StatName::HealingBonus, 0.359}),
    };
    std::vector<const Artifact*> pointers;
    for (const Artifact& a : artifacts) pointers.push_back(&a);
    const CharacterCommon c = testing::character(*data.owner);
    const WeaponCommon w = create_weapon(starter_weapon(c.weapon_type()), 90, true, 1);
    const auto tf = create_target_function(f.name, client_defaults(f.name), c, w);
    const Enemy enemy = Enemy::default_enemy();
    const auto value = [&](std::span<const Artifact* const> worn) {
      const CharacterSetup setup(c, ConfigValue{}, w, ConfigValue{}, {}, tf->default_artifact_config());
      SimpleGraph g;
      build_attribute(g, setup, worn);
      return tf->objective(g, TargetFunctionContext{c, w, worn, enemy});
    };
    const double bare = value({});
    const double worn = value(pointers);
    EXPECT_TRUE(std::isfinite(worn));
    EXPECT_GT(bare, 0.0);
    // The pieces' ATK, recharge and healing bonus all raise the heal.
    EXPECT_GT(worn, bare);
  }
}

// A hand-checked objective on the chosen-stats graph.
struct Formula {
  T name;
  std::vector<std::pair<const char*, double>> options;
  int constellation;
  double expected;
  int vv_pieces = 0;
  testing::Stats stats = {.def = 2000, .recharge = 1.2};
};

constexpr double kCrit = 1 + 0.05 * 0.5;  // expectation of 5% crit rate, 50% crit damage
constexpr double kHit = kCrit * 0.45;     // and the defence and resistance multipliers
// The Swirl estimate with mastery 300 at level 90.
const double kSwirl = (1 + 16.0 * 300 / 2300) * 1446.853515625 * 0.6 * 0.9;

const Formula kFormulas[] = {
    // Burst P1 at level 10: 899.72% ATK; recharge 1.2 below the demand 1.4.
    {T::ZhongliDefault, {{"recharge_demand", 1.4}}, 0, 1000 * 8.9972 * kHit * 1.2},
    // Created without options: recharge counts up to 100%.
    {T::ZhongliDefault, {}, 0, 1000 * 8.9972 * kHit * 1.0},
    // Crystal Collapse at level 10: 110.34% DEF, plus 15.6% from the second passive; the fallback demand is 1.7.
    {T::GorouDefault, {}, 0, 2000 * (1.1034 + 0.156) * kHit * 1.2},
    {T::YunjinDefault, {{"recharge_demand", 1.4}}, 0, 2000 * 1.2},
    {T::YunjinDefault, {}, 0, 2000 * 1.0},
    {T::SucroseDefault, {{"recharge_demand", 1.4}}, 0, 1.2 * 300},
    {T::SucroseDefault, {{"recharge_demand", 1.4}}, 0, 1.2 * 300 * 1.278, 4},
    {T::KaedeharaKazuhaDefault, {{"recharge_demand", 1.8}}, 0, 1.2 * (1 + 300 * 0.0004 / 1.5)},
    {T::KaedeharaKazuhaDefault, {{"recharge_demand", 1.8}}, 0, 1.2 * (1 + 300 * 0.0004 / 1.5) * 1.167, 4},
    // Burst P1 at level 10: 67.68% ATK; two Swirls at rate 0.7.
    {T::VentiDefault, {{"swirl_rate", 0.7}}, 0, 1000 * 0.6768 * kHit + 2 * 0.7 * kSwirl},
    {T::VentiDefault, {{"swirl_rate", 0.7}}, 0, 1.278 * (1000 * 0.6768 * kHit + 2 * 0.7 * kSwirl), 4},
    // Plunge 161.76% ATK; burst bonus 95.2% and the first passive's 17.5%.
    {T::XiaoDefault, {}, 0, 1000 * 1.6176 * (1 + 0.952 + 0.175) * kHit},
    // First normal hit 156.4%; ATK 1000 + 72% of DEF 2000 (plus 50% at C6).
    {T::NoelleDefault, {}, 0, (1000 + 0.72 * 2000) * 1.564 * kHit},
    {T::NoelleDefault, {}, 6, (1000 + 1.22 * 2000) * 1.564 * kHit},
    // Daruma 93.6% ATK, plus 0.2% per point of mastery 300 at C6.
    {T::SayuDefault, {{"recharge_demand", 1.4}}, 0, 1000 * 0.936 * kHit * 1.2},
    {T::SayuDefault, {{"recharge_demand", 1.4}}, 6, 1000 * (0.936 + 0.6) * kHit * 1.2},
    // Burst 764.64% ATK; heal 452.16% ATK + 3388.9717; fallbacks: weight 0.8, demand 1.6.
    {T::JeanDefault, {}, 0, 1.2 * (0.8 * 1.8 * 1000 * 7.6464 * kHit + 1.3 * (4521.6 + 3388.9717) * 0.2)},
    {T::JeanDefault,
     {{"damage_weight", 0.5}, {"recharge_demand", 1.0}},
     0,
     1.0 * (0.5 * 1.8 * 1000 * 7.6464 * kHit + 1.3 * (4521.6 + 3388.9717) * 0.5)},
    // Burst 660.96% ATK; Transient Blossom 240.48% DEF; Fatal Blossom 129.6% ATK; C2 adds 120% DEF to each.
    {T::AlbedoDefault, {}, 0, 1000 * 6.6096 * kHit + 14 * 2000 * 2.4048 * kHit + 7 * 1000 * 1.296 * kHit},
    {T::AlbedoDefault,
     {},
     2,
     (1000 * 6.6096 + 2400) * kHit + 14 * 2000 * (2.4048 + 1.2) * kHit + 7 * (1000 * 1.296 + 2400) * kHit},
    // Low plunge 323.46%, burst tick 216%, six Swirls at rate 0.5; the party share with the second passive.
    {T::KaedeharaKazuhaDamage,
     {{"recharge_demand", 1.8}, {"swirl_rate", 0.5}, {"other_dmg_ratio", 0.9}},
     0,
     (1.2 / 1.8 + (0.0004 * 300 + 1.8) / 1.8 * 0.9) *
         (1000 * 3.2346 * kHit + 5 * 1000 * 2.16 * kHit + 6 * 0.5 * kSwirl)},
    // At C6 the plunge gains 0.2% per point of mastery.
    {T::KaedeharaKazuhaDamage,
     {{"recharge_demand", 1.0}},
     6,
     1.0 * (1000 * 3.2346 * 1.6 * kHit + 5 * 1000 * 2.16 * kHit)},
    // One stack of Nightingale's Song on a Lunar-Crystallize hit: burst P4 at level 10 (406.656%) and the
    // second passive's 160% of mastery 300; recharge 1.2 of the fallback demand 1.6.
    {T::IllugaDefault, {}, 0, (4.06656 + 1.6) * 300 * 1.2 / 1.6},
    {T::IllugaDefault, {{"hydro_geo_count", 1}, {"recharge_demand", 1.0}}, 0, (4.06656 + 0.48) * 300},
    // Her own Lunar-Crystallize contribution only: 1.6 of the level's value, the family's mastery term.
    {T::ZibaiDefault,
     {{"reaction_count", 2}},
     0,
     2 * 1.6 * 1446.853515625 * (1 + 6.0 * 300 / 2300) * kCrit * 0.9},
    {T::LinneaDefault,
     {{"moondrifts", 0}, {"hammer_count", 4}, {"reaction_count", 1}},
     0,
     1.6 * 1446.853515625 * (1 + 6.0 * 300 / 2300) * kCrit * 0.9},
    // Eight Tonicshots of 240.05%, burst 915.26% and Sedation Mark 196.13%, six Swirls; recharge 1.2 under 1.4.
    {T::IfaDefault, {{"recharge_demand", 1.4}}, 0, 1.2 * (6 * kSwirl + 1000 * (8 * 2.4005 + 9.1526 + 1.9613) * kHit)},
    // Sturm und Drang at talent 10, every hit at 140% of its original damage (the usual party):
    // two combos of 161.75 + 59.27 + 110.08 + 80.15 + 148.85 + 136.97 + 73.75 + 172.35 + 92.8%,
    // Four Winds' Ascension 316.37 + 170.35% twice, Azure Devour 2 × (168.48 + 90.72%), burst 606.53 + 326.59%.
    {T::VarkaDefault,
     {},
     0,
     (1.4 * (2 * (1.6175 + 0.5927 + 1.1008 + 0.8015 + 1.4885 + 1.3697 + 0.7375 + 1.7235 + 0.928) +
              2 * (3.1637 + 1.7035) + 2 * (1.6848 + 0.9072)) +
      6.0653 + 3.2659) *
         1000 * kHit},
    // Skill 301.39%, Clang Clang! 368.21%, burst 174.53%, eight bells of 126.79%, three 150% hammers;
    // ATK 3000 gives Tolling Rally 25%; recharge 1.2 of the demand 1.5.
    {T::PruneDefault,
     {{"recharge_demand", 1.5}},
     0,
     1.2 / 1.5 * 3000 * (3.0139 + 3.6821 + 1.7453 + 8 * 1.2679 + 3 * 1.5) * kHit * 1.25,
     0,
     {.atk = 3000, .recharge = 1.2}},
    // One robot tick at level 10: 143.77% ATK + 1101.7063 and 55.3% ATK + 423.746; the fallback demand is 1.6.
    {T::JahodaDefault, {}, 0, 1.2 * (1437.7 + 1101.7063 + 553.0 + 423.746)},
    {T::JahodaDefault, {{"recharge_demand", 1.1}}, 0, 1.1 * (1437.7 + 1101.7063 + 553.0 + 423.746)},
};

TEST(AnemoGeoDendroTargetFunctions, FixedFormulasMatchAHandComputation) {
  const std::vector<Artifact> vv(
      4, piece(ArtifactSetName::ViridescentVenerer, ArtifactSlotName::Flower, {StatName::HPFixed, 0}));
  for (const Formula& f : kFormulas) {
    SCOPED_TRACE(std::string(static_data(f.name).id));
    const CharacterCommon c = testing::character(*static_data(f.name).owner, f.constellation);
    const WeaponCommon w = create_weapon(starter_weapon(c.weapon_type()), 90, true, 1);
    ConfigValue config;
    if (!f.options.empty()) {
      config = testing::options(std::string(static_data(f.name).id), {});
      for (const auto& [k, v] : f.options) config.values.set(k, {v});
    }
    const auto tf = create_target_function(f.name, config, c, w);
    SimpleGraph g = testing::stat_graph(f.stats);
    std::vector<const Artifact*> pieces;
    for (int i = 0; i < f.vv_pieces; ++i) pieces.push_back(&vv[static_cast<std::size_t>(i)]);
    const Enemy enemy = Enemy::default_enemy();
    EXPECT_NEAR(tf->objective(g, TargetFunctionContext{c, w, pieces, enemy}), f.expected, 1e-6 * f.expected);
  }
}

TEST(AnemoGeoDendroTargetFunctions, DefaultSetConfigurationsEnableTheSetsTheyAssume) {
  const CharacterCommon xiao = testing::character(CharacterName::Xiao);
  const WeaponCommon w = create_weapon(WeaponName::BeginnersProtector, 90, true, 1);
  const ArtifactEffectConfig sets = create_target_function(T::XiaoDefault, {}, xiao, w)->default_artifact_config();
  EXPECT_EQ(sets.of(ArtifactSetName::VermillionHereafter).number("rate_q"), 1.0);
  EXPECT_EQ(sets.of(ArtifactSetName::VermillionHereafter).number("stack"), 4.0);
  EXPECT_EQ(sets.of(ArtifactSetName::EchoesOfAnOffering).number("rate"), 0.5053283764473575) << "others untouched";

  const CharacterCommon albedo = testing::character(CharacterName::Albedo);
  const WeaponCommon sword = create_weapon(WeaponName::DullBlade, 90, true, 1);
  EXPECT_EQ(create_target_function(T::AlbedoDefault, {}, albedo, sword)
                ->default_artifact_config()
                .of(ArtifactSetName::HuskOfOpulentDreams)
                .number("level"),
            4.0);
}

TEST(AnemoGeoDendroTargetFunctions, ARechargeDemandOfZeroCountsAsMet) {
  // KaedeharaKazuhaDamage divides by its demand; a demand of 0 must not give NaN.
  const CharacterCommon c = testing::character(CharacterName::KaedeharaKazuha);
  const WeaponCommon w = create_weapon(WeaponName::DullBlade, 90, true, 1);
  const auto tf = create_target_function(T::KaedeharaKazuhaDamage,
                                         testing::options("KaedeharaKazuhaDamage", {{"recharge_demand", 0}}), c, w);
  SimpleGraph g = testing::stat_graph({.def = 2000, .recharge = 1.2});
  const Enemy enemy = Enemy::default_enemy();
  EXPECT_NEAR(tf->objective(g, TargetFunctionContext{c, w, {}, enemy}), 1000 * 3.2346 * kHit + 5 * 1000 * 2.16 * kHit,
              1e-6);
}

TEST(AnemoGeoDendroTargetFunctions, OnlyTheTwoHintedFunctionsHaveAHint) {
  const CharacterCommon c = testing::character(CharacterName::Zhongli);
  const WeaponCommon w = create_weapon(WeaponName::BeginnersProtector, 90, true, 1);
  EXPECT_THROW(create_target_function(T::ZhongliDefault, {}, c, w)->optimization_hint(), std::exception);
}

}  // namespace
}  // namespace zelo
