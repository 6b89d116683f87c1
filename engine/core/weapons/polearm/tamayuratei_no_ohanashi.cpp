// Tamayuratei no Ohanashi: ATK after a skill (`rate`).
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.2},
    {0.25},
    {0.3},
    {0.35},
    {0.4},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::TamayurateiNoOhanashi, kRefinements, families::atk_rate);

}  // namespace
}  // namespace zelo::weapons
