/*
 * Computes the damage of reactions from a character's attribute graph, the enemy and the
 * character's level, with no talent hit involved. Classic reactions share one table-driven
 * formula, apart from crystallize, which yields a shield amount. Lunar reactions use the lunar
 * base formula with full crit figures, then combine the character's share with the party's into a
 * strike. The entry points pick a template instance by the graph's concrete type, so the fast path
 * and the general path run the same arithmetic.
 */
#include "core/damage/transformative.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <typeinfo>

#include "core/attribute/attribute_groups.h"
#include "core/attribute/simple_graph.h"
#include "core/damage/level_tables.h"
#include "core/damage/lunar.h"

namespace zelo {

namespace {

// The reactions' multipliers of the level's base value.
constexpr double kSwirl = 0.6, kOverloaded = 2.75, kElectroCharged = 2.0, kShattered = 3.0, kSuperconduct = 1.5;
constexpr double kBloom = 2.0, kHyperbloom = 3.0, kBurgeon = 3.0, kBurning = 0.25;
// The CRIT DMG of a reaction an effect lets crit.
constexpr double kReactionCritDamage = 1.0;

// G is either SimpleGraph or the Attribute interface, here and in the templates below. Both
// mastery nodes count, as they do in the em factor of a hit.
template <class G>
double total_mastery(G& g) {
  return g.get_value(AttributeName::ElementalMastery) + g.get_value(AttributeName::ElementalMasteryExtra);
}

// The enemy's resistance multiplier against `e` after the graph's reductions.
template <class G>
double resistance(G& g, const Enemy& enemy, Element e) {
  // Reductions are subtracted before the multiplier's curve is applied: 0.1 resistance less 0.4 is
  // -0.3, which gives 1.15.
  return resistance_multiplier(enemy.res_of(e) -
                               (g.get_value(AttributeName::ResMinusBase) + g.get_value(res_minus_of(e))));
}

// A classic reaction: ((bonus + mastery factor) · k · level value + flat) ·
// resistance, times its crit where an effect lets it crit. Swirl adds the
// bonus all its elements share.
struct ClassicRow {
  double k;
  AttributeName bonus;
  Element element;
  // Rows with this set take a separate branch, which reads the shared swirl bonus and the swirl
  // flat addition itself and ignores flat and crit.
  bool swirl = false;
  // Nodes for a flat addition and a crit rate. Without them the reaction adds nothing flat and
  // cannot crit.
  std::optional<AttributeName> flat = std::nullopt, crit = std::nullopt;
};

const ClassicRow& row_of(ClassicReaction r) {
  using A = AttributeName;
  using E = Element;
  // The enum value is the index, so the rows must stand in the order of ClassicReaction.
  // Crystallize has no row and must be handled before the lookup.
  static const ClassicRow kRows[] = {
      {kSwirl, A::EnhanceSwirlCryo, E::Cryo, true},
      {kSwirl, A::EnhanceSwirlHydro, E::Hydro, true},
      {kSwirl, A::EnhanceSwirlPyro, E::Pyro, true},
      {kSwirl, A::EnhanceSwirlElectro, E::Electro, true},
      {kOverloaded, A::EnhanceOverload, E::Pyro},
      {kElectroCharged, A::EnhanceElectroCharged, E::Electro},
      {kShattered, A::EnhanceShatter, E::Physical},
      {kSuperconduct, A::EnhanceSuperconduct, E::Cryo},
      {kBloom, A::EnhanceBloom, E::Dendro, false, A::ExtraDmgBloom, A::BloomCritical},
      {kHyperbloom, A::EnhanceHyperbloom, E::Dendro, false, A::ExtraDmgHyperbloom, A::HyperbloomCritical},
      {kBurgeon, A::EnhanceBurgeon, E::Dendro, false, A::ExtraDmgBurgeon, A::BurgeonCritical},
      {kBurning, A::EnhanceBurning, E::Pyro, false, std::nullopt, A::BurningCritical},
  };
  return kRows[static_cast<int>(r)];
}

// One reaction reads only its own nodes: an objective that counts two of
// them does not settle the other reactions' nodes of the graph.
template <class G>
double classic(ClassicReaction r, int level, G& g, const Enemy& enemy) {
  using A = AttributeName;
  const double em = total_mastery(g);
  // Crystallize leaves before the table lookup and meets no enemy resistance. At 1400 mastery the
  // bracket is 1 + 2.222, about 3.22 times the level's shield base.
  if (r == ClassicReaction::Crystallize)
    return (1.0 + 4.444444444444445 * em / (em + 1400.0)) * crystallize_shield_base(level);
  const double f = transformative_mastery_factor(em);
  const double v = reaction_level_multiplier(level);
  const ClassicRow& row = row_of(r);
  if (row.swirl)
    return ((g.get_value(A::EnhanceSwirlBase) + g.get_value(row.bonus) + f) * kSwirl * v +
            g.get_value(A::ExtraDmgSwirl)) *
           resistance(g, enemy, row.element);
  // A flat addition comes after the bracket of mastery and bonuses.
  const double flat = row.flat ? g.get_value(*row.flat) : 0.0;
  // With a bracket of 1.5, k 2.0, a level value of 1000, flat 200 and a resistance multiplier of
  // 0.9 this is (3000 + 200) * 0.9 = 2880.
  const double d = ((g.get_value(row.bonus) + f) * row.k * v + flat) * resistance(g, enemy, row.element);
  // The result is an average over crits, not a crit figure: a rate of 0.2 multiplies the damage by
  // 1.2.
  return row.crit ? d * (1.0 + std::clamp(g.get_value(*row.crit), 0.0, 1.0) * kReactionCritDamage) : d;
}

struct LunarReactionKind {
  LunarType type;
  double reaction_constant;
};
// Everything other than LunarCharged falls to the crystallize constants, so a further reaction
// would need a case of its own here.
constexpr LunarReactionKind kind_of(LunarReaction r) {
  return r == LunarReaction::LunarCharged
             ? LunarReactionKind{LunarType::LunarCharged, kLunarChargedReactionConstant}
             : LunarReactionKind{LunarType::LunarCrystallize, kLunarCrystallizeReactionConstant};
}

// The level's base value in place of a talent's scaling.
template <class G>
LunarReactionDamage lunar(LunarReaction reaction, int level, G& g, const Enemy& enemy, const PartyState& party) {
  using A = AttributeName;
  const LunarReactionKind kind = kind_of(reaction);
  const LunarSlots p = lunar_slots(kind.type);
  const double em = total_mastery(g);
  const double v = reaction_level_multiplier(level);
  // The shared Lunar pools are read here and in the crit sums without testing p.lunar, because
  // both types kind_of can return have it set.
  const double bonus = g.get_value(p.bonus) + g.get_value(A::LunarBonus);
  const double base = lunar_base_damage(kind.reaction_constant * v, em, bonus, g.get_value(p.base), g.get_value(p.extra));
  // The sum is clamped, not its parts, so a negative pool can still offset a surplus in another.
  const double rate = std::clamp(g.get_value(A::CriticalBase) + g.get_value(A::CriticalExtra) +
                                     g.get_value(element_member(ElementGroup::Critical, p.element)) +
                                     g.get_value(A::LunarCritical) + g.get_value(p.critical),
                                 0.0, 1.0);
  const double cd = g.get_value(A::CriticalDamageBase) +
                    g.get_value(element_member(ElementGroup::CriticalDamage, p.element)) +
                    g.get_value(A::LunarCriticalDamage) + g.get_value(p.critical_damage);
  const double m = (1.0 + g.get_value(p.elevate)) * resistance(g, enemy, p.element);
  LunarReactionDamage out;
  out.own = DamageResult{base * (1.0 + cd) * m, base * m, base * (1.0 + rate * cd) * m, false, false};
  // A strike: the character's own contribution and the party's others; alone,
  // exactly its own expectation.
  std::array<Contribution, 4> all{Contribution{base * m, rate, cd}};
  // Slot 0 is the character's own share, already scaled by elevation and resistance. Up to three
  // party entries for the same reaction follow in list order with their damage taken as given;
  // further ones are dropped.
  std::size_t n = 1;
  for (const LunarContributor& c : party.contributors)
    if (c.reaction == reaction && n < all.size()) all[n++] = {c.damage, c.crit_rate, c.crit_damage};
  out.strike = n == 1 ? out.own.expectation : contributed_strike(std::span<const Contribution>(all.data(), n));
  return out;
}

}  // namespace

// Averages over every combination of who crits, because a crit can change who ranks largest and so
// who gets which weight. Take 100 damage with rate 0.5 and CRIT DMG 1.0 beside 150 that never
// crits: the outcomes are 150 + 50 = 200 and 200 + 75 = 275, a mean of 237.5, whereas weighting
// the two averages of 150 would give 225. Contributions past the fourth are ignored, and an empty
// span gives zero.
double contributed_strike(std::span<const Contribution> contributions) {
  const std::size_t n = std::min<std::size_t>(contributions.size(), 4);
  double total = 0.0;
  // Bit i of the pattern says whether contribution i crits; two contributions make four patterns.
  for (unsigned pattern = 0; pattern < (1u << n); ++pattern) {
    std::array<double, 4> rolled{};
    double chance = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
      const Contribution& c = contributions[i];
      const bool crit = (pattern >> i) & 1u;
      const double rate = std::clamp(c.crit_rate, 0.0, 1.0);
      chance *= crit ? rate : 1.0 - rate;
      rolled[i] = c.non_critical * (crit ? 1.0 + c.crit_damage : 1.0);
    }
    // A rate of exactly 0 or 1 makes some patterns impossible, and skipping them saves the sort.
    if (chance == 0.0) continue;
    // Only the first n slots are filled, and the order must be found anew for each pattern.
    std::sort(rolled.begin(), rolled.begin() + static_cast<std::ptrdiff_t>(n), std::greater<>());
    double value = 0.0;
    for (std::size_t k = 0; k < n; ++k) value += kContributorWeights[k] * rolled[k];
    total += chance * value;
  }
  return total;
}

