/*
 * Turns one hit, heal or shield into a labelled analysis. The graph's breakdowns and the builder's
 * own contributions are merged per factor, each merged breakdown is summed into the totals, and
 * the shared formulas work from those sums. Mastery entries join the maps only after the totals
 * are taken: the formulas add that term themselves, so an earlier entry would count it twice.
 */
#include "core/damage/complicated_builder.h"

namespace zelo {

namespace {
constexpr const char* kMasteryLabel = "精通";
}

DamageAnalysis ComplicatedDamageBuilder::compute(ComplicatedGraph& g, const HitSpec& hit_spec, int level,
                                                 const Enemy& enemy, std::optional<Element> infusion) const {
  // Infusion can change the element of a plain damage hit only; other kinds keep the one in their
  // spec. The result decides both which element nodes are read and which enemy resistance applies.
  const Element e = hit_spec.kind == HitKind::Damage ? hit_element(hit_spec.element, hit_spec.skill, infusion) : hit_spec.element;
  DamageAnalysis a;
  a.kind = hit_spec.kind;
  // The graph's breakdowns first, then the entry's own contributions.
  for_each_hit_read(hit_spec.kind, e, hit_spec.skill,
                    [&](Factor f, AttributeName attr) { a.maps[static_cast<int>(f)].merge(g.get_composition(attr)); });
  for (int i = 0; i < kFactorCount; ++i) a.maps[i].merge(own_[i]);

  DamageTotals t;
  for (int i = 0; i < kFactorCount; ++i) t.v[i] = a.maps[i].sum();

  a.is_heal = hit_spec.kind == HitKind::Heal;
  a.is_shield = hit_spec.kind == HitKind::Shield;
  if (hit_spec.kind == HitKind::Heal) {
    const double amount = evaluate_heal(t);
    // Heals return before the hit's element is stored, so they carry this fixed one whatever the
    // spec says.
    a.element = Element::Pyro;
    a.normal = DamageResult{amount, amount, amount, true, false};
    return a;
  }
  a.element = e;
  if (hit_spec.kind == HitKind::Shield) {
    a.normal = DamageResult{0.0, 0.0, evaluate_shield(t), false, true};
    return a;
  }
  if (is_lunar(hit_spec.kind)) {
    a.normal = evaluate_lunar(t, hit_spec.kind, e, enemy).normal;
    const double em = t[Factor::em];
    // Shown inside the bonus, where the formula adds it.
    if (em > 0) a.maps[static_cast<int>(Factor::bonus)].add(kMasteryLabel, lunar_mastery_term(em));
    return a;
  }
  const DamageOutput out = evaluate_damage(t, e, level, enemy);
  a.normal = out.normal;
  a.melt = out.melt;
  a.vaporize = out.vaporize;
  a.spread = out.spread;
  a.aggravate = out.aggravate;
  // The mastery term is shown as its own entry of each reaction factor.
  const double em = t[Factor::em];
  // These entries are added whatever the element, even where the matching reaction result is
  // empty. With 200 mastery the amplifying term is 5000 / 14400, about 0.347, and the catalysing
  // one 1000 / 1400, about 0.714.
  if (em > 0) {
    a.maps[static_cast<int>(Factor::melt_enhance)].add(kMasteryLabel, amplifying_mastery_term(em));
    a.maps[static_cast<int>(Factor::vaporize_enhance)].add(kMasteryLabel, amplifying_mastery_term(em));
    a.maps[static_cast<int>(Factor::spread_compose)].add(kMasteryLabel, catalysing_mastery_term(em));
    a.maps[static_cast<int>(Factor::aggravate_compose)].add(kMasteryLabel, catalysing_mastery_term(em));
  }
  return a;
}

}  // namespace zelo
