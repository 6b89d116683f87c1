// Messenger: weak-point charged hits deal an extra ATK-scaled hit every 10 s, averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 100%
// clang-format off
constexpr double kRefinements[5][1] = {
    {1},
    {1.25},
    {1.5},
    {1.75},
    {2},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.proc({A::ExtraDmgChargedAttack}, A::ATK, {.ratio = p.v(0), .cooldown = 10}); }

const bool registered = register_passive(WeaponName::Messenger, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
