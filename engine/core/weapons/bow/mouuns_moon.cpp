// Mouun's Moon: burst bonus from the party's total energy, capped.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 0.12%; {1} 40%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.0012, 0.4},
    {0.0015, 0.5},
    {0.0018, 0.6},
    {0.0021, 0.7},
    {0.0024, 0.8},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::MouunsMoon, kRefinements, families::wavebreaker);

}  // namespace
}  // namespace zelo::weapons
