// The Lunar-Charged members: their hits through their own entries, worked out
// by hand from the Lunar formula (k·S·(1 + 6·EM/(EM+2000) + B)·(1 + BASE) + F,
// then crit, elevation and RES; level-90 enemy, 10 % RES), the sheet's worked
// examples among them, and the effects that read their own stats or the
// party's Moonsign.
#include <gtest/gtest.h>

#include <cmath>

#include "core/characters/electro/flins_tables.h"
#include "core/characters/electro/ineffa_tables.h"
#include "core/damage/transformative.h"
#include "engine/characters/electro_cryo/fixture.h"

namespace zelo {
namespace {

using A = AttributeName;
using C = CharacterName;
using testing::Member;
using testing::options;

// The member with flat ATK and mastery added so that its panel holds exactly
// `atk` and `em` (the mastery its own effects derive from ATK included).
Member at_stats(Member m, double atk, double em) {
  SimpleGraph g = testing::panel(m);
  m.buffs.push_back({BuffName::ATKFixed, options("ATKFixed", {{"value", atk - g.get_value(A::ATK)}})});
  SimpleGraph with_atk = testing::panel(m);
  m.buffs.push_back({BuffName::ElementalMastery, options("ElementalMastery", {{"value", em - with_atk.total_em()}})});
  return m;
}

// The member's CRIT Rate and CRIT DMG raised to exactly `rate` and `damage`.
Member with_crit(Member m, double rate, double damage) {
  SimpleGraph g = testing::panel(m);
  m.buffs.push_back({BuffName::Critical, options("Critical", {{"p", 100 * (rate - g.get_value(A::CriticalBase))}})});
  m.buffs.push_back(
      {BuffName::CriticalDamage, options("CriticalDamage", {{"p", 100 * (damage - g.get_value(A::CriticalDamageBase))}})});
  return m;
}

PartyState party_at(Moonsign level) {
  PartyState p;
  p.moonsign = level;
  return p;
}

DamageResult lunar_hit(const Member& m, int index) {
  const testing::Hit h = testing::hit(m, index);
  EXPECT_EQ(h.hit_spec.kind, HitKind::LunarCharged);
  EXPECT_EQ(h.hit_spec.element, Element::Electro);
  return h.analysis.normal;
}

TEST(LunarChargedMembers, IneffaBirgittaExtraAttackIsTheSheetExample) {
  // lc_direct_ineffa_a1: ATK 2500, EM 200, her own Base DMG min(17.5 %, 14 %):
  // 3 × 1625 × 1.54545 × 1.14 × 0.9 = 7729.98.
  const Member m = at_stats({C::Ineffa, 0, 9, options("Ineffa", {{"after_q", 0}, {"c1_carrier_flow", 0}})}, 2500, 200);
  SimpleGraph g = testing::panel(m);
  EXPECT_NEAR(g.get_value(A::ATK), 2500, 1e-9);
  EXPECT_NEAR(g.get_value(A::LunarChargedBase), 0.14, 1e-12);
  EXPECT_NEAR(lunar_hit(m, ineffa::Talent1).non_critical, 7729.98, 0.005);
}

TEST(LunarChargedMembers, IneffaPunishmentEdictWithCarrierFlow) {
  // C2 at ATK 1800, EM 100: Base 12.6 % (uncapped), C1 +45 % Lunar-Charged DMG;
  // 3 × (3 × 1800) × (1 + 600/2100 + 0.45) × 1.126 × 0.9 = 28495.36, and with
  // her 24.2 % CRIT Rate and 50 % CRIT DMG 28495.36 × 1.121 = 31943.30.
  const Member m =
      at_stats({C::Ineffa, 2, 9, options("Ineffa", {{"after_q", 0}, {"c1_carrier_flow", 1}})}, 1800, 100);
  const DamageResult r = lunar_hit(m, ineffa::QC2);
  EXPECT_NEAR(r.non_critical, 28495.36, 0.005);
  EXPECT_NEAR(r.expectation, 31943.30, 0.005);
  // Below C1 the same hit has no Carrier Flow.
  Member c0 = m;
  c0.constellation = 0;
  EXPECT_NEAR(lunar_hit(c0, ineffa::QC2).non_critical, 28495.36 * (1 + 600.0 / 2100) / (1 + 600.0 / 2100 + 0.45), 0.005);
}

TEST(LunarChargedMembers, IneffaMasteryFromAtkNeedsHerBurstAndSecondPassive) {
  const Member on{C::Ineffa, 0, 9, options("Ineffa", {{"after_q", 1}})};
  const Member off{C::Ineffa, 0, 9, options("Ineffa", {{"after_q", 0}})};
  SimpleGraph a = testing::panel(on), b = testing::panel(off);
  EXPECT_NEAR(a.get_value(A::ElementalMastery) - b.get_value(A::ElementalMastery), 0.06 * a.get_value(A::ATK), 1e-9);
  Member low = on;
  low.level = 60;  // not ascended past 60: no second passive
  Member low_off = off;
  low_off.level = 60;
  SimpleGraph c = testing::panel(low), d = testing::panel(low_off);
  EXPECT_EQ(c.get_value(A::ElementalMastery), d.get_value(A::ElementalMastery));
}

TEST(LunarChargedMembers, IneffaContributesHerOwnReactionWithHerBaseDmg) {
  // Her own contribution: 3 × LvMul(90) × (1 + mastery) × (1 + Base) × 0.9.
  const Member m = at_stats({C::Ineffa, 0, 9, options("Ineffa", {{"after_q", 0}})}, 1000, 300);
  SimpleGraph g = testing::panel(m);
  const TransformativeDamage t = transformative_damage(90, g, Enemy::default_enemy());
  EXPECT_NEAR(t.lunar_charged.non_critical, 3 * 1446.853515625 * (1 + 1800.0 / 2300) * 1.07 * 0.9, 1e-6);
}

TEST(LunarChargedMembers, FlinsFinalPhaseIsTheSheetExample) {
  // Talent 10, ATK 3000, EM 220, his Base DMG min(21 %, 14 %), first passive
  // +20 % and C6 elevation 35 % + 10 % at Ascendant Gleam, CR 70 % / CD 160 %:
  // non-critical 50572.60, expectation 107213.91 at the sheet's 2.104704 ATK.
  // The table holds the game's 2.1047; the hit is linear in it.
  const double table = 2.1047 / 2.104704;
  Member m{C::Flins, 6, 9, options("Flins", {{"c2_res", 0}})};
  m.party = party_at(Moonsign::AscendantGleam);
  m = with_crit(at_stats(m, 3000, 220), 0.7, 1.6);
  SimpleGraph g = testing::panel(m);
  EXPECT_NEAR(g.get_value(A::LunarChargedBonus), 0.2, 1e-12);
  EXPECT_NEAR(g.get_value(A::LunarChargedElevate), 0.45, 1e-12);
  const DamageResult r = lunar_hit(m, flins::Q3);
  EXPECT_NEAR(r.non_critical, 50572.60 * table, 0.005);
  EXPECT_NEAR(r.expectation, 107213.91 * table, 0.005);
}

TEST(LunarChargedMembers, FlinsMiddlePhaseAtNascentGleam) {
  // C0, talent 10 (0.2923 ATK), ATK 2000, EM 160 (his second passive's cap),
  // Base 14 %, no first passive below Ascendant Gleam:
  // 3 × 584.6 × (1 + 960/2160) × 1.14 × 0.9 = 2599.13; with CR 5 % and
  // CD 88.4 %, 2599.13 × 1.0442 = 2714.01.
  Member m{C::Flins, 0, 9};
  m.party = party_at(Moonsign::NascentGleam);
  m = at_stats(m, 2000, 160);
  const DamageResult r = lunar_hit(m, flins::Q2);
  EXPECT_NEAR(r.non_critical, 2599.1316, 1e-4);
  EXPECT_NEAR(r.expectation, 2714.0132, 1e-4);
}

TEST(LunarChargedMembers, FlinsMasteryIsAShareOfAtkUpToItsCap) {
  struct Case {
    int constellation;
    double atk, mastery;
  };
  // 8 % of ATK up to 160; at C4 10 % up to 220.
  for (const Case& c : {Case{0, 1500, 120}, Case{0, 2500, 160}, Case{4, 2000, 200}, Case{4, 3000, 220}}) {
    Member m{C::Flins, c.constellation};
    SimpleGraph before = testing::panel(m);
    m.buffs.push_back({BuffName::ATKFixed, options("ATKFixed", {{"value", c.atk - before.get_value(A::ATK)}})});
    SimpleGraph g = testing::panel(m);
    ASSERT_NEAR(g.get_value(A::ATK), c.atk, 1e-9);
    EXPECT_NEAR(g.get_value(A::ElementalMastery), c.mastery, 1e-9) << c.constellation << " " << c.atk;
  }
}

TEST(LunarChargedMembers, FlinsMoonsignEffectsNeedAscendantGleam) {
  struct Case {
    Moonsign level;
    A attribute;
    double expected;
  };
  for (const Case& c : {Case{Moonsign::NascentGleam, A::LunarChargedBonus, 0.0},
                        Case{Moonsign::AscendantGleam, A::LunarChargedBonus, 0.2},
                        Case{Moonsign::NascentGleam, A::ResMinusElectro, 0.0},
                        Case{Moonsign::AscendantGleam, A::ResMinusElectro, 0.25},
                        Case{Moonsign::NascentGleam, A::LunarChargedElevate, 0.35},
                        Case{Moonsign::AscendantGleam, A::LunarChargedElevate, 0.45}}) {
    Member m{C::Flins, 6, 9, options("Flins", {{"c2_res", 1}})};
    m.party = party_at(c.level);
    SimpleGraph g = testing::panel(m);
    EXPECT_NEAR(g.get_value(c.attribute), c.expected, 1e-12) << static_cast<int>(c.level) << " " << attribute_name_text(c.attribute);
  }
}

TEST(LunarChargedMembers, PartyBuffsOfTheHolders) {
  struct Case {
    const char* what;
    BuffName buff;
    ConfigValue config;
    Moonsign level;
    A attribute;
    double expected;
  };
  const Case cases[] = {
      {"Flins benediction", BuffName::FlinsBenediction, options("FlinsBenediction", {{"atk", 1800}}), Moonsign::NascentGleam,
       A::LunarChargedBase, 0.126},
      {"Flins benediction cap", BuffName::FlinsBenediction, options("FlinsBenediction", {{"atk", 2600}}),
       Moonsign::NascentGleam, A::LunarChargedBase, 0.14},
      {"Flins C2 at Nascent", BuffName::FlinsC2, {}, Moonsign::NascentGleam, A::ResMinusElectro, 0.0},
      {"Flins C2 at Ascendant", BuffName::FlinsC2, {}, Moonsign::AscendantGleam, A::ResMinusElectro, 0.25},
      {"Flins C6 at Nascent", BuffName::FlinsC6, {}, Moonsign::NascentGleam, A::LunarChargedElevate, 0.0},
      {"Flins C6 at Ascendant", BuffName::FlinsC6, {}, Moonsign::AscendantGleam, A::LunarChargedElevate, 0.1},
  };
  for (const Case& c : cases) {
    Member receiver{C::Keqing};
    receiver.party = party_at(c.level);
    SimpleGraph base = testing::panel(receiver);
    receiver.buffs = {{c.buff, c.config}};
    SimpleGraph g = testing::panel(receiver);
    EXPECT_NEAR(g.get_value(c.attribute) - base.get_value(c.attribute), c.expected, 1e-12) << c.what;
  }
}

}  // namespace
}  // namespace zelo
