/*
 * Computes one trigger of each transformative reaction, plus the crystallize amount, from mastery,
 * level, enemy resistance and the bonuses held by the graph. Each reaction adds its bonus to a
 * shared mastery factor, then multiplies by its own coefficient, the level multiplier and the
 * resistance multiplier. Crit and defence play no part.
 */
#include "core/damage/transformative.h"

#include <typeinfo>

#include "core/attribute/attribute_groups.h"
#include "core/attribute/simple_graph.h"
#include "core/damage/level_tables.h"

namespace zelo {

namespace {

template <class G>
TransformativeDamage compute(int level, G& g, const Enemy& enemy) {
  using A = AttributeName;
  const double em = g.get_value(A::ElementalMastery) + g.get_value(A::ElementalMasteryExtra);
  // The factor already contains the leading 1, so bonuses are added straight to it: 500 mastery
  // gives 1 + 8000 / 2500 = 4.2.
  const double f = transformative_mastery_factor(em);
  const double v = reaction_level_multiplier(level);
  const double res_base = g.get_value(A::ResMinusBase);
  auto res = [&](Element e) {
    return resistance_multiplier(enemy.res_of(e) - (res_base + g.get_value(res_minus_of(e))));
  };
  auto enhance = [&](A a) { return g.get_value(a); };
  const double swirl_base = enhance(A::EnhanceSwirlBase);
  // Extra swirl damage is added before the multipliers, so mastery, swirl bonuses and resistance
  // scale it as well.
  const double swirl_dmg = 0.6 * v + g.get_value(A::ExtraDmgSwirl);
  auto swirl = [&](A extra, Element e) { return (swirl_base + enhance(extra) + f) * swirl_dmg * res(e); };

  TransformativeDamage t;
  t.swirl_cryo = swirl(A::EnhanceSwirlCryo, Element::Cryo);
  t.swirl_hydro = swirl(A::EnhanceSwirlHydro, Element::Hydro);
  t.swirl_pyro = swirl(A::EnhanceSwirlPyro, Element::Pyro);
  t.swirl_electro = swirl(A::EnhanceSwirlElectro, Element::Electro);
  t.overload = (enhance(A::EnhanceOverload) + f) * 2.0 * v * res(Element::Pyro);
  t.electro_charged = (enhance(A::EnhanceElectroCharged) + f) * 1.2 * v * res(Element::Electro);
  t.shatter = (enhance(A::EnhanceShatter) + f) * 1.5 * v * res(Element::Physical);
  t.superconduct = (enhance(A::EnhanceSuperconduct) + f) * 0.5 * v * res(Element::Cryo);
  t.bloom = (enhance(A::EnhanceBloom) + f) * 2.0 * v * res(Element::Dendro);
  t.hyperbloom = (enhance(A::EnhanceHyperbloom) + f) * 3.0 * v * res(Element::Dendro);
  t.burgeon = (enhance(A::EnhanceBurgeon) + f) * 3.0 * v * res(Element::Dendro);
  t.burning = (enhance(A::EnhanceBurning) + f) * 0.25 * v * res(Element::Pyro);
  // Crystallize reads no bonus or resistance; at 600 mastery the shield base is multiplied by
  // about 2.33.
  t.crystallize = (1.0 + 4.444444444444445 * em / (em + 1400.0)) * crystallize_shield_base(level);
  return t;
}

}  // namespace

TransformativeDamage transformative_damage(int level, Attribute& g, const Enemy& enemy) {
  // The optimisers' graph is read directly: some twenty virtual reads cost
  // as much as the reactions' arithmetic.
  if (typeid(g) == typeid(SimpleGraph)) return compute(level, static_cast<SimpleGraph&>(g), enemy);
  // The typeid test matches the exact dynamic type, so other graphs come here and run the same
  // arithmetic through the Attribute interface.
  return compute(level, g, enemy);
}

}  // namespace zelo
