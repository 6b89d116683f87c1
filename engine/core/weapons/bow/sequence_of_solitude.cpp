// Sequence of Solitude: an AoE hit of max HP on hitting an opponent, once every 15 s.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 40%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.4},
    {0.5},
    {0.6},
    {0.7},
    {0.8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  // Any attack can trigger it, so the averaged hit rides on every hit.
  p.proc({A::ExtraDmgBase}, A::HP, {.ratio = p.v(0), .cooldown = 15});
}

const bool registered = register_passive(WeaponName::SequenceOfSolitude, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
