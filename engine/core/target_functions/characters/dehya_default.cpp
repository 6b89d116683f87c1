// Dehya's objective: her burst (ten Flame-Mane's Fists and the closing
// Incineration Drive) plus `e_count` coordinated attacks of her skill's field,
// each mixed by the reaction rates. Her sixth constellation's stacks are taken
// at the client's default.
#include "core/characters/pyro/dehya_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using dehya::Id;

struct Options {
  objective::Reactions reactions;
  double e_count;
  OptionValues skill;
};

double dehya_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  auto mixed = [&](Id id) { return objective::mix(objective::entry(CharacterName::Dehya, id, o.skill, g, ctx), o.reactions); };
  double v = 10.0 * mixed(Id::Q1) + mixed(Id::Q2);
  if (o.e_count > 0) v += o.e_count * mixed(Id::E3);
  return v;
}

const bool registered = register_target_function(
    TargetFunctionName::DehyaDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      Options opts{objective::normalised(o.number("vaporize_rate"), o.number("melt_rate")), o.number("e_count"),
                   objective::options({{"c6_stack", 3.5}})};
      return objective::make(std::move(opts), dehya_default,
                             [] { return objective::sets_with({{ArtifactSetName::CrimsonWitchOfFlames, "level", 1}}); });
    }});

}  // namespace

}  // namespace zelo
