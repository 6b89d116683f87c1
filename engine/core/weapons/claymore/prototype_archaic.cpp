// Prototype Archaic: normal and charged hits may deal an extra ATK-scaled hit (50 %, every 15 s), averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 240%
// clang-format off
constexpr double kRefinements[5][1] = {
    {2.4},
    {3},
    {3.6},
    {4.2},
    {4.8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, A::ATK, {.ratio = p.v(0), .chance = 0.5, .cooldown = 15});
}

const bool registered = register_passive(WeaponName::PrototypeArchaic, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
