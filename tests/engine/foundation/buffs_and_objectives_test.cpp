/*
 * Compares buffs and optimisation objectives with hand-worked numbers on a shared Hu Tao setup
 * built without artifacts. The buff tests read one attribute of a graph, either as the gain over
 * an unbuffed build or straight from an otherwise empty graph when the buff depends on the party.
 * The objective tests build the same attributes, may add extra values before scoring, and hold the
 * score against a product of ATK, crit damage and further multipliers, or against a hit computed
 * by the damage builder itself.
 */
#include <gtest/gtest.h>

#include "core/attribute/simple_graph.h"
#include "core/common/error.h"
#include "core/damage/simple_builder.h"
#include "core/target_function/target_function.h"
#include "engine/foundation/test_setups.h"

namespace zelo {
namespace {

using A = AttributeName;
using testing::config;

// Builds the setup twice, with and without the buffs, and returns the difference in one attribute,
// so the share of character and weapon drops out. This holds only while the arguments spelled out
// here describe the same build as the defaults of hu_tao_setup(); a change to those defaults would
// leak into the differences.
double after_buffs(std::vector<BuffRequest> buffs, A read) {
  SimpleGraph g;
  build_attribute(g, testing::hu_tao_setup(90, false, {}, 1, {}, std::move(buffs)), std::span<const Artifact>());
  SimpleGraph bare;
  build_attribute(bare, testing::hu_tao_setup(), std::span<const Artifact>());
  return g.get_value(read) - bare.get_value(read);
}

TEST(Buffs, GenericAndTeamBuffs) {
  struct Case {
    const char* what;
    std::vector<BuffRequest> buffs;
    A read;
    double expected;
  };
  // Expected values are gains, not totals. Recharge takes percent points, so 20 becomes 0.2, and
  // the Bennett row gives 800 * 1.39 = 1112 flat ATK. ATKPercentage is read as an amount of ATK
  // and not as a fraction: 25% of the 714 base is 178.5. Viridescent's 0.4 goes to the element
  // named in its options, which the Hydro row checks from the other side.
  const Case cases[] = {
      {"recharge percent", {{BuffName::Recharge, config("Recharge", {{"p", 20}})}}, A::Recharge, 0.2},
      {"bennett burst by hand", {{BuffName::BennettQ, config("BennettQ", {{"base_atk", 800}, {"c1", 1}, {"skill3", 13}})}},
       A::ATKFixed, 800 * (1.19 + 0.2)},
      {"bennett burst without options", {{BuffName::BennettQ, {}}}, A::ATKFixed, 0},
      {"the same buff twice applies twice",
       {{BuffName::ATKFixed, config("ATKFixed", {{"value", 100}})}, {BuffName::ATKFixed, config("ATKFixed", {{"value", 100}})}},
       A::ATKFixed, 200},
      {"viridescent lowers only its element",
       {{BuffName::ViridescentVenerer4, config("ViridescentVenerer4", {{"element", double(Element::Pyro)}})}},
       A::ResMinusPyro, 0.4},
      {"viridescent leaves other elements",
       {{BuffName::ViridescentVenerer4, config("ViridescentVenerer4", {{"element", double(Element::Pyro)}})}},
       A::ResMinusHydro, 0},
      {"pyro resonance", {{BuffName::ResonancePyro2, {}}}, A::ATKPercentage, (106 + 608) * 0.25},
      {"hu tao's passive for the party", {{BuffName::HuTaoTalent1, {}}}, A::CriticalBase, 0.12},
      {"millelith party share", {{BuffName::TenacityOfTheMillelith4, {}}}, A::ShieldStrength, 0.3},
  };
  // The tolerance leaves room for rounding, since each result is the difference of two sums.
  for (const Case& c : cases) EXPECT_NEAR(after_buffs(c.buffs, c.read), c.expected, 1e-9) << c.what;
}

// Set buffs that read the party they are given in.
TEST(Buffs, SetBuffsInTheParty) {
  PartyState nascent, ascendant, rite;
  nascent.moonsign = Moonsign::NascentGleam;
  ascendant.moonsign = Moonsign::AscendantGleam;
  rite.secret_rite = true;
  // Options for a wearer and an active member at rate 1. Keeping the two elements apart lets a row
  // show which of them the buff reads.
  const auto gift = [](Element wearer, Element active) {
    return config("CelestialGift4", {{"element", double(wearer)}, {"active_element", double(active)}, {"rate", 1}});
  };
  struct Case {
    const char* what;
    BuffName buff;
    ConfigValue options;
    PartyState party;
    A read;
    double expected;
  };
  // Mastery is 60 at Nascent Gleam; the Ascendant row also expects 60 because its rate of 0.5
  // halves a full 120. For CelestialGift4 the wearer's element gets 0.2, or 0.4 under the secret
  // rite, when the active member's element gets 0.4 as well. If both are Hydro the value stays
  // 0.4, so the two shares must not add up to 0.8.
  const Case cases[] = {
      {"devotion without Moonsign: nothing", BuffName::SilkenMoonsSerenade4, config("SilkenMoonsSerenade4", {{"rate", 1}}),
       {}, A::ElementalMastery, 0},
      {"devotion at Nascent Gleam", BuffName::SilkenMoonsSerenade4, config("SilkenMoonsSerenade4", {{"rate", 1}}),
       nascent, A::ElementalMastery, 60},
      {"devotion at Ascendant Gleam, half the time", BuffName::SilkenMoonsSerenade4,
       config("SilkenMoonsSerenade4", {{"rate", 0.5}}), ascendant, A::ElementalMastery, 60},
      {"devotion leaves Lunar DMG to the wearers' options", BuffName::SilkenMoonsSerenade4,
       config("SilkenMoonsSerenade4", {{"rate", 1}}), ascendant, A::LunarBonus, 0},
      {"light's guidance: the wearer's element", BuffName::CelestialGift4, gift(Element::Pyro, Element::Anemo), {},
       A::BonusPyro, 0.2},
      {"light's guidance: not the active member's", BuffName::CelestialGift4, gift(Element::Pyro, Element::Anemo), {},
       A::BonusAnemo, 0},
      {"mortal hymn: the wearer's element", BuffName::CelestialGift4, gift(Element::Pyro, Element::Anemo), rite,
       A::BonusPyro, 0.4},
      {"mortal hymn: the active member's element", BuffName::CelestialGift4, gift(Element::Pyro, Element::Anemo), rite,
       A::BonusAnemo, 0.4},
      {"mortal hymn: one element once", BuffName::CelestialGift4, gift(Element::Hydro, Element::Hydro), rite,
       A::BonusHydro, 0.4},
  };
  for (const Case& c : cases) {
    // A fresh graph per case holds nothing but the buff, so no baseline has to be subtracted.
    SimpleGraph g;
    create_buff(c.buff, c.options, c.party)->change_attribute(g);
    EXPECT_NEAR(g.get_value(c.read), c.expected, 1e-12) << c.what;
  }
}

// Scores the default setup: attributes are built first, then the extra values go in, and the
// objective reads the finished graph. The extras stack on what the build already holds and do not
// replace it.
double evaluate(TargetFunctionName name, const ConfigValue& options, std::initializer_list<std::pair<A, double>> extra) {
  const CharacterSetup s = testing::hu_tao_setup();
  SimpleGraph g;
  build_attribute(g, s, std::span<const Artifact>());
  for (const auto& [a, v] : extra) g.add_value(a, "test", v);
  const auto tf = create_target_function(name, options, s.character, s.weapon);
  const Enemy enemy;
  return tf->objective(g, TargetFunctionContext{s.character, s.weapon, {}, enemy});
}

TEST(TargetFunctions, ElementDamageClampsCritRate) {
  // HuTao at 90 with Homa: crit damage 0.5 + 0.384 + 0.662, ATK 714 + Homa share of HP.
  const CharacterSetup s = testing::hu_tao_setup();
  SimpleGraph g;
  build_attribute(g, s, std::span<const Artifact>());
  const double atk = g.get_value(A::ATK), cd = g.get_value(A::CriticalDamageBase);
  const ConfigValue expect = config("PyroDamage", {{"t", 0}});
  // Adding 1.15 lifts the crit rate past 1, and the score stops at a certain crit.
  EXPECT_DOUBLE_EQ(evaluate(TargetFunctionName::PyroDamage, expect, {{A::CriticalBase, 1.15}}), atk * (1 + cd));
  // Here the rate drops below zero; unclamped, the score would fall under plain ATK.
  EXPECT_DOUBLE_EQ(evaluate(TargetFunctionName::PyroDamage, expect, {{A::CriticalBase, -0.15}}), atk);
  // With t at 1 the full crit damage counts although no crit rate was added. Neither defence nor
  // resistance enters the expected product.
  EXPECT_DOUBLE_EQ(evaluate(TargetFunctionName::PyroDamage, config("PyroDamage", {{"t", 1}}), {{A::BonusPyro, 0.5}}),
                   atk * (1 + cd) * 1.5);
}

TEST(TargetFunctions, MaxAtkIgnoresEverythingButAtk) {
  const double a = evaluate(TargetFunctionName::MaxATK, {}, {});
  EXPECT_EQ(evaluate(TargetFunctionName::MaxATK, {}, {{A::CriticalBase, 0.5}, {A::BonusPyro, 1}}), a);
  EXPECT_GT(a, 714);
}

// Recomputes the hit that HuTaoDefault is expected to score: 242.57% ATK on a Pyro charged attack,
// with 6.26% of HP added as ATK up to four times base ATK. With a base of 714 that cap is 2856,
// reached at about 45,600 HP. A name other than vaporize or melt returns the hit without a
// reaction.
double hu_tao_hit(const char* reaction) {
  const CharacterSetup s = testing::hu_tao_setup();
  SimpleGraph g;
  build_attribute(g, s, std::span<const Artifact>());
  SimpleDamageBuilder b;
  b.add_atk_ratio("", 2.4257);
  b.add_atk("", std::min(g.get_value(A::HP) * 0.0626, 4 * g.get_value(A::ATKBase)));
  const DamageOutput out = b.compute(g, HitSpec{Element::Pyro, SkillType::ChargedAttack}, 90, Enemy{});
  const std::string r = reaction;
  return r == "vaporize" ? out.vaporize->expectation : r == "melt" ? out.melt->expectation : out.normal.expectation;
}

TEST(TargetFunctions, HuTaoDefaultMixesReactionsWithoutNegativeWeights) {
  const double v = hu_tao_hit("vaporize"), m = hu_tao_hit("melt"), n = hu_tao_hit("none");
  // The rates sum to 1.3, which would leave -0.3 for the plain hit. That weight is floored at zero
  // while the two rates are used as given, not scaled down to a total of 1.
  EXPECT_DOUBLE_EQ(evaluate(TargetFunctionName::HuTaoDefault,
                            config("HuTaoDefault", {{"vaporize_rate", 0.7}, {"melt_rate", 0.6}}), {}),
                   0.7 * v + 0.6 * m);
  EXPECT_DOUBLE_EQ(evaluate(TargetFunctionName::HuTaoDefault,
                            config("HuTaoDefault", {{"vaporize_rate", 0.5}, {"melt_rate", 0}}), {}),
                   0.5 * n + 0.5 * v);
  EXPECT_DOUBLE_EQ(evaluate(TargetFunctionName::HuTaoDefault, {}, {}), n) << "NoConfig: no reactions";
}

TEST(TargetFunctions, HuTaoDefaultAssumesCrimsonWitchAndShimenawa) {
  const CharacterSetup s = testing::hu_tao_setup();
  const auto tf = create_target_function(TargetFunctionName::HuTaoDefault, {}, s.character, s.weapon);
  const ArtifactEffectConfig c = tf->default_artifact_config();
  EXPECT_EQ(c.of(ArtifactSetName::CrimsonWitchOfFlames).number("level"), 1);
  EXPECT_EQ(c.of(ArtifactSetName::ShimenawasReminiscence).number("rate"), 1);
  // Electro goes in as the fallback, so Pyro has to come from the configuration itself.
  EXPECT_EQ(c.of(ArtifactSetName::ArchaicPetra).element("element", Element::Electro), Element::Pyro);
  EXPECT_THROW(tf->optimization_hint(), EngineError);
}

TEST(TargetFunctions, ReactionObjectivesUseATripleAtkHitAtLevelNinety) {
  const double melt = evaluate(TargetFunctionName::MaxMelt, config("MaxMelt", {{"t", 1}, {"skill", 2}}), {});
  const CharacterSetup s = testing::hu_tao_setup();
  SimpleGraph g;
  build_attribute(g, s, std::span<const Artifact>());
  const double atk = g.get_value(A::ATK), cd = g.get_value(A::CriticalDamageBase);
  // 0.45 is 0.5 for defence at equal levels times 0.9 for 10% resistance, and 1.5 is the weaker
  // melt factor, not the 2 that a Pyro hit gets.
  EXPECT_DOUBLE_EQ(melt, 3 * atk * (1 + cd) * 0.45 * 1.5);
}

}  // namespace
}  // namespace zelo
