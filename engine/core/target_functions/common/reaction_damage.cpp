// MaxMelt, ExpectMelt, MaxVaporize, ExpectVaporize: a 300% ATK hit of the
// trigger element and the chosen skill kind, at level 90, with the reaction.
#include "core/damage/simple_builder.h"
#include "core/target_function/target_function.h"

namespace zelo {

namespace {

enum class Reaction { Melt, Vaporize };

// Scores one synthetic hit, so the wearer's own talents and level do not enter; only the graph's
// attributes and the enemy do.
class ReactionDamage final : public TargetFunction {
 public:
  ReactionDamage(Reaction r, bool expectation, int t, SkillType skill)
      : reaction_(r), expectation_(expectation), skill_(skill) {
    // The element has to be one that can trigger the reaction, because objective dereferences that
    // reaction's result without a check. t == 0 means Pyro for both reactions; any other t means
    // the partner element, Cryo for Melt and Hydro for Vaporize.
    element_ = t == 0 ? Element::Pyro : r == Reaction::Melt ? Element::Cryo : Element::Hydro;
  }
  double objective(SimpleGraph& g, const TargetFunctionContext& ctx) const override {
    SimpleDamageBuilder b;
    b.add_atk_ratio("技能倍率", 3.0);
    const DamageOutput out = b.compute(g, HitSpec{element_, skill_, HitKind::Damage}, 90, ctx.enemy);
    // The reference points into the local out, so it is valid only until this call returns.
    const DamageResult& r = reaction_ == Reaction::Melt ? *out.melt : *out.vaporize;
    // The Max objectives return the critical result, which leaves crit rate out; the Expect ones
    // return the average.
    return expectation_ ? r.expectation : r.critical;
  }

 private:
  Reaction reaction_;
  bool expectation_;
  SkillType skill_;
  Element element_;
};

template <Reaction R, bool Expectation>
TargetFunctionBehaviour reaction_damage() {
  return {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
    // Reaction and mode are fixed by the template, while the trigger and skill kind come from the
    // options, with a normal attack as the fallback.
    return std::make_unique<ReactionDamage>(R, Expectation, o.integer("t"),
                                            o.skill("skill", SkillType::NormalAttack));
  }};
}

const bool registered = [] {
  using T = TargetFunctionName;
  register_target_function(T::MaxMelt, reaction_damage<Reaction::Melt, false>());
  register_target_function(T::ExpectMelt, reaction_damage<Reaction::Melt, true>());
  register_target_function(T::MaxVaporize, reaction_damage<Reaction::Vaporize, false>());
  register_target_function(T::ExpectVaporize, reaction_damage<Reaction::Vaporize, true>());
  return true;
}();

}  // namespace

}  // namespace zelo
