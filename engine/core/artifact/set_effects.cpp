/*
 * Turns a set, its configured options and its wearer into an effect object that adds the set's
 * two-piece or four-piece bonus to an Attribute. create_set_effect reads the options once into a
 * plain struct, looks the set up in a constant rule table and stores both in a TableSetEffect. The
 * hook then picks one function by piece count and passes it the attributes, the stored options and
 * a label naming set and count. The rules keep no state of their own, so whatever varies between
 * wearers has to travel through the options. The lookup tables for rules and labels are built on
 * first use and not changed afterwards.
 */
#include "core/artifact/set_effects.h"

#include <algorithm>
#include <string>

#include "core/attribute/attribute_groups.h"
#include "core/catalog/static_data.h"

namespace zelo {

namespace {

using A = AttributeName;
using S = ArtifactSetName;

// Every option any set reads, captured as plain numbers when the effect is created.
struct SetOptions {
  // One flat struct serves all sets, so a name such as rate or level means something different in
  // each rule. The rates are used as plain multipliers on a bonus: 0 removes it, 1 gives it in
  // full, and the rules do not clamp them.
  double rate = 0, level = 0, critical_bonus = 0, avg_level = 0, full_rate = 0, rate_q = 0, stack = 0;
  double same_count = 0, diff_count = 0, w1 = 0, w2 = 0, w3 = 0, regeneration = 0, rate1 = 0, rate2 = 0;
  double set2_rate = 0, set4_rate = 0, other_moon_rate = 0;
  Element element = Element::Pyro, active_element = Element::Electro;
  std::array<bool, 8> elements{};
  SetWearer wearer;
};

// Reads every name whatever the set, so a rule that needs a new option needs a field above and a
// line here. Doing the lookups by name once at creation leaves the rules with plain field reads
// each time the hook runs.
SetOptions read_options(const OptionValues& v, const SetWearer& wearer) {
  SetOptions o;
  o.rate = v.number("rate");
  o.level = v.number("level");
  o.critical_bonus = v.number("critical_bonus");
  o.avg_level = v.number("avg_level");
  o.full_rate = v.number("full_rate");
  o.rate_q = v.number("rate_q");
  o.stack = v.number("stack");
  o.same_count = v.number("same_count");
  o.diff_count = v.number("diff_count");
  o.w1 = v.number("w1");
  o.w2 = v.number("w2");
  o.w3 = v.number("w3");
  o.regeneration = v.number("regeneration");
  o.rate1 = v.number("rate1");
  o.rate2 = v.number("rate2");
  o.set2_rate = v.number("set2_rate");
  o.set4_rate = v.number("set4_rate");
  o.other_moon_rate = v.number("other_moon_rate");
  o.element = v.element("element", Element::Pyro);
  o.active_element = v.element("active_element", Element::Electro);
  o.elements = v.flags8("elements");
  o.wearer = wearer;
  return o;
}

// The position order of the `elements` flags of Scroll of the Hero of Cinder City.
constexpr std::array<Element, 8> kScrollElementOrder = {Element::Pyro, Element::Electro, Element::Dendro,
                                                        Element::Cryo, Element::Anemo,   Element::Geo,
                                                        Element::Hydro, Element::Physical};

using Bonus = void (*)(Attribute&, const SetOptions&, Label);

// A null function means that this piece count adds nothing. The members are plain function
// pointers, so the lambdas in the table cannot capture anything and must take their inputs from
// SetOptions.
struct SetRule {
  S set;
  Bonus two;
  Bonus four;
};

// Each target receives the full v; the value is not divided among them.
void add_each(Attribute& g, std::initializer_list<A> targets, Label l, double v) {
  for (A a : targets) g.add_value(a, l, v);
}

// Lunar Reaction DMG +10% for each distinct Gleaming Moon effect in the party:
// the wearer's own (its uptime) and the other set's from a party member (its
// uptime); a second effect of the same kind adds nothing.
void add_gleaming_moon(Attribute& g, const SetOptions& o, Label l) {
  // With the wearer's own rate at 1 and the other set's at 0.5, this adds 0.1 * 1.5 = 0.15. Both
  // callers check the moonsign before they get here.
  g.add_value(A::LunarBonus, l, 0.1 * (o.rate + o.other_moon_rate));
}

// Entries are found by their set field, so their order is free, but each set needs a single entry
// because a later duplicate would replace the earlier one. The four-piece function holds just what
// four pieces add beyond two; repeating the two-piece bonus there would count it twice once both
// are applied.
const SetRule kRules[] = {
    {S::Adventurer, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::HPFixed, l, 1000); }, nullptr},
    {S::ArchaicPetra, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusGeo, l, 0.15); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(bonus_of(o.element), l, 0.35 * o.rate); }},
    {S::Berserker, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::CriticalBase, l, 0.12); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::CriticalBase, l, 0.24 * o.rate); }},
    {S::BlizzardStrayer, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusCryo, l, 0.15); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::CriticalExtra, l, o.critical_bonus); }},
    {S::BloodstainedChivalry,
     [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusPhysical, l, 0.25); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::BonusChargedAttack, l, 0.5 * o.rate); }},
    {S::BraveHeart, [](Attribute& g, const SetOptions&, Label l) { g.add_atk_percentage(l, 0.18); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::BonusBase, l, 0.3 * o.rate); }},
    {S::CrimsonWitchOfFlames, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusPyro, l, 0.15); },
     [](Attribute& g, const SetOptions& o, Label l) {
       add_each(g, {A::EnhanceOverload, A::EnhanceBurning, A::EnhanceBurgeon}, l, 0.4);
       add_each(g, {A::EnhanceVaporize, A::EnhanceMelt}, l, 0.15);
       // Level 2 adds 0.15 and level 3 or more adds 0.225, on top of the 0.15 from two pieces. The
       // reaction bonuses above do not depend on the level.
       g.add_value(A::BonusPyro, l, 0.075 * std::min(o.level, 3.0));
     }},
    {S::DeepwoodMemories, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusDendro, l, 0.15); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::ResMinusDendro, l, 0.3 * o.rate); }},
    {S::DefendersWill, [](Attribute& g, const SetOptions&, Label l) { g.add_def_percentage(l, 0.3); }, nullptr},
    {S::EchoesOfAnOffering, [](Attribute& g, const SetOptions&, Label l) { g.add_atk_percentage(l, 0.18); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::ATKRatioNormalAttack, l, 0.7 * o.rate); }},
    {S::EmblemOfSeveredFate, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::Recharge, l, 0.2); },
     [](Attribute& g, const SetOptions&, Label l) {
       // The burst bonus depends on the recharge, to which other sources may contribute, so it is
       // registered as a function of that attribute and not as a number computed now. A recharge
       // of 1.8 gives 0.45, and the cap of 0.75 is reached at 3.0.
       g.add_edge1(A::Recharge, A::BonusElementalBurst, [](double r) { return std::min(0.25 * r, 0.75); }, l);
     }},
    {S::FlowerOfParadiseLost,
     [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::ElementalMastery, l, 80); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // The stacks enlarge the base bonus and do not replace it: no stacks give 0.4 and four give
       // 0.4 * 2 = 0.8. The lunar bonus below grows by the same factor, from 0.1 to 0.2.
       add_each(g, {A::EnhanceBloom, A::EnhanceBurgeon, A::EnhanceHyperbloom}, l, 0.4 * (1 + 0.25 * o.stack));
       g.add_value(A::LunarBloomBonus, l, 0.1 * (1 + 0.25 * o.stack));
     }},
    {S::Gambler, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusElementalSkill, l, 0.2); },
     nullptr},
    {S::DesertPavilionChronicle,
     [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusAnemo, l, 0.15); },
     [](Attribute& g, const SetOptions& o, Label l) {
       add_each(g, {A::BonusNormalAttack, A::BonusChargedAttack, A::BonusPlungingAttack}, l, 0.4 * o.rate);
     }},
    {S::GildedDreams, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::ElementalMastery, l, 80); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // The two counts are handled independently, so both bonuses can apply together: same_count
       // 1 and diff_count 2 at rate 1 give 14% attack and 100 elemental mastery.
       if (o.same_count != 0) {
         // The long literal is what 3 * 0.14 yields in double arithmetic, so a count above 3 gives
         // bit for bit the same bonus as a count of 3. Writing 0.42 would differ in the last bit.
         const double f = o.same_count > 3 ? 0.42000000000000004 : o.same_count * 0.14;
         g.add_atk_percentage(l, f * o.rate);
       }
       if (o.diff_count != 0) {
         // Counts above 3 are held at the value for three, 3 * 50 = 150.
         const double f = o.diff_count > 3 ? 150.0 : o.diff_count * 50.0;
         g.add_value(A::ElementalMastery, l, f * o.rate);
       }
     }},
    {S::GladiatorsFinale, [](Attribute& g, const SetOptions&, Label l) { g.add_atk_percentage(l, 0.18); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // The weapon type decides between the whole bonus and none; no uptime rate enters here,
       // unlike in many of the neighbouring rules.
       if (o.wearer.weapon == WeaponType::Sword || o.wearer.weapon == WeaponType::Claymore || o.wearer.weapon == WeaponType::Polearm)
         g.add_value(A::BonusNormalAttack, l, 0.35);
     }},
    {S::GoldenTroupe, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusElementalSkill, l, 0.2); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // The first 0.25 is unconditional and just the second is scaled: rate 0 gives 0.25, rate
       // 0.5 gives 0.375 and rate 1 gives 0.5, besides the 0.2 from two pieces.
       g.add_value(A::BonusElementalSkill, l, 0.25 + 0.25 * o.rate);
     }},
    {S::HeartOfDepth, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusHydro, l, 0.15); },
     [](Attribute& g, const SetOptions& o, Label l) {
       add_each(g, {A::BonusNormalAttack, A::BonusChargedAttack}, l, 0.3 * o.rate);
     }},
    {S::HuskOfOpulentDreams, [](Attribute& g, const SetOptions&, Label l) { g.add_def_percentage(l, 0.3); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // The same level feeds defense and Geo damage, so level 4 adds 0.24 to each. The level is
       // used as configured, with no cap applied in this rule.
       g.add_def_percentage(l, 0.06 * o.level);
       g.add_value(A::BonusGeo, l, 0.06 * o.level);
     }},
    {S::Instructor, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::ElementalMastery, l, 80); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::ElementalMastery, l, 120 * o.rate); }},
    {S::Lavawalker, nullptr,
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::BonusBase, l, 0.35 * o.rate); }},
    {S::LuckyDog, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::DEFFixed, l, 100); }, nullptr},
    {S::MaidenBeloved, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::HealingBonus, l, 0.15); },
     nullptr},
    {S::MarechausseeHunter,
     [](Attribute& g, const SetOptions&, Label l) {
       add_each(g, {A::BonusNormalAttack, A::BonusChargedAttack}, l, 0.15);
     },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::CriticalBase, l, 0.12 * o.stack); }},
    {S::MartialArtist,
     [](Attribute& g, const SetOptions&, Label l) {
       add_each(g, {A::BonusNormalAttack, A::BonusChargedAttack}, l, 0.15);
     },
     [](Attribute& g, const SetOptions& o, Label l) {
       add_each(g, {A::BonusNormalAttack, A::BonusChargedAttack}, l, 0.25 * o.rate);
     }},
    {S::NoblesseOblige, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusElementalBurst, l, 0.2); },
     [](Attribute& g, const SetOptions& o, Label l) {
       g.add_atk_percentage(l, 0.2 * o.rate);
       // The team's share goes to an attribute of its own, separate from the wearer's attack
       // percentage raised just above, so the two amounts have to be changed together.
       g.add_value(A::ATKPercentageTeam, l, 0.2 * o.rate);
     }},
    {S::NymphsDream, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusHydro, l, 0.15); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // The three weights say how the time is spread over one, two and three stacks. Only their
       // proportions matter, because they are divided by their sum: 1, 1, 2 counts the same as 25,
       // 25, 50.
       const double s = o.w1 + o.w2 + o.w3;
       // With all weights at zero the divisions below would produce NaN and spoil the attributes,
       // so the set adds no four-piece bonus.
       if (s == 0) return;
       const double s1 = o.w1 / s, s2 = o.w2 / s, s3 = o.w3 / s;
       // Weights 1, 1, 2 become 0.25, 0.25, 0.5, which gives 0.0175 + 0.04 + 0.125 = 0.1825 attack
       // at rate 1; the Hydro bonus is 0.1075 by the same averaging.
       g.add_atk_percentage(l, (0.07 * s1 + 0.16 * s2 + 0.25 * s3) * o.rate);
       g.add_value(A::BonusHydro, l, (0.04 * s1 + 0.09 * s2 + 0.15 * s3) * o.rate);
     }},
    {S::OceanHuedClam, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::HealingBonus, l, 0.15); },
     nullptr},
    {S::PaleFlame, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusPhysical, l, 0.25); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // The attack part grows with the average level, while the physical part has its own
       // full_rate; neither is derived from the other. An average level of 1.5 and a full_rate of
       // 0.5 give 0.135 and 0.125.
       g.add_atk_percentage(l, 0.09 * o.avg_level);
       g.add_value(A::BonusPhysical, l, 0.25 * o.full_rate);
     }},
    {S::ResolutionOfSojourner, [](Attribute& g, const SetOptions&, Label l) { g.add_atk_percentage(l, 0.18); },
     [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::CriticalChargedAttack, l, 0.3); }},
    {S::RetracingBolide, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::ShieldStrength, l, 0.35); },
     [](Attribute& g, const SetOptions& o, Label l) {
       add_each(g, {A::BonusNormalAttack, A::BonusChargedAttack}, l, 0.4 * o.rate);
     }},
    {S::Scholar, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::Recharge, l, 0.2); }, nullptr},
    {S::ShimenawasReminiscence, [](Attribute& g, const SetOptions&, Label l) { g.add_atk_percentage(l, 0.18); },
     [](Attribute& g, const SetOptions& o, Label l) {
       add_each(g, {A::BonusNormalAttack, A::BonusChargedAttack, A::BonusPlungingAttack}, l, 0.5 * o.rate);
     }},
    {S::TenacityOfTheMillelith, [](Attribute& g, const SetOptions&, Label l) { g.add_hp_percentage(l, 0.2); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // The one rate scales all three bonuses, so they are treated as active over the same share
       // of time.
       g.add_atk_percentage(l, 0.2 * o.rate);
       g.add_value(A::ShieldStrength, l, 0.3 * o.rate);
       g.add_value(A::ATKPercentageTeam, l, 0.2 * o.rate);
     }},
    {S::TheExile, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::Recharge, l, 0.2); }, nullptr},
    {S::ThunderingFury, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusElectro, l, 0.15); },
     [](Attribute& g, const SetOptions&, Label l) {
       add_each(g, {A::EnhanceOverload, A::EnhanceElectroCharged, A::EnhanceSuperconduct, A::EnhanceHyperbloom}, l,
                0.4);
       // Aggravate and the two bonuses below get 0.2, half of what the four reactions above
       // receive, so they cannot join that list.
       g.add_value(A::EnhanceAggravate, l, 0.2);
       add_each(g, {A::LunarChargedBonus, A::StellarConductBonus}, l, 0.2);
     }},
    {S::Thundersoother, nullptr,
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::BonusBase, l, 0.35 * o.rate); }},
    {S::VermillionHereafter, [](Attribute& g, const SetOptions&, Label l) { g.add_atk_percentage(l, 0.18); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_atk_percentage(l, o.rate_q * (0.08 + 0.1 * o.stack)); }},
    {S::ViridescentVenerer, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusAnemo, l, 0.15); },
     [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::EnhanceSwirlBase, l, 0.6); }},
    {S::VourukashasGlow, [](Attribute& g, const SetOptions&, Label l) { g.add_hp_percentage(l, 0.2); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // The 0.1 holds without any stack and each stack adds 0.08, so five stacks give 0.5 to both
       // skill and burst.
       add_each(g, {A::BonusElementalSkill, A::BonusElementalBurst}, l, 0.1 + 0.08 * o.stack);
     }},
    {S::WanderersTroupe, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::ElementalMastery, l, 80); },
     [](Attribute& g, const SetOptions& o, Label l) {
       if (o.wearer.weapon == WeaponType::Catalyst || o.wearer.weapon == WeaponType::Bow)
         g.add_value(A::BonusChargedAttack, l, 0.35);
     }},
    {S::SongOfDaysPast, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::HealingBonus, l, 0.15); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // This is an amount of damage and not a percentage: 10000 regeneration at rate 0.5 adds
       // 0.08 * 10000 * 0.5 = 400 to the base damage.
       g.add_value(A::ExtraDmgBase, l, 0.08 * o.regeneration * o.rate);
     }},
    {S::NighttimeWhispersInTheEchoingWoods,
     [](Attribute& g, const SetOptions&, Label l) { g.add_atk_percentage(l, 0.18); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // rate1 scales the whole bonus and rate2 just its extra 0.3, so rate2 is a share of the
       // time that rate1 already covers. Rates 0.8 and 0.5 give 0.8 * 0.35 = 0.28.
       g.add_value(A::BonusGeo, l, o.rate1 * (0.2 + 0.3 * o.rate2));
     }},
    {S::FragmentOfHarmonicWhimsy, [](Attribute& g, const SetOptions&, Label l) { g.add_atk_percentage(l, 0.18); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::BonusBase, l, 0.18 * o.level); }},
    {S::UnfinishedReverie, [](Attribute& g, const SetOptions&, Label l) { g.add_atk_percentage(l, 0.18); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::BonusBase, l, 0.5 * o.rate); }},
    {S::ScrollOfTheHeroOfCinderCity, nullptr,
     [](Attribute& g, const SetOptions& o, Label l) {
       // Flag i belongs to position i of kScrollElementOrder, so reordering that array would hand
       // the bonuses to other elements. Each flagged element gets the same amount: rates 1 and 0.5
       // give 0.12 + 0.14 = 0.26.
       for (int i = 0; i < 8; ++i)
         if (o.elements[i]) g.add_value(bonus_of(kScrollElementOrder[i]), l, 0.12 * o.rate1 + 0.28 * o.rate2);
     }},
    {S::ObsidianCodex,
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::BonusBase, l, 0.15 * o.set2_rate); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::CriticalBase, l, 0.4 * o.set4_rate); }},
    {S::LongNightsOath,
     [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusPlungingAttack, l, 0.25); },
     [](Attribute& g, const SetOptions& o, Label l) { g.add_value(A::BonusPlungingAttack, l, 0.15 * o.level); }},
    {S::FinaleOfTheDeepGalleries,
     [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::BonusCryo, l, 0.15); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // Normal attacks and bursts have separate rates, since the two bonuses need not be active
       // for the same share of time.
       g.add_value(A::BonusNormalAttack, l, 0.6 * o.rate1);
       g.add_value(A::BonusElementalBurst, l, 0.6 * o.rate2);
     }},
    {S::ADayCarvedFromRisingWinds, [](Attribute& g, const SetOptions&, Label l) { g.add_atk_percentage(l, 0.18); },
     [](Attribute& g, const SetOptions& o, Label l) {
       g.add_atk_percentage(l, 0.25 * o.rate);
       // Resolve of Pastoral Winds: the same blessing on a wearer who finished its Witch's Homework.
       if (o.wearer.witch_homework) g.add_value(A::CriticalBase, l, 0.2 * o.rate);
     }},
    {S::AubadeOfMorningstarAndMoon,
     [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::ElementalMastery, l, 80); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // The moonsign only selects the extra 0.4; the 0.2 is added below that level too. At rate
       // 0.5 the bonus is 0.3 with Ascendant Gleam and 0.1 otherwise.
       const bool ascendant = at_least(o.wearer.moonsign, Moonsign::AscendantGleam);
       g.add_value(A::LunarBonus, l, o.rate * (0.2 + (ascendant ? 0.4 : 0.0)));
     }},
    {S::CelestialGift, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::Recharge, l, 0.2); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // Without the homework flag the four pieces add nothing at all. With it, secret_rite
       // chooses between 0.2 for the wearer's element alone and the 0.4 branch further down.
       if (!o.wearer.witch_homework) return;
       if (!o.wearer.secret_rite) {
         g.add_value(bonus_of(o.wearer.element), l, 0.2 * o.rate);
         return;
       }
       // Mortal Hymn: the wearer's element and the active member's, once when they are the same.
       g.add_value(bonus_of(o.wearer.element), l, 0.4 * o.rate);
       // The first test keeps a shared element at 0.4 where adding twice would make 0.8, and the
       // second gives a Physical active member no bonus. A Pyro wearer with an Electro active
       // member at rate 1 gets 0.4 of each.
       if (o.active_element != o.wearer.element && o.active_element != Element::Physical)
         g.add_value(bonus_of(o.active_element), l, 0.4 * o.rate);
     }},
    {S::DisenchantmentInDeepShadow,
     [](Attribute& g, const SetOptions&, Label l) { g.add_atk_percentage(l, 0.18); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // These two reaction bonuses are added in full whatever the rate; only the critical rate
       // below is scaled.
       g.add_value(A::EnhanceSuperconduct, l, 0.8);
       g.add_value(A::StellarConductBonus, l, 0.4);
       // Only attacks on opponents under Superconduct or Stellar-Conduct: a conditional rate.
       g.add_value(A::CriticalExtra, l, 0.16 * o.rate);
     }},
    {S::NightOfTheSkysUnveiling,
     [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::ElementalMastery, l, 80); },
     [](Attribute& g, const SetOptions& o, Label l) {
       // Below Nascent Gleam the return skips the lunar bonus as well as the critical rate.
       if (!at_least(o.wearer.moonsign, Moonsign::NascentGleam)) return;
       const bool ascendant = at_least(o.wearer.moonsign, Moonsign::AscendantGleam);
       // At rate 0.5 this adds 0.15 under Ascendant Gleam and 0.075 under Nascent Gleam. The lunar
       // bonus that follows is the same at both levels.
       g.add_value(A::CriticalBase, l, o.rate * (ascendant ? 0.3 : 0.15));
       add_gleaming_moon(g, o, l);
     }},
    {S::SilkenMoonsSerenade, [](Attribute& g, const SetOptions&, Label l) { g.add_value(A::Recharge, l, 0.2); },
     [](Attribute& g, const SetOptions& o, Label l) {
       if (!at_least(o.wearer.moonsign, Moonsign::NascentGleam)) return;
       const bool ascendant = at_least(o.wearer.moonsign, Moonsign::AscendantGleam);
       // The moonsign doubles the mastery alone: rate 0.5 gives 60 under Ascendant Gleam and 30
       // under Nascent Gleam, with the same lunar bonus in either case.
       g.add_value(A::ElementalMastery, l, o.rate * (ascendant ? 120.0 : 60.0));
       add_gleaming_moon(g, o, l);
     }},
};

