/*
 * Evaluates summed factors into the critical, non-critical and average figures of a hit, or into
 * one amount for a heal or shield. Melt and vaporize multiply the finished plain result, while
 * spread and aggravate enlarge the base and run through bonus, defence, resistance and crit again.
 * Lunar and Stellar hits take their base from the lunar formula and skip defence.
 */
#include <algorithm>

#include "core/damage/damage_builder.h"
#include "core/damage/level_tables.h"

namespace zelo {

namespace {
// Not const, so that the compiler copies it instead of clearing in place.
DamageOutput empty_output;

// Here s is the damage before the common multiplier m, and crit must already lie in 0 to 1. With s
// 1000, m 0.5, crit 0.6 and crit_dmg 1.0 the figures are 1000 critical, 500 non-critical and 800
// expected.
DamageResult scaled(double s, double m, double crit, double crit_dmg) {
  return DamageResult{s * (1.0 + crit_dmg) * m, s * m, s * (1.0 + crit * crit_dmg) * m, false, false};
}
DamageResult times(const DamageResult& r, double f) {
  return DamageResult{r.critical * f, r.non_critical * f, r.expectation * f, false, false};
}
}  // namespace

DamageOutput evaluate_damage(const DamageTotals& t, Element element, int level, const Enemy& enemy) {
  using F = Factor;
  const double base = t[F::def] * t[F::def_ratio] + t[F::hp] * t[F::hp_ratio] + t[F::em] * t[F::em_ratio] +
                      t[F::atk] * t[F::atk_ratio] + t[F::extra_damage];
  // Rate above 1 gains nothing and a negative one counts as zero, which keeps the expectation
  // between the two outcomes. CRIT DMG has no such limit.
  const double crit = std::clamp(t[F::critical], 0.0, 1.0);
  const double crit_dmg = t[F::critical_damage];
  const double bonus = t[F::bonus];
  // The game caps the sum of DEF reductions at 90%; DEF ignore is a factor of
  // its own without that cap.
  const double def_minus = std::clamp(t[F::def_minus], 0.0, kMaxDefReduction);
  const double def_pen = std::clamp(t[F::def_penetration], 0.0, 1.0);
  const double l = level + 100.0;
  // At level 90 on both sides without reductions this is 190 / 380 = 0.5. With def_minus at its
  // cap of 0.9 it becomes 190 / 209, about 0.91, and full penetration gives 1.
  const double def_mul = l / (l + (enemy.level + 100.0) * (1.0 - def_minus) * (1.0 - def_pen));
  // The reduction may push resistance below zero, where it counts half: 0.1 less 0.3 is -0.2, a
  // multiplier of 1.1.
  const double res_mul = resistance_multiplier(enemy.res_of(element) - t[F::res_minus]);
  const double m = def_mul * res_mul;

  // Copied from an empty result rather than cleared: the clearing compiled
  // to a string instruction that cost a fifth of the formula.
  DamageOutput out = empty_output;
  out.normal = scaled(base * (1.0 + bonus), m, crit, crit_dmg);

  const double amp = amplifying_mastery_term(t[F::em]);
  if (element == Element::Pyro || element == Element::Cryo) {
    const double k = element == Element::Pyro ? 2.0 : 1.5;
    out.melt = times(out.normal, k * (1.0 + amp + t[F::melt_enhance]));
  }
  if (element == Element::Pyro || element == Element::Hydro) {
    const double k = element == Element::Pyro ? 1.5 : 2.0;
    out.vaporize = times(out.normal, k * (1.0 + amp + t[F::vaporize_enhance]));
  }
  if (element == Element::Dendro || element == Element::Electro) {
    const bool spread = element == Element::Dendro;
    const double enhance = spread ? t[F::spread_compose] : t[F::aggravate_compose];
    // This flat amount joins the base, so the bonus, defence, resistance and crit all apply to it
    // as well.
    const double g = (1.0 + catalysing_mastery_term(t[F::em]) + enhance) * reaction_level_multiplier(level) *
                     (spread ? 1.25 : 1.15);
    const DamageResult r = scaled((base + g) * (1.0 + bonus), m, crit, crit_dmg);
    (spread ? out.spread : out.aggravate) = r;
  }
  return out;
}

DamageOutput evaluate_lunar(const DamageTotals& t, HitKind kind, Element element, const Enemy& enemy) {
  using F = Factor;
  const LunarSlots p = lunar_slots(lunar_type_of(kind));
  const double s = t[F::def] * t[F::def_ratio] + t[F::hp] * t[F::hp_ratio] + t[F::em] * t[F::em_ratio] +
                   t[F::atk] * t[F::atk_ratio];
  // The extra damage is left out of s because the lunar formula adds it last, untouched by mastery
  // and bonuses. Elevation, resistance and crit still scale it below.
  const double base = lunar_base_damage(p.direct_constant * s, t[F::em], t[F::bonus], t[F::lunar_base], t[F::extra_damage]);
  const double crit = std::clamp(t[F::critical], 0.0, 1.0);
  const double res_mul = resistance_multiplier(enemy.res_of(element) - t[F::res_minus]);
  DamageOutput out = empty_output;
  out.normal = scaled(base, (1.0 + t[F::lunar_elevate]) * res_mul, crit, t[F::critical_damage]);
  return out;
}

namespace {
// Flat extras go in before the healing or shield bonus: 1000 scaled plus 500 flat at a bonus of
// 0.2 gives 1800.
double scaled_amount(const DamageTotals& t) {
  using F = Factor;
  return t[F::extra_damage] + t[F::atk] * t[F::atk_ratio] + t[F::def] * t[F::def_ratio] +
         t[F::hp] * t[F::hp_ratio] + t[F::em] * t[F::em_ratio];
}
}  // namespace

double evaluate_heal(const DamageTotals& t) { return scaled_amount(t) * (1.0 + t[Factor::healing_bonus]); }
double evaluate_shield(const DamageTotals& t) { return scaled_amount(t) * (1.0 + t[Factor::shield_strength]); }

}  // namespace zelo
