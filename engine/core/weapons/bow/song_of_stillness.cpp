// Song of Stillness: damage bonus after being healed (`rate`).
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.16},
    {0.2},
    {0.24},
    {0.28},
    {0.32},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::SongOfStillness, kRefinements, families::bonus_rate);

}  // namespace
}  // namespace zelo::weapons
