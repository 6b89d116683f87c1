// Etherlight Spindlelute: elemental mastery for 20 s after the elemental skill (`rate`).
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 100
// clang-format off
constexpr double kRefinements[5][1] = {
    {100},
    {125},
    {150},
    {175},
    {200},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::EtherlightSpindlelute, kRefinements, families::em_rate);

}  // namespace
}  // namespace zelo::weapons
