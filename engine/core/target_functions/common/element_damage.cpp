// The eight <Element>Damage objectives: a pure ATK x crit x bonus product that
// ignores defence, resistance and skill kinds.
#include <algorithm>

#include "core/attribute/attribute_groups.h"
#include "core/target_function/target_function.h"

namespace zelo {

namespace {

using A = AttributeName;

// Reads every term straight from the attribute graph and leaves the context unused, so neither the
// enemy nor the character's level changes the score.
class ElementDamage final : public TargetFunction {
 public:
  // Only t == 1 selects the guaranteed crit; any other value gives the expectation.
  ElementDamage(Element e, int t) : element_(e), max_(t == 1) {}
  double objective(SimpleGraph& g, const TargetFunctionContext&) const override {
    const double atk = g.get_value(A::ATK);
    // Crit rate is the sum of the general, per-element and extra attributes, left unclamped here
    // because the guaranteed-crit branch never uses it.
    const double cr = g.get_value(A::CriticalBase) + g.get_value(element_member(ElementGroup::Critical, element_)) +
                      g.get_value(A::CriticalExtra);
    const double cd =
        g.get_value(A::CriticalDamageBase) + g.get_value(element_member(ElementGroup::CriticalDamage, element_));
    const double b = g.get_value(A::BonusBase) + g.get_value(bonus_of(element_));
    if (max_) return atk * (1 + cd) * (1 + b);
    // Clamping makes crit rate above 1 worth nothing. With ATK 2000, crit rate 0.5, crit damage
    // 1.0 and bonus 0.5 the result is 1.5 * 2000 * 1.5 = 4500; the max_ branch would give 6000.
    return (1 + b) * atk * (1 + cd * std::clamp(cr, 0.0, 1.0));
  }

 private:
  Element element_;
  bool max_;
};

template <Element E>
TargetFunctionBehaviour element_damage() {
  // The element is a template argument, so the lambda needs no capture.
  return {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
    return std::make_unique<ElementDamage>(E, o.integer("t"));
  }};
}

const bool registered = [] {
  using T = TargetFunctionName;
  register_target_function(T::PyroDamage, element_damage<Element::Pyro>());
  register_target_function(T::CryoDamage, element_damage<Element::Cryo>());
  register_target_function(T::HydroDamage, element_damage<Element::Hydro>());
  register_target_function(T::ElectroDamage, element_damage<Element::Electro>());
  register_target_function(T::AnemoDamage, element_damage<Element::Anemo>());
  register_target_function(T::DendroDamage, element_damage<Element::Dendro>());
  register_target_function(T::GeoDamage, element_damage<Element::Geo>());
  register_target_function(T::PhysicalDamage, element_damage<Element::Physical>());
  return true;
}();

}  // namespace

}  // namespace zelo
