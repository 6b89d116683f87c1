// Halberd: normal attacks deal an extra ATK-scaled hit once every 10 s, averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 160%
// clang-format off
constexpr double kRefinements[5][1] = {
    {1.6},
    {2},
    {2.4},
    {2.8},
    {3.2},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.proc({A::ExtraDmgNormalAttack}, A::ATK, {.ratio = p.v(0), .cooldown = 10}); }

const bool registered = register_passive(WeaponName::Halberd, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
