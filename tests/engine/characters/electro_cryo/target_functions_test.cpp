// The Electro and Cryo members' target functions: every one evaluates to a
// finite positive number for a representative set-up, and those whose
// objective the design fixes match it, computed here by hand from the game's
// numbers (talent level 10) and the damage formula.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/characters/electro_cryo/fixture.h"

namespace zelo {
namespace {

using A = AttributeName;
using T = TargetFunctionName;
using testing::Member;
using testing::options;

// Checks the Electro and Cryo target functions by evaluating them on a fixed artifact set and
// comparing the result with independent arithmetic. `evaluate` builds a character set-up, fills an
// attribute graph from it, creates the function and returns the objective together with the graph.
// The hand formulas then read their inputs from that same graph, so they test the objective's
// arithmetic and not the collection of attributes. The remaining tests cover what a plain value
// cannot show: limits on options, dependence on the weapon, optimization hints and default
// artifact configurations.
std::vector<Artifact> representative_artifacts(Element e) {
  const auto piece = [](ArtifactSlotName slot, StatName main, double v, std::vector<StatValue> subs) {
    Artifact a;
    a.set_name = ArtifactSetName::Empty;
    a.slot = slot;
    a.level = 20;
    a.star = 5;
    a.main_stat = {main, v};
    a.sub_stats = std::move(subs);
    return a;
  };
  return {piece(ArtifactSlotName::Flower, StatName::HPFixed, 4780, {{StatName::CriticalRate, 0.1}}),
          piece(ArtifactSlotName::Feather, StatName::ATKFixed, 311, {{StatName::CriticalDamage, 0.2}}),
          piece(ArtifactSlotName::Sand, StatName::Recharge, 0.518, {{StatName::ElementalMastery, 80}}),
          piece(ArtifactSlotName::Goblet, bonus_stat_of(e), 0.466, {{StatName::ATKPercentage, 0.1}}),
          piece(ArtifactSlotName::Head, StatName::CriticalRate, 0.311, {{StatName::HPPercentage, 0.1}})};
}

// The graph travels with the value so that a hand formula reads exactly the attributes the
// objective was given.
struct Evaluation {
  double value;
  SimpleGraph graph;
};

// Steps depend on their order: the goblet's main stat needs the character's element, and the
// objective needs a graph already filled by `build_attribute`. The same artifacts reach the
// objective a second time through the context.
Evaluation evaluate(T name, CharacterName who, const ConfigValue& config = {}, int constellation = 0) {
  const CharacterSetup s = testing::setup_of(Member{who, constellation});
  const std::vector<Artifact> artifacts = representative_artifacts(s.character.element());
  // These pointers refer to elements of the local `artifacts` vector, so that vector must not grow
  // or go away before the objective has run. The returned `Evaluation` contains none of them.
  std::vector<const Artifact*> pointers;
  for (const Artifact& a : artifacts) pointers.push_back(&a);
  Evaluation e{0, {}};
  build_attribute(e.graph, s, std::span<const Artifact* const>(pointers));
  const auto f = create_target_function(name, config, s.character, s.weapon);
  const Enemy enemy = Enemy::default_enemy();
  e.value = f->objective(e.graph, TargetFunctionContext{s.character, s.weapon, pointers, enemy});
  return e;
}

// Rows are keyed by function, not by character, since Ayaka and Sara have two functions each. The
// character must be the one the function is written for, because `evaluate` builds the whole
// set-up around it. A new function gets the finite-and-positive check only once it has a row here.
const std::pair<T, CharacterName> kFunctions[] = {
    {T::AloyDefault, CharacterName::Aloy},           {T::BeidouDefault, CharacterName::Beidou},
    {T::ChongyunDefault, CharacterName::Chongyun},   {T::DionaDefault, CharacterName::Diona},
    {T::EulaDefault, CharacterName::Eula},           {T::EscoffierDefault, CharacterName::Escoffier},
    {T::FischlDefault, CharacterName::Fischl},       {T::GanyuDefault, CharacterName::Ganyu},
    {T::KaeyaDefault, CharacterName::Kaeya},         {T::KamisatoAyakaDefault, CharacterName::KamisatoAyaka},
    {T::KamisatoAyakaDps, CharacterName::KamisatoAyaka}, {T::KeqingDefault, CharacterName::Keqing},
    {T::KujouSaraDamage, CharacterName::KujouSara},  {T::KujouSaraDefault, CharacterName::KujouSara},
    {T::LisaDefault, CharacterName::Lisa},           {T::QiqiDefault, CharacterName::Qiqi},
    {T::RaidenShogunDefault, CharacterName::RaidenShogun}, {T::RazorDefault, CharacterName::Razor},
    {T::RosariaDefault, CharacterName::Rosaria},     {T::ShenheDefault, CharacterName::Shenhe},
    {T::SkirkDefault, CharacterName::Skirk},         {T::YaeMikoDefault, CharacterName::YaeMiko},
    {T::KukiShinobuDefault, CharacterName::KukiShinobu}, {T::CynoDefault, CharacterName::Cyno},
    {T::MikaDefault, CharacterName::Mika},           {T::FreminetDefault, CharacterName::Freminet},
    {T::WriothesleyDefault, CharacterName::Wriothesley}, {T::ClorindeDefault, CharacterName::Clorinde},
    {T::SethosDefault, CharacterName::Sethos},       {T::CitlaliDefault, CharacterName::Citlali},
    {T::VaresaDefault, CharacterName::Varesa},       {T::AetherElectroDefault, CharacterName::AetherElectro},
    {T::LohenDefault, CharacterName::Lohen},
    {T::VaresaDefault, CharacterName::Varesa},       {T::SandroneDefault, CharacterName::Sandrone},
    {T::IneffaDefault, CharacterName::Ineffa}, {T::FlinsDefault, CharacterName::Flins},
};

// The client's defaults of a function's options, as its descriptor lists them.
ConfigValue client_defaults(T name) {
  // Copies each option's default from the descriptor into a config whose variant is the function's
  // id. A function without options returns early with an untouched config, so for it both passes
  // of the next test are the same.
  ConfigValue c;
  const TargetFunctionStatic& data = static_data(name);
  if (data.config.empty()) return c;
  c.variant = std::string(data.id);
  for (const OptionDescriptor& d : data.config) c.values.set(d.name, {d.default_value});
  return c;
}

TEST(ElectroCryoTargetFunctions, EveryOneIsFiniteAndPositive) {
  for (const auto& [name, who] : kFunctions) {
    // An empty config and the client's defaults are separate paths: the first leaves the function
    // to its own fallbacks, the second supplies each listed option explicitly.
    for (const ConfigValue& config : {ConfigValue{}, client_defaults(name)}) {
      const double v = evaluate(name, who, config).value;
      // The finiteness test is needed beside `v > 0` because positive infinity would pass the
      // comparison; NaN fails both. The message looks the name up by enum value, so that table has
      // to follow the enum's order.
      EXPECT_TRUE(std::isfinite(v) && v > 0) << kTargetFunctionNames[static_cast<int>(name)] << " " << v;
    }
  }
}

// ---- The objectives the design fixes, by hand. ----

double total_atk(SimpleGraph& g) { return g.get_value(A::ATK); }

// Everything but Electro and Cryo falls through to Physical, which is what Eula's formula relies
// on. The three element helpers share this mapping, so a formula for another element needs a new
// branch in each of them.
A bonus_attr(Element e) {
  switch (e) {
    case Element::Electro: return A::BonusElectro;
    case Element::Cryo: return A::BonusCryo;
    default: return A::BonusPhysical;
  }
}
A crit_attr(Element e) { return e == Element::Electro ? A::CriticalElectro : e == Element::Cryo ? A::CriticalCryo : A::CriticalPhysical; }
A crit_damage_attr(Element e) {
  return e == Element::Electro ? A::CriticalDamageElectro : e == Element::Cryo ? A::CriticalDamageCryo : A::CriticalDamagePhysical;
}
struct SkillAttrs {
  A bonus, crit, crit_damage;
};
// Normal, charged and skill hits have their own branches and the default returns the burst's
// attributes. A formula with any other hit type needs a branch here first.
SkillAttrs skill_attrs(SkillType s) {
  switch (s) {
    case SkillType::NormalAttack: return {A::BonusNormalAttack, A::CriticalNormalAttack, A::CriticalDamageNormalAttack};
    case SkillType::ChargedAttack:
      return {A::BonusChargedAttack, A::CriticalChargedAttack, A::CriticalDamageChargedAttack};
    case SkillType::ElementalSkill:
      return {A::BonusElementalSkill, A::CriticalElementalSkill, A::CriticalDamageElementalSkill};
    default: return {A::BonusElementalBurst, A::CriticalElementalBurst, A::CriticalDamageElementalBurst};
  }
}

// Level 90 against the level-90 enemy with 10 % resistance: DEF 0.5, RES 0.9.
struct HandHit {
  double base, bonus, crit, crit_damage;
  // `extra_base` joins the base before the multipliers, so a flat addition also gains from bonus,
  // crit, DEF and RES. The crit term is the average over critical and ordinary hits. Base 1000,
  // bonus 0.5, crit rate 0.5 and crit damage 1 give 1000 x 1.5 x 1.5 x 0.45 = 1012.5.
  double expectation(double extra_base = 0) const {
    return (base + extra_base) * (1 + bonus) * (1 + crit * crit_damage) * 0.5 * 0.9;
  }
};

// `bonus` and `crit` carry what a talent grants to this hit alone and the graph does not hold,
// such as Aloy's 0.476 or the 0.2 crit rate of Ganyu's charged shots. Everything else is summed
// from the graph for the given element and hit type.
HandHit hand_hit(SimpleGraph& g, double ratio, Element e, SkillType s, double bonus = 0, double crit = 0) {
  const SkillAttrs k = skill_attrs(s);
  HandHit h;
  h.base = total_atk(g) * ratio;
  // The last term counts only for normal attacks with an element, so Eula's physical normal hits
  // leave it out.
  h.bonus = g.get_value(A::BonusBase) + g.get_value(k.bonus) + g.get_value(bonus_attr(e)) + bonus +
            (s == SkillType::NormalAttack && e != Element::Physical ? g.get_value(A::BonusNormalAndElemental) : 0);
  // Clamping comes after every source has been added, the talent's own crit included: 0.9 from the
  // graph plus 0.2 counts as 1, not 1.1.
  h.crit = std::clamp(g.get_value(A::CriticalBase) + g.get_value(A::CriticalExtra) + g.get_value(k.crit) +
                          g.get_value(crit_attr(e)) + crit,
                      0.0, 1.0);
  h.crit_damage = g.get_value(A::CriticalDamageBase) + g.get_value(k.crit_damage) + g.get_value(crit_damage_attr(e));
  return h;
}

double em(SimpleGraph& g) { return g.get_value(A::ElementalMastery) + g.get_value(A::ElementalMasteryExtra); }
// At 100 mastery the bonus is 2500 / 13500 = 0.185, which makes the factor about 1.778; at 0
// mastery it is exactly 1.5.
double melt_factor(SimpleGraph& g) { return 1.5 * (1 + 25 * em(g) / (9 * (em(g) + 1400))); }
// `scaling` is the finished product of stat and ratio, not the ratio. Healing uses neither crit
// nor the enemy's DEF and RES, hence no `HandHit`.
double heal_of(SimpleGraph& g, double flat, double scaling) { return (flat + scaling) * (1 + g.get_value(A::HealingBonus)); }
double recharge(SimpleGraph& g) { return g.get_value(A::Recharge); }

// `config` goes to the engine's function, while `by_hand` sees only the graph. An option value
// that matters must therefore be repeated as a literal in the formula, and the two have to be
// changed together.
struct FormulaCase {
  const char* what;
  T name;
  CharacterName who;
  ConfigValue config;
  std::function<double(SimpleGraph&)> by_hand;
};

const FormulaCase kFormulas[] = {
    {"Aloy", T::AloyDefault, CharacterName::Aloy, {},
     [](SimpleGraph& g) { return hand_hit(g, 0.3768, Element::Cryo, SkillType::NormalAttack, 0.476).expectation(); }},
    {"Beidou", T::BeidouDefault, CharacterName::Beidou, {},
     [](SimpleGraph& g) {
       // The ratio adds up to 7.9488. The recharge factor is 0.8 at 100 % and grows linearly to 1
       // at 160 %; a recharge of 1.518 would give 0.8 + 0.518 / 3 = 0.973.
       return hand_hit(g, 2.1888 + 2 * 2.88, Element::Electro, SkillType::ElementalSkill).expectation() *
              std::min(0.8 + (recharge(g) - 1) * 0.2 / 0.6, 1.0);
     }},
    {"Diona", T::DionaDefault, CharacterName::Diona, {},
     [](SimpleGraph& g) { return heal_of(g, 1129.1038, g.get_value(A::HP) * 0.096) * std::min(recharge(g), 1.0); }},
    {"Eula", T::EulaDefault, CharacterName::Eula, {},
     [](SimpleGraph& g) {
       // The burst ratio is 7.2556 + 14.824 = 22.0796. The 25 normal hits are computed apart
       // because they read the normal attack's bonus and crit attributes instead of the burst's.
       return hand_hit(g, 7.2556 + 10 * 1.4824, Element::Physical, SkillType::ElementalBurst).expectation() +
              25 * hand_hit(g, 1.7738, Element::Physical, SkillType::NormalAttack).expectation();
     }},
    {"Fischl", T::FischlDefault, CharacterName::Fischl, {},
     [](SimpleGraph& g) {
       // With no mastery this is 1.15 x 1446.85 = 1663.88. It enters as extra base damage, so the
       // skill's bonus and crit multiply it as well.
       const double aggravate = 1.15 * 1446.853515625 * (1 + 5 * em(g) / (em(g) + 1200));
       return hand_hit(g, 1.5984, Element::Electro, SkillType::ElementalSkill).expectation(aggravate);
     }},
    {"Ganyu", T::GanyuDefault, CharacterName::Ganyu, options("GanyuDefault", {{"melt_rate", 0.5}}),
     [](SimpleGraph& g) {
       // Only the two charged hits get the additional 0.2 crit rate; the burst below goes without
       // it.
       const double a = hand_hit(g, 2.304, Element::Cryo, SkillType::ChargedAttack, 0, 0.2).expectation();
       const double b = hand_hit(g, 3.9168, Element::Cryo, SkillType::ChargedAttack, 0, 0.2).expectation();
       const double q = hand_hit(g, 1.2649, Element::Cryo, SkillType::ElementalBurst).expectation();
       const double m = 0.5, f = melt_factor(g);
       // Melted and plain shares are written out separately. With a rate of 0.5 the whole sum is
       // scaled by (1 + f) / 2, so a melt factor of 1.5 would raise it by a quarter.
       return (1 - m) * (0.8 * a + 1.2 * b) + m * f * (1.2 * b + 0.8 * a) + m * f * q + (1 - m) * q;
     }},
    {"Ayaka", T::KamisatoAyakaDefault, CharacterName::KamisatoAyaka, options("KamisatoAyakaDefault", {{"recharge_demand", 1.2}}),
     [](SimpleGraph& g) {
       // Recharge is capped at the demand but not divided by it, so a met demand of 1.2 multiplies
       // the burst by 1.2 and not by 1.
       return 0.3 * hand_hit(g, 3 * 1.0897, Element::Cryo, SkillType::ChargedAttack).expectation() +
              hand_hit(g, 0.9039, Element::Cryo, SkillType::NormalAttack).expectation() +
              hand_hit(g, 2.0214, Element::Cryo, SkillType::ElementalBurst).expectation() * std::min(recharge(g), 1.2);
     }},
    {"Sara", T::KujouSaraDamage, CharacterName::KujouSara, {},
     [](SimpleGraph& g) { return hand_hit(g, 7.3728, Element::Electro, SkillType::ElementalBurst).expectation(); }},
    {"Lisa", T::LisaDefault, CharacterName::Lisa, {},
     [](SimpleGraph& g) {
       return hand_hit(g, 1.44, Element::Electro, SkillType::ElementalSkill).expectation() * std::min(recharge(g), 1.0);
     }},
    {"Qiqi", T::QiqiDefault, CharacterName::Qiqi, options("QiqiDefault", {{"recharge_demand", 1.6}}),
     [](SimpleGraph& g) { return heal_of(g, 991.2866, total_atk(g) * 1.2528) * std::min(recharge(g), 1.6); }},
    {"Raiden", T::RaidenShogunDefault, CharacterName::RaidenShogun, options("RaidenShogunDefault", {{"recharge_demand", 2.6}}),
     [](SimpleGraph& g) {
       // The ratio is 7.2144 + 2.8 = 10.0144 and the added bonus 0.27. Recharge again multiplies
       // directly, up to the demand of 2.6.
       return hand_hit(g, 7.2144 + 40 * 0.07, Element::Electro, SkillType::ElementalBurst, 90 * 0.003).expectation() *
              std::min(recharge(g), 2.6);
     }},
    {"Rosaria", T::RosariaDefault, CharacterName::Rosaria, {},
     [](SimpleGraph& g) {
       const double q = hand_hit(g, 1.872, Element::Cryo, SkillType::ElementalBurst).expectation();
       // Only the general crit rate counts here; the Cryo and burst crit attributes already used
       // in `q` stay out.
       const double x = std::clamp(g.get_value(A::CriticalBase), 0.0, 1.0);
       // Because of the logarithm, doubling the burst's damage adds only 0.693 to the first
       // factor, which leaves weight for the team's ATK and crit terms. At a crit rate of 0.5 the
       // last factor is 1 + 0.15 x 0.5 x 1.8 / 2.26 = 1.06.
       return std::log(q) * (1 + g.get_value(A::ATKPercentageTeam) / 3.5) * (1 + 0.15 * x * 1.8 / (0.7 * 1.8 + 1));
     }},
    {"Shenhe", T::ShenheDefault, CharacterName::Shenhe, {},
     [](SimpleGraph& g) {
       // The 13.26 x ATK is added after the expectation, so no bonus, crit, DEF or RES applies to
       // it. Recharge can raise the total by 33 % at most.
       return (hand_hit(g, 1.8144, Element::Cryo, SkillType::ElementalBurst).expectation() + 13.26 * total_atk(g)) *
              (1 + 0.33 * std::min(recharge(g), 1.0));
     }},
    {"Mika", T::MikaDefault, CharacterName::Mika, options("MikaDefault", {{"recharge_demand", 2}, {"crit_demand", 0.6}}),
     [](SimpleGraph& g) {
       // The floor of 0.01 keeps the product above zero for a set-up without crit rate; the cap of
       // 0.6 is the `crit_demand` given above.
       return std::max(std::min(g.get_value(A::CriticalBase), 0.6), 0.01) *
              heal_of(g, 2578.6736, g.get_value(A::HP) * 0.219) * std::min(recharge(g), 2.0);
     }},
};

TEST(ElectroCryoTargetFunctions, DocumentedObjectivesMatchTheirFormulas) {
  for (const FormulaCase& c : kFormulas) {
    Evaluation e = evaluate(c.name, c.who, c.config);
    const double expected = c.by_hand(e.graph);
    // The tolerance is relative, because the objectives range from a logarithm to sums of many
    // hits. It also means a formula returning 0 would demand an exact match.
    EXPECT_NEAR(e.value, expected, 1e-9 * std::abs(expected)) << c.what;
  }
}

TEST(ElectroCryoTargetFunctions, RequirementOfZeroAsksForNothing) {
  // Created without options, the recharge requirement is 0: it must not
  // zero the objective (or divide by zero); the burst counts in full.
  const double none = evaluate(T::CynoDefault, CharacterName::Cyno).value;
  // Equality with a met requirement is the stronger check: a burst counted only in part would
  // still be positive, but would fall short of this value.
  const double met = evaluate(T::CynoDefault, CharacterName::Cyno, options("CynoDefault", {{"recharge_requirement", 1.0}})).value;
  EXPECT_GT(none, 0);
  EXPECT_NEAR(none, met, 1e-9 * met) << "the set-up's recharge is above 100 %, so a requirement of 1 is met too";
}

TEST(ElectroCryoTargetFunctions, KeqingAggravateRateIsClamped) {
  const double one = evaluate(T::KeqingDefault, CharacterName::Keqing, options("KeqingDefault", {{"aggravate_rate", 1}})).value;
  const double above = evaluate(T::KeqingDefault, CharacterName::Keqing, options("KeqingDefault", {{"aggravate_rate", 3}})).value;
  // The lower value without options proves that the rate matters at all; otherwise the equality
  // above would also hold for an ignored option.
  const double none = evaluate(T::KeqingDefault, CharacterName::Keqing).value;
  EXPECT_DOUBLE_EQ(one, above);
  EXPECT_GT(one, none);
}

TEST(ElectroCryoTargetFunctions, AmenomaLowersAyakasRechargeNeed) {
  // With 100 % + 51.8 % recharge, the plain need of 130 % is met either way;
  // lower the recharge to see the Seeds' effect: without sands the set-up
  // has 100 %, Amenoma R5 refunds 3 x 12 energy: need 1.3 x 44 / 80 = 0.715.
  const CharacterCommon c = create_character(CharacterName::KamisatoAyaka, 90, false, 0, 9, 9, 9);
  const WeaponCommon amenoma = create_weapon(WeaponName::AmenomaKageuchi, 90, false, 5);
  const WeaponCommon plain = create_weapon(WeaponName::DullBlade, 70, false, 1);
  // Graph and context both use the plain sword for the two evaluations. Only the weapon passed at
  // creation differs, so any gap between the values comes from what the function takes from that
  // weapon, not from its ATK or stats.
  const CharacterSetup s(c, {}, plain, {}, {}, ArtifactEffectConfig::all_default());
  SimpleGraph g;
  build_attribute(g, s, std::span<const Artifact>());
  const Enemy enemy;
  const TargetFunctionContext ctx{c, plain, {}, enemy};
  const double with_seeds = create_target_function(T::KamisatoAyakaDps, {}, c, amenoma)->objective(g, ctx);
  const double without = create_target_function(T::KamisatoAyakaDps, {}, c, plain)->objective(g, ctx);
  // At 100 % recharge the need of 0.715 is met and the plain 1.3 is not, so the burst counts for
  // more with the Seeds.
  EXPECT_GT(with_seeds, without);
}

// All three functions are created with Escoffier and her weapon, so the expected hints must not
// depend on who is passed in.
TEST(ElectroCryoTargetFunctions, HintsOfEscoffierAndSkirk) {
  const CharacterCommon c = create_character(CharacterName::Escoffier, 90, false, 0, 9, 9, 9);
  const WeaponCommon w = create_weapon(WeaponName::BeginnersProtector, 70, false, 1);
  const OptimizationHint e = create_target_function(T::EscoffierDefault, {}, c, w)->optimization_hint();
  EXPECT_EQ(e.weight_of(StatName::Recharge), 0.3);
  EXPECT_EQ(e.weight_of(StatName::CryoBonus), 2.0);
  // A stat the hint does not mention has weight 0.
  EXPECT_EQ(e.weight_of(StatName::HPFixed), 0.0);
  // ASSERT rather than EXPECT, because the next line dereferences the optional.
  ASSERT_TRUE(e.very_critical_sets.has_value());
  EXPECT_EQ(*e.very_critical_sets, std::vector<ArtifactSetName>{ArtifactSetName::BlizzardStrayer});
  EXPECT_EQ(e.sand_main_stats, (std::vector<StatName>{StatName::ATKPercentage, StatName::ElementalMastery, StatName::Recharge}));
  const OptimizationHint s = create_target_function(T::SkirkDefault, {}, c, w)->optimization_hint();
  EXPECT_EQ(s.weight_of(StatName::CryoBonus), 1.0);
  EXPECT_EQ(s.weight_of(StatName::Recharge), 0.0);
  EXPECT_FALSE(s.recommended_sets.has_value());
  EXPECT_EQ(s.sand_main_stats, (std::vector<StatName>{StatName::ATKPercentage, StatName::CriticalRate, StatName::CriticalDamage}));
  // A function that has no hint to give raises an error instead of returning an empty one, so
  // callers have to expect the exception.
  EXPECT_THROW(create_target_function(T::GanyuDefault, {}, c, w)->optimization_hint(), EngineError);
}

TEST(ElectroCryoTargetFunctions, DefaultSetConfigurationsEnableTheirSets) {
  const CharacterCommon c = create_character(CharacterName::Eula, 90, false, 0, 9, 9, 9);
  const WeaponCommon w = create_weapon(WeaponName::WasterGreatsword, 70, false, 1);
  const ArtifactEffectConfig eula = create_target_function(T::EulaDefault, {}, c, w)->default_artifact_config();
  EXPECT_EQ(eula.of(ArtifactSetName::PaleFlame).number("avg_level"), 2.0);
  EXPECT_EQ(eula.of(ArtifactSetName::PaleFlame).number("full_rate"), 1.0);
  EXPECT_EQ(eula.of(ArtifactSetName::BlizzardStrayer).number("critical_bonus"), 0.0);
  // The argument is Electro while the expected answer is Pyro, so the check cannot pass by getting
  // its own argument back.
  EXPECT_EQ(eula.of(ArtifactSetName::ArchaicPetra).element("element", Element::Electro), Element::Pyro)
      << "the rest stays all-default";
  const ArtifactEffectConfig beidou = create_target_function(T::BeidouDefault, {}, c, w)->default_artifact_config();
  // Beidou's function leaves Pale Flame at 0, which shows that the values above belong to Eula's
  // function and not to the shared defaults.
  EXPECT_EQ(beidou.of(ArtifactSetName::PaleFlame).number("avg_level"), 0.0);
}

}  // namespace
}  // namespace zelo
