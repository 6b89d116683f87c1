// Wine and Song: ATK after sprinting (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 14%; {1} 20%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.14, 0.2},
    {0.16, 0.25},
    {0.18, 0.3},
    {0.2, 0.35},
    {0.22, 0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.atk(p.v(1) * p.number("rate")); }

const bool registered = register_passive(WeaponName::WindAndSong, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