// The index table is filled on the first call, which C++ makes safe even when several threads
// arrive at once. A set without an entry in kRules yields null, and the pointers stay valid
// because kRules lives as long as the program.
const SetRule* rule_of(S set) {
  static const auto table = [] {
    std::array<const SetRule*, kArtifactSetNameCount> t{};
    for (const SetRule& r : kRules) t[static_cast<int>(r.set)] = &r;
    return t;
  }();
  return table[static_cast<int>(set)];
}

// Holds its own copy of the options, so changing the configuration after creation does not affect
// an existing effect. The rule is borrowed from the static table and may be null.
class TableSetEffect final : public SetEffect {
 public:
  TableSetEffect(ArtifactSetName set, const SetRule* rule, SetOptions options)
      : set_(set), rule_(rule), options_(options) {}

 protected:
  void hook(Attribute& g, int pieces) const override {
    if (rule_ == nullptr) return;
    // The counts are compared for equality, so a call with 4 adds just the four-piece part; a
    // wearer of four pieces needs a call with 2 as well. Other counts add nothing.
    if (pieces == 2 && rule_->two) rule_->two(g, options_, set_label(set_, 2));
    if (pieces == 4 && rule_->four) rule_->four(g, options_, set_label(set_, 4));
  }

 private:
  ArtifactSetName set_;
  const SetRule* rule_;
  SetOptions options_;
};

}  // namespace

