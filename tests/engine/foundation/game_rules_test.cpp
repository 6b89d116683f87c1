// The game's rules since Lunar reactions, checked against the worked examples
// of the rules sheet: every value within half a unit of the sheet's last
// printed digit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/attribute/complicated_graph.h"
#include "core/attribute/simple_graph.h"
#include "core/character/character.h"
#include "core/common/error.h"
#include "core/damage/complicated_builder.h"
#include "core/damage/level_tables.h"
#include "core/damage/simple_builder.h"
#include "core/damage/transformative.h"

namespace zelo {
namespace {

using A = AttributeName;

// One value to add to a graph. Slots naming the same attribute add up, which some tests use to
// check that a cap applies to the sum.
struct Slot {
  A attribute;
  double value;
};

// A graph holding exactly the given slots (crit from zero, not the game's 5%/50%).
template <class G>
void fill(G& g, const std::vector<Slot>& slots) {
  for (const Slot& s : slots) g.add_value(s.attribute, "test", s.value);
}

// One direct hit of `kind` scaled on `stat` by `ratio`, through the fast and
// the labelled builder, which must agree bit for bit.
struct Direct {
  HitKind kind;
  Element element;
  // Chosen by its base attribute: one of ATKBase, DEFBase, HPBase or ElementalMastery. Another
  // value adds no ratio at all in direct(), and the hit would lose its scaling without an error.
  A stat;
  double ratio;
  std::vector<Slot> slots;
  // Extra steps on the builder beyond the ratio, such as a flat addition. It takes the base class
  // because direct() runs it once on each builder, so it must not keep state from one call to the
  // next.
  std::function<void(DamageBuilder&)> own = [](DamageBuilder&) {};
};

// Feeds the same slots, ratio and hit to both builders, compares them, and returns the fast result
// for the caller to check. The hit is always an elemental burst at level 90 against the default
// enemy.
DamageResult direct(const Direct& d) {
  // Shared by both builders so that they receive the same terms in the same order.
  auto scale = [&](DamageBuilder& b) {
    if (d.stat == A::ATKBase) b.add_atk_ratio("技能倍率", d.ratio);
    if (d.stat == A::DEFBase) b.add_def_ratio("技能倍率", d.ratio);
    if (d.stat == A::HPBase) b.add_hp_ratio("技能倍率", d.ratio);
    if (d.stat == A::ElementalMastery) b.add_em_ratio("技能倍率", d.ratio);
    d.own(b);
  };
  const HitSpec hit_spec{d.element, SkillType::ElementalBurst, d.kind};
  SimpleGraph g;
  fill(g, d.slots);
  SimpleDamageBuilder fast;
  scale(fast);
  const DamageOutput out = fast.compute(g, hit_spec, 90, Enemy::default_enemy());

  ComplicatedGraph cg;
  fill(cg, d.slots);
  ComplicatedDamageBuilder labelled;
  scale(labelled);
  const DamageAnalysis a = labelled.compute(cg, hit_spec, 90, Enemy::default_enemy());
  // Compared with EXPECT_EQ on purpose: a different order of additions or multiplications in one
  // builder can already break this.
  EXPECT_EQ(a.normal.expectation, out.normal.expectation);
  EXPECT_EQ(a.normal.non_critical, out.normal.non_critical);
  EXPECT_FALSE(out.melt || out.vaporize || out.spread || out.aggravate) << "a Lunar hit takes no reaction";
  return out.normal;
}

TEST(LunarDirectHits, SheetExamples) {
  struct Case {
    std::string name;
    Direct hit;
    double non_critical, expectation;  // < 0: not printed by the sheet
  };
  // First row, traced: 0.65 * 2500 = 1625, times 3 for Lunar-Charged, times 1.14, times the
  // mastery bracket 1 + 6 * 200 / 2200, times 0.9 for resistance gives 7729.98. In the Pale Hymn
  // row the order shows: 1500 * 1.14 * 3 = 5130, then the flat 4000.32 is added, and only then
  // come the elevation 1.25, resistance 0.9 and the crit average 1.72, which gives 17667.17.
  const std::vector<Case> cases = {
      {"lc_direct_ineffa_a1: 65% ATK, ATK 2500, EM 200, Base DMG 14%",
       {HitKind::LunarCharged, Element::Electro, A::ATKBase, 0.65,
        {{A::ATKBase, 2500}, {A::ElementalMastery, 200}, {A::LunarChargedBase, 0.14}}},
       7729.98, -1},
      {"Flins final phase: talent 10, ATK 3000, EM 220, B 20%, Base 14%, elevated 45%, CR 70% CD 160%",
       {HitKind::LunarCharged, Element::Electro, A::ATKBase, 2.104704,
        {{A::ATKBase, 3000}, {A::ElementalMastery, 220}, {A::LunarChargedBonus, 0.2}, {A::LunarChargedBase, 0.14},
         {A::LunarChargedElevate, 0.45}, {A::CriticalBase, 0.7}, {A::CriticalDamageBase, 1.6}}},
       50572.60, 107213.91},
      {"lb_direct_lauma_c6_na: 150% EM at EM 1000, Pale Hymn 400.032% EM flat, elevated 25%, CR 60% CD 120%",
       {HitKind::LunarBloom, Element::Dendro, A::ElementalMastery, 1.5,
        {{A::ElementalMastery, 1000}, {A::LunarBloomBase, 0.14}, {A::LunarBloomElevate, 0.25},
         {A::CriticalBase, 0.6}, {A::CriticalDamageBase, 1.2}},
        [](DamageBuilder& b) { b.add_extra_damage("Pale Hymn", 4.00032 * 1000); }},
       -1, 17667.17},
      {"lcr_direct_zibai_stride2: talent 10, DEF 3000, EM 60, Base 14%, 60% DEF flat",
       {HitKind::LunarCrystallize, Element::Geo, A::DEFBase, 2.537424,
        {{A::DEFBase, 3000}, {A::ElementalMastery, 60}, {A::LunarCrystallizeBase, 0.14}, {A::LunarCrystallizeExtra, 1800}}},
       16300.13, -1},
      {"stellar_direct_sandrone_q: Ray talent 10, ATK 3000, EM 160, Base 14%",
       {HitKind::StellarConduct, Element::Cryo, A::ATKBase, 3.9696,
        {{A::ATKBase, 3000}, {A::ElementalMastery, 160}, {A::StellarConductBase, 0.14}}},
       17648.84, -1},
  };
  for (const Case& c : cases) {
    // direct() has expectations of its own; the trace puts the case's name on their failures too.
    SCOPED_TRACE(c.name);
    const DamageResult r = direct(c.hit);
    // The -1 marks a figure the sheet leaves out, so that check is skipped.
    if (c.non_critical >= 0) EXPECT_NEAR(r.non_critical, c.non_critical, 0.005);
    if (c.expectation >= 0) EXPECT_NEAR(r.expectation, c.expectation, 0.005);
  }
}

TEST(LunarDirectHits, IgnoreDefenceAndOrdinaryBonusesButTakeTheirOwnPools) {
  const std::vector<Slot> plain = {{A::ATKBase, 2000}};
  // The reference for the whole test: 3 * 2000 * 0.9 = 5400, with no 0.5 for defence and a crit
  // rate of zero.
  const double base = direct({HitKind::LunarCharged, Element::Electro, A::ATKBase, 1.0, plain}).non_critical;
  EXPECT_NEAR(base, 3.0 * 2000 * 0.9, 1e-9);
  // Everything an ordinary hit reads and a Lunar hit must not.
  for (A ignored : {A::DEFMinus, A::BonusBase, A::BonusElectro, A::BonusElementalBurst, A::ExtraDmgBase,
                    A::ATKRatioBase, A::CriticalElementalBurst, A::LunarBloomBonus, A::StellarConductBonus}) {
    std::vector<Slot> s = plain;
    s.push_back({ignored, 0.5});
    // Without crit damage a crit rate that leaked in would change nothing and go unseen. The burst
    // pools are a real test as well, because direct() sends an elemental burst; the last two
    // attributes belong to other hit types.
    s.push_back({A::CriticalDamageBase, 1.0});
    EXPECT_EQ(direct({HitKind::LunarCharged, Element::Electro, A::ATKBase, 1.0, s}).expectation, base)
        << attribute_name_text(ignored);
  }
  // And what it reads: its type's pools, the pools of all Lunar DMG, its element's crit and RES.
  struct Read {
    A attribute;
    // `value` goes into the graph; `factor` is how much the expectation must grow over the
    // reference.
    double value, factor;
  };
  // The crit rows give 1 + 0.5 * 1.0 = 1.5 through the crit damage added below. Removing 0.1
  // resistance takes the default enemy to zero, so the factor undoes the 0.9 already in the
  // reference.
  for (const Read& r : std::vector<Read>{{A::LunarChargedBonus, 0.5, 1.5},
                                         {A::LunarBonus, 0.5, 1.5},
                                         {A::LunarChargedBase, 0.5, 1.5},
                                         {A::LunarChargedElevate, 0.5, 1.5},
                                         {A::ResMinusElectro, 0.1, 1.0 / 0.9},
                                         {A::CriticalElectro, 0.5, 1.5},
                                         {A::LunarCritical, 0.5, 1.5},
                                         {A::LunarChargedCritical, 0.5, 1.5}}) {
    std::vector<Slot> s = plain;
    s.push_back({r.attribute, r.value});
    s.push_back({A::CriticalDamageBase, 1.0});
    EXPECT_NEAR(direct({HitKind::LunarCharged, Element::Electro, A::ATKBase, 1.0, s}).expectation, base * r.factor,
                1e-6)
        << attribute_name_text(r.attribute);
  }
  // The bonus doubles 6000 to 12000, the flat 1000 joins after it, and resistance applies to both:
  // 13000 * 0.9 = 11700. If the bonus raised the flat part too, the result would be 12600.
  std::vector<Slot> flat = plain;
  flat.push_back({A::LunarChargedExtra, 1000});
  flat.push_back({A::LunarChargedBonus, 1.0});
  EXPECT_NEAR(direct({HitKind::LunarCharged, Element::Electro, A::ATKBase, 1.0, flat}).non_critical,
              (3.0 * 2000 * 2.0 + 1000) * 0.9, 1e-6)
      << "a flat addition is not raised by the DMG bonus";
}

// Computes all the reactions from the slots alone. Nothing is preset, so crit rate, crit damage
// and mastery are zero unless a test adds them.
TransformativeDamage reactions(const std::vector<Slot>& slots, int level = 90, const PartyState& party = {},
                               const Enemy& enemy = Enemy::default_enemy()) {
  SimpleGraph g;
  fill(g, slots);
  return transformative_damage(level, g, enemy, party);
}

TEST(TransformativeReactions, SheetExamples) {
  // With no mastery each of these is the factor in the message times 1446.85 times 0.9; Overloaded
  // gives 2.75 * 1446.85 * 0.9 = 3580.96.
  const TransformativeDamage em0 = reactions({});
  EXPECT_NEAR(em0.overload, 3580.96, 0.005) << "Overloaded 2.75";
  EXPECT_NEAR(em0.electro_charged, 2604.34, 0.005) << "Electro-Charged 2.0";
  EXPECT_NEAR(em0.superconduct, 1953.25, 0.005) << "Superconduct 1.5";
  EXPECT_NEAR(em0.shatter, 3906.50, 0.005) << "Shattered 3.0";

  // The two crit rates add up to 0.35, and a reaction crit adds 100% here: 14509.87 * 1.35 =
  // 19588.33. The last Bloom check asks for a rate of 3 and must end at exactly double.
  const TransformativeDamage bloom = reactions({{A::ElementalMastery, 800}, {A::BloomCritical, 0.15}, {A::BloomCritical, 0.2}});
  EXPECT_NEAR(bloom.bloom, 19588.33, 0.005) << "trans_bloom_crit_lauma_nahida";
  EXPECT_NEAR(reactions({{A::ElementalMastery, 800}}).bloom, 14509.87, 0.005);
  EXPECT_NEAR(reactions({{A::ElementalMastery, 800}, {A::BloomCritical, 3.0}}).bloom, 2 * 14509.87, 0.01)
      << "the crit rate of reactions is capped at 100%";

  EXPECT_NEAR(reactions({{A::ElementalMastery, 500}}).crystallize, 4016.04, 0.005) << "crystallize_shield_L90";
  EXPECT_NEAR(reactions({{A::ElementalMastery, 1000}}, 100).hyperbloom, 28639.24, 0.005) << "trans_hyperbloom_L100";

  Enemy no_res = Enemy::default_enemy();
  // The published figure has no resistance in it. What remains is 0.6 * 1446.85 * (6.33 + 4.5 +
  // 0.6), about 9925.4; it is printed to one decimal, hence the wider tolerance.
  no_res.res.fill(0.0);
  EXPECT_NEAR(reactions({{A::ElementalMastery, 1000}, {A::EnhanceSwirlBase, 4.5}, {A::EnhanceSwirlBase, 0.6}}, 90, {},
                        no_res)
                  .swirl_pyro,
              9925.4, 0.05)
      << "trans_swirl_published_mizuki";
}

TEST(TransformativeReactions, FlatAdditionsComeAfterTheBracket) {
  const double v = reaction_level_multiplier(90);
  const double f = 1 + 16 * 1000.0 / 3000.0;
  const TransformativeDamage t =
      reactions({{A::ElementalMastery, 1000}, {A::ExtraDmgSwirl, 5000}, {A::ExtraDmgBloom, 5000},
                 {A::ExtraDmgHyperbloom, 5000}, {A::ExtraDmgBurgeon, 5000}});
  // The flat 5000 is not raised by mastery but is lowered by resistance. For Swirl that is (5498.0
  // + 5000) * 0.9, about 9448.2. Adding it inside the mastery bracket would multiply it by f,
  // about 6.33.
  EXPECT_NEAR(t.swirl_cryo, (f * 0.6 * v + 5000) * 0.9, 1e-6);
  EXPECT_NEAR(t.bloom, (f * 2.0 * v + 5000) * 0.9, 1e-6);
  EXPECT_NEAR(t.hyperbloom, (f * 3.0 * v + 5000) * 0.9, 1e-6);
  EXPECT_NEAR(t.burgeon, (f * 3.0 * v + 5000) * 0.9, 1e-6);
}

TEST(LunarReactions, SheetExamples) {
  const std::vector<Slot> em300 = {{A::ElementalMastery, 300}, {A::LunarChargedBase, 0.14}};
  const TransformativeDamage t = reactions(em300);
  // 3 * 1446.85 * 1.14 * (1 + 6 * 300 / 2300) * 0.9 = 7938.70. Unlike the older reactions, this
  // one takes the character's own crit: 60% at 120% gives the factor 1.72 used below.
  EXPECT_NEAR(t.lunar_charged.non_critical, 7938.70, 0.005) << "lc_reaction_single_noncrit";
  std::vector<Slot> crit = em300;
  crit.push_back({A::CriticalBase, 0.6});
  crit.push_back({A::CriticalDamageBase, 1.2});
  const TransformativeDamage c = reactions(crit);
  EXPECT_NEAR(c.lunar_charged.expectation, 13654.56, 0.005);
  EXPECT_EQ(c.lunar_charged_strike, c.lunar_charged.expectation) << "alone, a strike is the own contribution";

  // Lunar-Crystallize: 1.6 of the level's value, Geo RES.
  EXPECT_NEAR(reactions({}).lunar_crystallize.non_critical, 1.6 * 1446.853515625 * 0.9, 1e-6);
  // Removing 0.1 Geo resistance brings it to zero, so the 0.9 disappears.
  EXPECT_NEAR(reactions({{A::ResMinusGeo, 0.1}}).lunar_crystallize.non_critical, 1.6 * 1446.853515625, 1e-6);
}

TEST(LunarReactions, StrikeOfSeveralContributorsSortsRolledValues) {
  // The larger rolled value counts in full and the other by half, so who is first depends on the
  // crits. If a crits (20000), b adds 7500 or 3000, on average 25700 in total. If a does not, b's
  // crit leads with 15000 + 5000, otherwise it is 10000 + 3000, on average 17200. The mean of both
  // is 21450. Sorting the averages 15000 and 11400 instead would give 20700, which is too low.
  const Contribution a{10000, 0.5, 1.0}, b{6000, 0.6, 1.5};
  const std::vector<Contribution> two = {a, b};
  EXPECT_NEAR(contributed_strike(two), 21450, 1e-9) << "lc_team_expectation";
  const std::vector<Contribution> swapped = {b, a};
  EXPECT_NEAR(contributed_strike(swapped), 21450, 1e-9) << "the order given does not matter";

  // Without crits the strike is the weighted sum of the sorted values.
  const std::vector<Contribution> four = {{100, 0, 0}, {400, 0, 0}, {200, 0, 0}, {300, 0, 0}};
  // Weights by rank are 1, 1/2, 1/12 and 1/12, so this is 400 + 150 + 16.67 + 8.33 = 575. The list
  // is given unsorted on purpose.
  EXPECT_NEAR(contributed_strike(four), 400 + 300 / 2.0 + 200 / 12.0 + 100 / 12.0, 1e-9);

  // Through the party: the character (10000 non-crit) and one other contributor.
  PartyState party;
  // The second contributor is huge so that it would be noticed at once if it entered the
  // Lunar-Charged strike.
  party.contributors = {{LunarReaction::LunarCharged, 6000, 0.6, 1.5}, {LunarReaction::LunarCrystallize, 1e6, 1, 1}};
  // k is the character's own hit with no bonus, about 3906.5. Solving k * (1 + base) = 10000 for
  // the base bonus makes this character match contributor a above, so the same 21450 must come
  // out.
  const double k = 3.0 * 1446.853515625 * 0.9;
  const TransformativeDamage t = reactions({{A::LunarChargedBase, 10000 / k - 1}, {A::CriticalBase, 0.5},
                                            {A::CriticalDamageBase, 1.0}},
                                           90, party);
  EXPECT_NEAR(t.lunar_charged.non_critical, 10000, 1e-6);
  EXPECT_NEAR(t.lunar_charged_strike, 21450, 1e-6);
  EXPECT_GT(t.lunar_crystallize_strike, 1e6) << "contributors count for their own reaction only";
}

TEST(LunarReactions, MasteryTermOfTheFamily) {
  // The curve is 6 * em / (em + 2000): 3000 / 2500 = 1.2 here, and 6000 / 3000 = 2 on the next
  // line.
  EXPECT_NEAR(lunar_mastery_term(500), 1.2, 1e-12);
  EXPECT_NEAR(lunar_mastery_term(1000), 2.0, 1e-12);
  EXPECT_NEAR(lunar_mastery_term(1500), 18.0 / 7.0, 1e-12);
}

TEST(DefenceMultiplier, ReductionsCapAtNinetyPercentIgnoreApart) {
  // The sheet's examples are against a level-100 enemy.
  Enemy enemy = Enemy::default_enemy();
  enemy.level = 100;
  // Returns the defence multiplier alone, by dividing out the 1000 ATK and the 0.9 for resistance.
  // The slots are taken by value because ATK is appended to them.
  auto hit = [&](std::vector<Slot> slots, int level = 90) {
    slots.push_back({A::ATKBase, 1000});
    SimpleGraph g;
    fill(g, slots);
    SimpleDamageBuilder b;
    b.add_atk_ratio("技能倍率", 1.0);
    return b.compute(g, HitSpec{Element::Physical, SkillType::ElementalSkill, HitKind::Damage}, level, enemy)
        .normal.non_critical /
           (1000 * 0.9);
  };
  // At most 90% comes off, so 200 * 0.1 = 20 stays: 190 / (190 + 20) = 0.9048. The next line would
  // give 190 / 200 = 0.95 without the cap.
  EXPECT_NEAR(hit({{A::DEFMinus, 1.1}}), 0.9048, 5e-5) << "def_cap_90";
  EXPECT_NEAR(hit({{A::DEFMinus, 0.95}}), 190.0 / 210.0, 1e-12) << "95% counts as 90%";
  EXPECT_NEAR(hit({{A::DEFMinus, 0.6}, {A::DEFMinus, 0.5}}), 190.0 / 210.0, 1e-12) << "the cap is on the sum";
  // The capped reduction and the ignored share multiply: 200 * 0.1 * 0.5 = 10 is left. Added to
  // the reduction, the 0.5 would vanish under the cap.
  EXPECT_NEAR(hit({{A::DEFMinus, 0.9}, {A::DEFPenetration, 0.5}}), 190.0 / 200.0, 1e-12) << "ignore stays apart";
  EXPECT_NEAR(hit({}, 100), 0.5, 1e-12) << "level 100 against level 100";
}

TEST(CharacterLevels, NinetyFiveAndHundred) {
  const CharacterCommon albedo = create_character(CharacterName::Albedo, 100, false, 0, 0, 0, 0);
  EXPECT_EQ(albedo.base_hp, 14166);
  EXPECT_EQ(albedo.base_atk, 308);
  EXPECT_EQ(albedo.base_def, 938);
  EXPECT_TRUE(albedo.has_talent2);
  const auto stat = ascension_stat(albedo);
  // Must stop the test when empty, since the next line dereferences it.
  ASSERT_TRUE(stat);
  EXPECT_DOUBLE_EQ(stat->second, 0.288) << "no ascension step past 90";

  const CharacterCommon l95 = create_character(CharacterName::Albedo, 95, false, 0, 0, 0, 0);
  const CharacterCommon l90 = create_character(CharacterName::Albedo, 90, false, 0, 0, 0, 0);
  // Level 95 is checked by order only: its base ATK must lie strictly between those of 90 and 100.
  EXPECT_GT(l95.base_atk, l90.base_atk);
  EXPECT_LT(l95.base_atk, albedo.base_atk);
  EXPECT_NEAR(reaction_level_multiplier(95), 1561.468, 1e-9);
  EXPECT_NEAR(crystallize_shield_base(100), 2198.814, 1e-9);

  // Past 90 the levels 95 and 100 are accepted, but their neighbours are refused and not rounded
  // or interpolated.
  for (int level : {0, 91, 94, 96, 99, 101})
    EXPECT_THROW(create_character(CharacterName::Albedo, level, false, 0, 0, 0, 0), EngineError) << level;
}

}  // namespace
}  // namespace zelo

