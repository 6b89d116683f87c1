// Haran Geppaku Futsu: all elemental damage bonus, and normal attack bonus per Wavespike consumed.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 20%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.12, 0.2},
    {0.15, 0.25},
    {0.18, 0.3},
    {0.21, 0.35},
    {0.24, 0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.all_elemental(p.v(0));
  p.add(A::BonusNormalAttack, p.v(1) * p.number("stack"));
}

const bool registered = register_passive(WeaponName::HaranGeppakuFutsu, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