// The texts are kept in a static table and not built per call, so they outlive any effect that
// labels its values with them.
Label set_label(ArtifactSetName set, int pieces) {
  static const auto labels = [] {
    // Six places per set let the piece count serve directly as the index; place 0 stays empty and
    // the clamp below keeps it out of reach.
    std::array<std::array<std::string, 6>, kArtifactSetNameCount> t;
    for (const ArtifactSetStatic& s : all_artifact_sets())
      for (int k = 1; k <= 5; ++k) t[static_cast<int>(s.name)][k] = std::string(s.display_name.zh) + std::to_string(k);
    return t;
  }();
  // Counts outside 1 to 5 get the nearest label, so 0 reads as 1 and 7 as 5. The set itself is not
  // checked and must be a valid enumerator.
  return labels[static_cast<int>(set)][std::clamp(pieces, 1, 5)];
}

// The caller owns the result. A set without a rule still gets an object, one whose hook does
// nothing, so callers need no special case for it.
std::unique_ptr<SetEffect> create_set_effect(ArtifactSetName set, const ArtifactEffectConfig& config,
                                             const SetWearer& wearer) {
  SetOptions options = read_options(config.of(set), wearer);
  // The cap is applied to this effect's own copy, so the configuration keeps the level it was
  // given.
  if (set == S::CrimsonWitchOfFlames) options.level = std::min(options.level, 3.0);
  return std::make_unique<TableSetEffect>(set, rule_of(set), options);
}

}  // namespace zelo
