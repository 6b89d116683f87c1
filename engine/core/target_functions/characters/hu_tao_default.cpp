// HuTao's objective: her charged attack in her skill state, mixing the plain,
// vaporized and melted hits by the given reaction rates.
#include <algorithm>

#include "core/characters/pyro/hu_tao.h"
#include "core/damage/simple_builder.h"
#include "core/target_function/target_function.h"

namespace zelo {

namespace {

class HuTaoDefault final : public TargetFunction {
 public:
  HuTaoDefault(double vaporize, double melt) : vaporize_(vaporize), melt_(melt) {}

  ArtifactEffectConfig default_artifact_config() const override {
    ArtifactEffectConfig c = ArtifactEffectConfig::all_default();
    // The default entry is emptied before its one key is set, so no other default option of the
    // set stays active. Sets not touched here keep what all_default gives them.
    c.of(ArtifactSetName::CrimsonWitchOfFlames) = {};
    c.of(ArtifactSetName::CrimsonWitchOfFlames).set("level", {1.0});
    c.of(ArtifactSetName::ShimenawasReminiscence) = {};
    c.of(ArtifactSetName::ShimenawasReminiscence).set("rate", {1.0});
    return c;
  }

  double objective(SimpleGraph& g, const TargetFunctionContext& ctx) const override {
    const CharacterCommon& c = ctx.character;
    SimpleDamageBuilder b;
    b.add_atk_ratio("技能倍率", talent_value(hu_tao::kCharged, c.skill1));
    // The skill's extra attack is worked out from the graph and added as flat ATK to this hit, so
    // the talent ratio multiplies it too.
    b.add_atk("胡桃：彼岸蝶舞", hu_tao::paramita_extra_atk(c, g));
    const DamageOutput out =
        b.compute(g, HitSpec{Element::Pyro, SkillType::ChargedAttack, HitKind::Damage}, c.level, ctx.enemy);
    // Plain hits take what the two rates leave. Rates of 0.5 and 0.2 leave 0.3; rates of 0.7 and
    // 0.5 would leave -0.2, which is raised to 0 so that plain damage is never subtracted, while
    // the reaction weights stay as given.
    return out.normal.expectation * std::max(1.0 - vaporize_ - melt_, 0.0) + vaporize_ * out.vaporize->expectation +
           melt_ * out.melt->expectation;
  }

 private:
  double vaporize_, melt_;
};

const bool registered = register_target_function(
    TargetFunctionName::HuTaoDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return std::make_unique<HuTaoDefault>(o.number("vaporize_rate"), o.number("melt_rate"));
    }});

}  // namespace

}  // namespace zelo
