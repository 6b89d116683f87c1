// Thrilling Tales of Dragon Slayers: the ATK goes to the next character on the field (the ThrillingTalesOfDragonSlayers
// buff), never to the wearer.
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 24%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.24},
    {0.3},
    {0.36},
    {0.42},
    {0.48},
};
// clang-format on
// refinements:end

const bool registered = register_passive(WeaponName::ThrillingTalesOfDragonSlayers, kRefinements, families::none);

}  // namespace
}  // namespace zelo::weapons
