// Luxurious Sea-Lord: burst bonus, and the tuna's ATK-scaled hit on bursts (every 15 s), averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 100%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.12, 1},
    {0.15, 1.25},
    {0.18, 1.5},
    {0.21, 1.75},
    {0.24, 2},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::BonusElementalBurst, p.v(0));
  p.proc({A::ExtraDmgElementalBurst}, A::ATK, {.ratio = p.v(1), .cooldown = 15});
}

const bool registered = register_passive(WeaponName::LuxuriousSeaLord, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
