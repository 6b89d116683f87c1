// Alhaitham's objective: a rotation of charged attacks, Projection Attacks
// (three mirrors) and burst hits weighted by charged_ratio, e_ratio and
// q_ratio, each hit spreading at spread_ratio. His attacks are infused by his
// mirrors.
#include "core/characters/anemo/objective_kit.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  double charged_ratio, e_ratio, q_ratio, spread_ratio;
  int charged[2], projection, burst;
  ConfigValue skill;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return spread_mix(entry_hit(g, ctx, index, o.skill), o.spread_ratio); };
  return o.charged_ratio * (e(o.charged[0]) + e(o.charged[1])) + o.e_ratio * e(o.projection) + o.q_ratio * e(o.burst);
}

ArtifactEffectConfig sets() {
  return sets_with({{ArtifactSetName::GildedDreams, "same_count", {1.0}},
                    {ArtifactSetName::GildedDreams, "diff_count", {2.0}},
                    {ArtifactSetName::GildedDreams, "rate", {1.0}},
                    {ArtifactSetName::DeepwoodMemories, "rate", {1.0}}});
}

std::unique_ptr<TargetFunction> create(const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
  return make_objective(Options{o.number("charged_ratio"),
                                o.number("e_ratio"),
                                o.number("q_ratio"),
                                std::clamp(o.number("spread_ratio"), 0.0, 1.0),
                                {entry_index(c, "Charged11"), entry_index(c, "Charged12")},
                                entry_index(c, "E4"),
                                entry_index(c, "Q1"),
                                skill_options(c, {{"under_e", 1.0}})},
                        objective, sets);
}

const bool registered = register_target_function(TargetFunctionName::AlhaithamDefault, {create});

}  // namespace

}  // namespace zelo
