// Columbina's Lunar hits through her own entries, worked out by hand from the
// Lunar formula (k·S·(1 + 6·EM/(EM+2000) + B)·(1 + BASE) + F, then crit,
// elevation and RES; level-90 enemy, 10 % RES), the sheet's balance of her
// three Gravity Interferences, her effects and her party buffs.
#include <gtest/gtest.h>

#include <cmath>

#include "core/characters/hydro/columbina_tables.h"
#include "core/damage/complicated_builder.h"
#include "core/target_function/target_function.h"
#include "engine/characters/pyro_hydro/fixtures.h"

namespace zelo::pyro_hydro_test {
namespace {

using A = AttributeName;
using columbina::Id;

// One Columbina set-up, from which a test takes either a panel of attributes or, through hit, the
// damage of one entry. The talent field counts from zero and goes to her three talents alike, so 9
// is level 10 and 0 is level 1. The tests fill the fields by position (constellation, talent,
// options, moonsign, buffs), so their order must not change without changing the tests.
struct Columbina {
  int constellation = 0;
  int talent = 9;
  ConfigValue options = {};
  Moonsign moonsign = Moonsign::None;
  std::vector<BuffRequest> buffs = {};

  // The party goes in when the character is created, so the Moonsign has to be set before that
  // call. The options and the buffs join later, in the set-up.
  CharacterSetup prepare() const {
    PartyState party;
    party.moonsign = moonsign;
    const CharacterCommon c =
        create_character(CharacterName::Columbina, 90, false, constellation, talent, talent, talent, party);
    return CharacterSetup(c, options, create_weapon(WeaponName::ApprenticesNotes, 90, false, 1), {}, buffs,
                          ArtifactEffectConfig::all_default());
  }
  // Builds a new graph on each call, without artifacts, so a buff pushed after one call shows up
  // in the next panel.
  SimpleGraph panel() const {
    SimpleGraph g;
    build_attribute(g, prepare(), std::span<const Artifact>{});
    return g;
  }
};

// Flat HP and mastery added so that her panel holds exactly `hp` and `em`.
Columbina at_stats(Columbina m, double hp, double em) {
  // Measured once, before a buff is pushed: each buff is the gap between the wanted and the
  // present value, so a panel of 15000 HP asked for 40000 gets 25000 flat HP. A gap may be
  // negative. The parameter is a copy, so the caller's set-up keeps its own buffs.
  SimpleGraph g = m.panel();
  m.buffs.push_back({BuffName::HPFixed, config("HPFixed", {{"value", hp - g.get_value(A::HP)}})});
  m.buffs.push_back({BuffName::ElementalMastery, config("ElementalMastery", {{"value", em - g.total_em()}})});
  return m;
}

// Kind and element travel with the numbers, so a test can check that the entry was classed as the
// right reaction as well as scaled correctly.
struct Lunar {
  HitKind kind;
  Element element;
  DamageResult result;
};

// The id is cast to a position in her entry list, so the enum and the list must keep the same
// order. The graph has to be built before the entry is filled, and the same graph then goes to
// compute. The 90 passed there is her own level, as set in prepare.
Lunar hit(const Columbina& m, Id id) {
  const CharacterSetup s = m.prepare();
  ComplicatedGraph g;
  build_attribute(g, s, std::span<const Artifact>{});
  ComplicatedDamageBuilder b;
  const HitSpec h = fill_damage_entry(s.character, g, static_cast<int>(id), {}, b);
  return {h.kind, h.element, b.compute(g, h, 90, Enemy::default_enemy()).normal};
}

// Baseline with the domain, the Lunacy stacks and Lunar Brilliance switched off by name, so
// comparisons against it do not depend on what these options default to.
const ConfigValue kPlain = config("Columbina", {{"in_domain", 0}, {"lunacy_stack", 0}, {"c2_brilliance", 0}});

TEST(ColumbinaLunar, GravityInterferencesAreBalancedAsTheSheetSays) {
  // columbina_gravity_balance, talent level 1: Lunar-Charged 0.04704 × 3 =
  // 0.14112 Max HP and Lunar-Crystallize 0.08824 × 1.6 = 0.14118 Max HP;
  // Lunar-Bloom 5 × 0.01408 × 1 = 0.0704, half of them. The tables hold the
  // game's four decimals (0.047, 0.0882, 0.0141), so each ratio is within its
  // rounding (half a unit of the fourth decimal times its constants).
  const double hp = 30000, base = 0.06;  // Base DMG 0.2 % per 1,000 Max HP
  // 30000 Max HP gives 30 × 0.2 % = 6 %, which stays below the 7 % cap, and zero mastery leaves
  // the reaction factor at 1.
  const Columbina m = at_stats({0, 0, kPlain}, hp, 0);
  // The part the three hits share: 30000 × 1.06 × 0.9 = 28620. DEF does not enter a Lunar hit, so
  // there is no further factor of 0.5.
  const double unit = hp * (1 + base) * 0.9;
  const Lunar lc = hit(m, Id::EInterferenceCharged);
  const Lunar lb = hit(m, Id::EInterferenceBloom);
  const Lunar lcr = hit(m, Id::EInterferenceCrystallize);
  EXPECT_EQ(lc.kind, HitKind::LunarCharged);
  EXPECT_EQ(lc.element, Element::Electro);
  EXPECT_EQ(lb.kind, HitKind::LunarBloom);
  EXPECT_EQ(lb.element, Element::Dendro);
  EXPECT_EQ(lcr.kind, HitKind::LunarCrystallize);
  EXPECT_EQ(lcr.element, Element::Geo);
  // Exact check against the stored four decimals: 3 × 0.047 × 28620 = 4035.42 for Lunar-Charged
  // and 0.0141 × 28620 = 403.54 for a single Lunar-Bloom hit. The non-critical result is compared,
  // so her CRIT stats play no part.
  EXPECT_NEAR(lc.result.non_critical, 3 * 0.047 * unit, 1e-6);
  EXPECT_NEAR(lcr.result.non_critical, 1.6 * 0.0882 * unit, 1e-6);
  EXPECT_NEAR(5 * lb.result.non_critical, 5 * 0.0141 * unit, 1e-6);
  // Check against the sheet's ratios with the rounding allowed for: 3 × 0.047 = 0.141 misses
  // 0.14112 by 0.00012, inside the permitted 0.00015.
  EXPECT_NEAR(lc.result.non_critical / unit, 0.14112, 3 * 0.5e-4);
  EXPECT_NEAR(lcr.result.non_critical / unit, 0.14118, 1.6 * 0.5e-4);
  EXPECT_NEAR(5 * lb.result.non_critical / unit, 0.0704, 5 * 0.5e-4);
}

TEST(ColumbinaLunar, MoondewCleanseInHerDomain) {
  // Talent 10 (0.0272 Max HP), Max HP 40000 (Base min(8 %, 7 %)), EM 100,
  // Lunar Domain at burst 10 +40 %, three Lunacy stacks (+15 % CRIT Rate):
  // 0.0272 × 40000 × (1 + 600/2100 + 0.4) × 1.07 × 0.9 = 1766.197; with CR
  // 5 % + 19.2 % + 15 % and CD 50 %: × 1.196 = 2112.372.
  const Columbina m = at_stats({0, 9, config("Columbina", {{"in_domain", 1}, {"lunacy_stack", 3}})}, 40000, 100);
  const Lunar r = hit(m, Id::ChargedMoondew);
  EXPECT_EQ(r.kind, HitKind::LunarBloom);
  EXPECT_NEAR(r.result.non_critical, 1766.1970, 1e-4);
  // The expectation is the non-critical hit times 1 + 0.392 × 0.5, so a wrong CRIT Rate from
  // Lunacy shows here and not in the check before.
  EXPECT_NEAR(r.result.expectation, 2112.3716, 1e-4);
}

TEST(ColumbinaLunar, LunarChargedInterferenceAtC4) {
  // Talent 10 (0.0847 Max HP), Max HP 40000, EM 100, domain +40 %, Base 7 %,
  // C4 adds 12.5 % Max HP after the product, C1-C4 elevate by 11.5 %:
  // (3 × 3388 × 1.68571 × 1.07 + 5000) × 0.9 × 1.115 = 23414.617;
  // expectation × 1.196 = 28003.882.
  const Columbina m =
      at_stats({4, 9, config("Columbina", {{"in_domain", 1}, {"lunacy_stack", 3}, {"c2_brilliance", 0}})}, 40000, 100);
  // The 5000 joins after the Base DMG factor but before RES and elevation. If it were multiplied
  // by 1.07 too, it would count as 5350 and the hit would come out about 351 higher.
  const Lunar r = hit(m, Id::EInterferenceCharged);
  EXPECT_NEAR(r.result.non_critical, 23414.6173, 1e-4);
  EXPECT_NEAR(r.result.expectation, 28003.8823, 1e-4);
  // The C4 addition follows the reaction: 2.5 % of Max HP for Lunar-Bloom.
  const Columbina c3 =
      at_stats({3, 9, config("Columbina", {{"in_domain", 1}, {"lunacy_stack", 3}, {"c2_brilliance", 0}})}, 40000, 100);
  // Dividing by its own elevation makes the two constellations comparable. Both panels hold 40000
  // HP and 100 mastery, so what remains between them is the C4 addition after RES, 0.025 × 40000 ×
  // 0.9 = 900.
  const double bloom_c3 = hit(c3, Id::EInterferenceBloom).result.non_critical / 1.10;  // C3 elevates by 10 %
  EXPECT_NEAR(hit(m, Id::EInterferenceBloom).result.non_critical / 1.115, bloom_c3 + 0.025 * 40000 * 0.9, 1e-6);
}

TEST(ColumbinaLunar, EffectsFollowHerOptionsAndConstellations) {
  // A row states how much one attribute changes between two panels, so her base and ascension
  // stats cancel out. The elevation rows compare against C0, which makes the expected value the
  // sum up to that constellation: 0.085 at C2 and 0.2 at C6.
  struct Case {
    const char* what;
    Columbina with, without;
    A attribute;
    double expected;
  };
  const Case cases[] = {
      {"domain at burst 10", {0, 9, config("Columbina", {{"in_domain", 1}})}, {0, 9, kPlain}, A::LunarBonus, 0.4},
      {"domain at burst 13", {0, 12, config("Columbina", {{"in_domain", 1}})}, {0, 12, kPlain}, A::LunarBonus, 0.49},
      {"two Lunacy stacks", {0, 9, config("Columbina", {{"lunacy_stack", 2}})}, {0, 9, kPlain}, A::CriticalBase, 0.1},
      {"elevation at C2", {2, 9, kPlain}, {0, 9, kPlain}, A::LunarCrystallizeElevate, 0.085},
      {"elevation at C6", {6, 9, kPlain}, {0, 9, kPlain}, A::LunarBloomElevate, 0.2},
      {"C6 Hydro CRIT DMG in the domain", {6, 9, config("Columbina", {{"in_domain", 1}})}, {6, 9, kPlain},
       A::CriticalDamageHydro, 0.8},
      {"C6 Geo CRIT DMG with Lunar-Crystallize", {6, 9, config("Columbina", {{"in_domain", 1}, {"c6_reaction", 2}})},
       {6, 9, kPlain}, A::CriticalDamageGeo, 0.8},
      {"C6 no Electro CRIT DMG with Lunar-Crystallize",
       {6, 9, config("Columbina", {{"in_domain", 1}, {"c6_reaction", 2}})}, {6, 9, kPlain}, A::CriticalDamageElectro, 0.0},
  };
  for (const Case& c : cases) {
    SimpleGraph a = c.with.panel(), b = c.without.panel();
    EXPECT_NEAR(a.get_value(c.attribute) - b.get_value(c.attribute), c.expected, 1e-12) << c.what;
  }
  // Lunar Brilliance (C2): Max HP +40 % of base.
  SimpleGraph on = Columbina{2, 9, config("Columbina", {{"c2_brilliance", 1}})}.panel();
  SimpleGraph off = Columbina{2, 9, kPlain}.panel();
  EXPECT_NEAR(on.get_value(A::HP) - off.get_value(A::HP), 0.4 * on.get_value(A::HPBase), 1e-6);
  // Her Base DMG for all three types from her own Max HP, capped at 7 %.
  SimpleGraph g = at_stats({0, 9, kPlain}, 25000, 0).panel();
  // 25000 Max HP gives 25 × 0.2 % = 5 %. A value under the cap shows the slope, which 40000 HP
  // would hide behind the 7 %.
  for (A slot : {A::LunarChargedBase, A::LunarBloomBase, A::LunarCrystallizeBase})
    EXPECT_NEAR(g.get_value(slot), 0.05, 1e-12) << attribute_name_text(slot);
}

// Her buffs as a teammate receives them: each one goes alone onto an empty graph, so the expected
// numbers are absolute values and not differences between two panels.
TEST(ColumbinaLunar, PartyBuffs) {
  struct Case {
    const char* what;
    BuffName buff;
    ConfigValue options;
    Moonsign moonsign;
    std::vector<std::pair<A, double>> expected;
  };
  using B = BuffName;
  // Her stats come in as options, since she is not in the graph. Here skill3 counts from one: 10
  // gives the 0.4 that talent 9 gives above. The gravity option is 0 for Lunar-Charged, 1 for
  // Lunar-Bloom and 2 for Lunar-Crystallize; C2 then turns 50000 HP into 1 % = 500 ATK or DEF, or
  // 0.35 % = 175 mastery. Rows expecting 0 check that another reaction's stat stays out, or that
  // Nascent Gleam is not enough.
  const Case cases[] = {
      {"benediction", B::ColumbinaBenediction, config("ColumbinaBenediction", {{"hp", 20000}}), Moonsign::None,
       {{A::LunarChargedBase, 0.04}, {A::LunarBloomBase, 0.04}, {A::LunarCrystallizeBase, 0.04}}},
      {"benediction cap", B::ColumbinaBenediction, config("ColumbinaBenediction", {{"hp", 50000}}), Moonsign::None,
       {{A::LunarBloomBase, 0.07}}},
      {"domain at burst 1", B::ColumbinaQ, config("ColumbinaQ", {{"skill3", 1}}), Moonsign::None, {{A::LunarBonus, 0.13}}},
      {"domain at burst 10", B::ColumbinaQ, config("ColumbinaQ", {{"skill3", 10}}), Moonsign::None, {{A::LunarBonus, 0.4}}},
      {"elevation at C4", B::ColumbinaElevation, config("ColumbinaElevation", {{"constellation", 4}}), Moonsign::None,
       {{A::LunarChargedElevate, 0.115}, {A::LunarBloomElevate, 0.115}, {A::LunarCrystallizeElevate, 0.115}}},
      {"C2 Lunar-Charged ATK", B::ColumbinaC2, config("ColumbinaC2", {{"hp", 50000}, {"gravity", 0}}),
       Moonsign::AscendantGleam, {{A::ATKFixed, 500}, {A::DEFFixed, 0}}},
      {"C2 Lunar-Bloom mastery", B::ColumbinaC2, config("ColumbinaC2", {{"hp", 50000}, {"gravity", 1}}),
       Moonsign::AscendantGleam, {{A::ElementalMasteryExtra, 175}, {A::ATKFixed, 0}}},
      {"C2 Lunar-Crystallize DEF", B::ColumbinaC2, config("ColumbinaC2", {{"hp", 50000}, {"gravity", 2}}),
       Moonsign::AscendantGleam, {{A::DEFFixed, 500}}},
      {"C2 below Ascendant Gleam", B::ColumbinaC2, config("ColumbinaC2", {{"hp", 50000}, {"gravity", 0}}),
       Moonsign::NascentGleam, {{A::ATKFixed, 0}}},
      {"C6 Lunar-Bloom", B::ColumbinaC6, config("ColumbinaC6", {{"gravity", 1}}), Moonsign::None,
       {{A::CriticalDamageHydro, 0.8}, {A::CriticalDamageDendro, 0.8}, {A::CriticalDamageElectro, 0}}},
  };
  for (const Case& c : cases) {
    PartyState party;
    party.moonsign = c.moonsign;
    SimpleGraph g;
    create_buff(c.buff, c.options, party)->change_attribute(g);
    for (const auto& [a, v] : c.expected) EXPECT_NEAR(g.get_value(a), v, 1e-12) << c.what << " " << attribute_name_text(a);
  }
}

TEST(ColumbinaLunar, DefaultObjectiveOnAFivePieceSet) {
  // Max HP sands, Hydro goblet, CRIT Rate head, and the sub stats a built
  // Columbina carries.
  const auto piece = [](ArtifactSlotName slot, StatName main, double v) {
    Artifact a;
    a.set_name = ArtifactSetName::TenacityOfTheMillelith;
    a.slot = slot;
    a.level = 20;
    a.star = 5;
    a.main_stat = {main, v};
    // The five pieces share these sub stats, so together they add 0.35 CRIT Rate, 0.7 CRIT DMG, 50
    // % HP and 0.3 Recharge.
    a.sub_stats = {{StatName::CriticalRate, 0.07}, {StatName::CriticalDamage, 0.14}, {StatName::HPPercentage, 0.1},
                   {StatName::Recharge, 0.06}};
    return a;
  };
  const std::vector<Artifact> artifacts = {
      piece(ArtifactSlotName::Flower, StatName::HPFixed, 4780), piece(ArtifactSlotName::Feather, StatName::ATKFixed, 311),
      piece(ArtifactSlotName::Sand, StatName::HPPercentage, 0.466), piece(ArtifactSlotName::Goblet, StatName::HydroBonus, 0.466),
      piece(ArtifactSlotName::Head, StatName::CriticalRate, 0.311)};
  for (int gravity : {0, 1, 2}) {
    // Ascendant Gleam matters at C2: in the PartyBuffs test the C2 stats appear under it and are 0
    // under Nascent Gleam.
    const Columbina m{2, 9, {}, Moonsign::AscendantGleam};
    const CharacterSetup s = m.prepare();
    SimpleGraph g;
    build_attribute(g, s, artifacts);
    std::vector<const Artifact*> pointers;
    // The loop must go by reference: the pointers have to reach the pieces in the vector, which
    // outlives the objective call, and not a copy that ends with the iteration.
    for (const Artifact& a : artifacts) pointers.push_back(&a);
    const Enemy enemy = Enemy::default_enemy();
    const auto f = create_target_function(TargetFunctionName::ColumbinaDefault,
                                          config("ColumbinaDefault", {{"gravity", gravity}}), s.character, s.weapon);
    const double v = f->objective(g, TargetFunctionContext{s.character, s.weapon, pointers, enemy});
    // No hand-worked value stands behind this check. It catches NaN, infinity and a score of 0,
    // and prints the gravity that failed.
    EXPECT_TRUE(std::isfinite(v) && v > 0) << gravity << " " << v;
  }
}

}  // namespace
}  // namespace zelo::pyro_hydro_test
