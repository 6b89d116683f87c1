/*
 * Chooses the formula for factors already summed by the kind of hit; heals and shields cannot
 * crit, so their single amount fills all three figures and the flags tell them apart.
 */
#include "core/damage/simple_builder.h"

namespace zelo {

DamageOutput SimpleDamageBuilder::finish(const DamageTotals& t, const HitSpec& hit_spec, Element e, int level,
                                         const Enemy& enemy) {
  if (hit_spec.kind == HitKind::Damage) return evaluate_damage(t, e, level, enemy);
  if (is_lunar(hit_spec.kind)) return evaluate_lunar(t, hit_spec.kind, e, enemy);
  const bool heal = hit_spec.kind == HitKind::Heal;
  const double amount = heal ? evaluate_heal(t) : evaluate_shield(t);
  DamageOutput out;
  out.normal = DamageResult{amount, amount, amount, heal, !heal};
  out.is_heal = heal;
  out.is_shield = !heal;
  return out;
}

}  // namespace zelo