namespace zelo {
namespace {

// Effects that read each other in a loop (ATK into mastery, mastery into ATK)
// fail with their reason on both graphs instead of recursing without end.
TEST(AttributeGraphs, ALoopOfEffectsFailsWithItsReason) {
  // Takes the common base class so that one definition builds the same loop in both graphs.
  // Reading mastery needs ATKBase, which in turn needs mastery; neither edge is wrong by itself.
  auto loop = [](Attribute& g) {
    g.add_value(AttributeName::ATKBase, "base", 1000);
    g.add_edge1(AttributeName::ATKBase, AttributeName::ElementalMastery, [](double x, double) { return 0.1 * x; }, "a");
    g.add_edge1(AttributeName::ElementalMastery, AttributeName::ATKBase, [](double x, double) { return x; }, "b");
  };
  ComplicatedGraph labelled;
  loop(labelled);
  SimpleGraph fast;
  loop(fast);
  for (Attribute* g : std::initializer_list<Attribute*>{&labelled, &fast}) {
    try {
      g->get_value(AttributeName::ElementalMastery);
      // Reached only if get_value returns, which would mean the loop went unnoticed.
      ADD_FAILURE() << "a loop was summed";
    } catch (const EngineError& e) {
      // The type alone is not enough: an EngineError raised for another reason must not pass as
      // loop detection.
      EXPECT_NE(std::string(e.what()).find("depend on each other in a loop"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace zelo
