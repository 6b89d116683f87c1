// Rainbow Serpent's Rain Bow: ATK for 8 s after the wearer's hits while off-field (`rate`).
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 28%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.28},
    {0.35},
    {0.42},
    {0.49},
    {0.56},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::RainbowSerpentsRainBow, kRefinements, families::atk_rate);

}  // namespace
}  // namespace zelo::weapons
