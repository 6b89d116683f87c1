// Crimson Moon's Semblance: damage bonus with a Bond of Life (`rate1`), more when it is large (`rate2`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 24%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.12, 0.24},
    {0.16, 0.32},
    {0.2, 0.4},
    {0.24, 0.48},
    {0.28, 0.56},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add(A::BonusBase, p.v(0) * p.number("rate1") + p.v(1) * p.number("rate2")); }

const bool registered = register_passive(WeaponName::CrimsonMoonsSemblance, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
