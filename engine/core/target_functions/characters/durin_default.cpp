// Durin's objective: one Darkness rotation, that is Denial of Darkness's three
// hits, Principle of Darkness's three and ten attacks of the Dragon of Dark
// Decay (the ten Primordial Fusion stacks of the second passive), with the
// second passive and the first constellation's stacks on, a share of them
// vaporized (option vaporize_rate), under Crimson Witch of Flames after one
// skill.
#include "core/characters/pyro/durin_tables.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using durin::Id;

struct Weighted {
  Id entry;
  double weight;
};

constexpr Weighted kRotation[] = {{Id::E21, 1}, {Id::E22, 1}, {Id::E23, 1}, {Id::Q21, 1},
                                  {Id::Q22, 1}, {Id::Q23, 1}, {Id::Q4, 10}};

double durin_default(const objective::Reactions& r, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const OptionValues skill = objective::options({{"talent2", 1}, {"c1", 1}});
  double sum = 0;
  for (const Weighted& w : kRotation)
    sum += w.weight * objective::mix(objective::entry(CharacterName::Durin, w.entry, skill, g, ctx), r);
  return sum;
}

const bool registered = register_target_function(
    TargetFunctionName::DurinDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      return objective::make(objective::normalised(o.number("vaporize_rate", 0.0), 0.0), durin_default, [] {
        return objective::sets_with({{ArtifactSetName::CrimsonWitchOfFlames, "level", 1}});
      });
    }});

}  // namespace

}  // namespace zelo
