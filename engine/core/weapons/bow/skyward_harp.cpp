// Skyward Harp: crit damage; hits may deal an extra 125 % ATK hit (chance and cooldown by refinement), averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 60%; {2} 4
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.2, 0.6, 4},
    {0.25, 0.7, 3.5},
    {0.3, 0.8, 3},
    {0.35, 0.9, 2.5},
    {0.4, 1, 2},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::CriticalDamageBase, p.v(0));
  p.proc({A::ExtraDmgBase}, A::ATK, {.ratio = 1.25, .chance = p.v(1), .cooldown = p.v(2)});
}

const bool registered = register_passive(WeaponName::SkywardHarp, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