// The optimisers' graph is read directly: some twenty virtual reads cost as
// much as the reactions' arithmetic.
double classic_reaction(ClassicReaction reaction, int level, Attribute& g, const Enemy& enemy) {
  // The typeid test matches the exact type only, which makes the downcast valid; any other graph
  // goes through the virtual interface with the same result rules.
  if (typeid(g) == typeid(SimpleGraph)) return classic(reaction, level, static_cast<SimpleGraph&>(g), enemy);
  return classic(reaction, level, g, enemy);
}

ClassicReactionDamage classic_reaction_damage(int level, Attribute& g, const Enemy& enemy) {
  using R = ClassicReaction;
  const auto r = [&](R which) { return classic_reaction(which, level, g, enemy); };
  // The values are positional, so their order must follow the members of ClassicReactionDamage.
  return {r(R::SwirlCryo),    r(R::SwirlHydro), r(R::SwirlPyro),  r(R::SwirlElectro),   r(R::Overload),
          r(R::ElectroCharged), r(R::Shatter),  r(R::Superconduct), r(R::Bloom),       r(R::Hyperbloom),
          r(R::Burgeon),      r(R::Burning),    r(R::Crystallize)};
}

// Gives the four swirl elements equal weight, each with its own bonus and enemy resistance.
double mean_swirl(int level, Attribute& g, const Enemy& enemy) {
  using R = ClassicReaction;
  const auto r = [&](R which) { return classic_reaction(which, level, g, enemy); };
  return (r(R::SwirlPyro) + r(R::SwirlHydro) + r(R::SwirlCryo) + r(R::SwirlElectro)) / 4.0;
}

LunarReactionDamage lunar_reaction_damage(LunarReaction reaction, int level, Attribute& g, const Enemy& enemy,
                                          const PartyState& party) {
  if (typeid(g) == typeid(SimpleGraph)) return lunar(reaction, level, static_cast<SimpleGraph&>(g), enemy, party);
  return lunar(reaction, level, g, enemy, party);
}

TransformativeDamage transformative_damage(int level, Attribute& g, const Enemy& enemy, const PartyState& party) {
  TransformativeDamage t;
  // Assigns just the classic base part of the result; the lunar members are filled separately
  // below.
  static_cast<ClassicReactionDamage&>(t) = classic_reaction_damage(level, g, enemy);
  const LunarReactionDamage charged = lunar_reaction_damage(LunarReaction::LunarCharged, level, g, enemy, party);
  const LunarReactionDamage crystallize =
      lunar_reaction_damage(LunarReaction::LunarCrystallize, level, g, enemy, party);
  t.lunar_charged = charged.own;
  t.lunar_charged_strike = charged.strike;
  t.lunar_crystallize = crystallize.own;
  t.lunar_crystallize_strike = crystallize.strike;
  return t;
}

}  // namespace zelo
