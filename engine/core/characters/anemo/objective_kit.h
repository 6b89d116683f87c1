// Pieces shared by the Anemo, Geo and Dendro characters' target functions:
// the characters' own damage entries read through the simple builder, hits
// built from plain multipliers, set configurations and the Swirl estimate.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/character/entry_rows.h"
#include "core/damage/simple_builder.h"
#include "core/target_function/target_function.h"

namespace zelo::kit {

// The position of a character's entry named `id` (fails for a name it lacks).
int entry_index(const CharacterCommon& c, std::string_view id);

// Skill options an objective assumes, as the character's own variant.
ConfigValue skill_options(const CharacterCommon& c, std::initializer_list<std::pair<const char*, double>> values);

// The character's entry `index` with its extras, at its level, no infusion.
DamageOutput entry_hit(SimpleGraph& g, const TargetFunctionContext& ctx, int index, const ConfigValue& skill = {});

// A filled builder's hit (or heal) at `level` against the context's enemy.
inline DamageOutput hit(const SimpleDamageBuilder& b, SimpleGraph& g, const TargetFunctionContext& ctx, Element e,
                        SkillType s, int level) {
  return b.compute(g, HitSpec{e, s, HitKind::Damage}, level, ctx.enemy);
}
inline double heal(const SimpleDamageBuilder& b, SimpleGraph& g, const TargetFunctionContext& ctx) {
  return b.compute(g, HitSpec{Element::Physical, SkillType::NoneType, HitKind::Heal}, ctx.character.level, ctx.enemy)
      .normal.expectation;
}

// Total elemental mastery, shared mastery included.
inline double total_mastery(SimpleGraph& g) {
  return g.get_value(AttributeName::ElementalMastery) + g.get_value(AttributeName::ElementalMasteryExtra);
}

// min(Recharge, demand): recharge counts up to the demand and no further.
inline double recharge_up_to(SimpleGraph& g, double demand) {
  return std::min(g.get_value(AttributeName::Recharge), demand);
}

// min(Recharge, demand) / demand; a demand of 0 or less asks for nothing and
// counts as met (instead of dividing by zero).
inline double recharge_share(SimpleGraph& g, double demand) {
  return demand > 0.0 ? recharge_up_to(g, demand) / demand : 1.0;
}

// The Swirl estimate of the Anemo objectives: (EnhanceSwirlBase + 1 +
// 16·EM / (EM + 2000)) · V(level) · 0.6 · 0.9 (fails for levels outside 1..90).
double swirl_estimate(SimpleGraph& g, int level);

// rate · reaction expectation + (1 − rate) · plain expectation; a hit without
// that reaction counts as plain.
double spread_mix(const DamageOutput& o, double rate);

struct SetOption {
  ArtifactSetName set;
  const char* key;
  std::vector<double> value;
};

// The all-default configuration with the named sets' options replaced (a
// named set's other options read 0).
ArtifactEffectConfig sets_with(std::initializer_list<SetOption> options);

// A target function given by a plain function of its captured options and a
// default set configuration.
template <class Options>
class Objective final : public TargetFunction {
 public:
  using Fn = double (*)(const Options&, SimpleGraph&, const TargetFunctionContext&);
  using Sets = ArtifactEffectConfig (*)();

  Objective(Options o, Fn fn, Sets sets) : options_(std::move(o)), fn_(fn), sets_(sets) {}

  ArtifactEffectConfig default_artifact_config() const override {
    return sets_ != nullptr ? sets_() : ArtifactEffectConfig::all_default();
  }
  double objective(SimpleGraph& g, const TargetFunctionContext& ctx) const override { return fn_(options_, g, ctx); }

 private:
  Options options_;
  Fn fn_;
  Sets sets_;
};

template <class Options>
std::unique_ptr<TargetFunction> make_objective(Options o, typename Objective<Options>::Fn fn,
                                               typename Objective<Options>::Sets sets = nullptr) {
  return std::make_unique<Objective<Options>>(std::move(o), fn, sets);
}

}  // namespace zelo::kit
