// End of the Line: after a skill, up to three ATK-scaled hits per 12 s, averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 80%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.8},
    {1},
    {1.2},
    {1.4},
    {1.6},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  constexpr double kHitsPerFlowrider = 3;
  p.proc({A::ExtraDmgBase}, A::ATK, {.ratio = p.v(0) * kHitsPerFlowrider, .cooldown = 12});
}

const bool registered = register_passive(WeaponName::Trawler, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
