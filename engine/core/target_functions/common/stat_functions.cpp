// The five single-attribute objectives: MaxATK, MaxDEF, MaxHP, MaxEM, MaxRecharge.
#include "core/target_function/target_function.h"

namespace zelo {

namespace {

using A = AttributeName;

// Second defaults to First to mean a single attribute. The comparison in objective then reads it
// once; without it, MaxATK would count ATK twice.
template <A First, A Second = First>
class AttributeSum final : public TargetFunction {
 public:
  double objective(SimpleGraph& g, const TargetFunctionContext&) const override {
    if constexpr (First == Second) return g.get_value(First);
    else return g.get_value(First) + g.get_value(Second);
  }
};

template <class F>
TargetFunctionBehaviour plain() {
  return {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
    return std::make_unique<F>();
  }};
}

const bool registered = [] {
  register_target_function(TargetFunctionName::MaxATK, plain<AttributeSum<A::ATK>>());
  register_target_function(TargetFunctionName::MaxDEF, plain<AttributeSum<A::DEF>>());
  register_target_function(TargetFunctionName::MaxHP, plain<AttributeSum<A::HP>>());
  // Elemental Mastery is held in two attributes, so both are summed: 200 and 80 score 280.
  register_target_function(TargetFunctionName::MaxEM,
                           plain<AttributeSum<A::ElementalMastery, A::ElementalMasteryExtra>>());
  // Recharge is returned uncapped, so more of it always scores higher here.
  register_target_function(TargetFunctionName::MaxRecharge, plain<AttributeSum<A::Recharge>>());
  return true;
}();

}  // namespace

}  // namespace zelo
