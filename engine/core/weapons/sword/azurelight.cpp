// Azurelight: ATK after a skill; at zero energy more ATK and crit damage.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 24%; {1} 24%; {2} 40%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.24, 0.24, 0.4},
    {0.3, 0.3, 0.5},
    {0.36, 0.36, 0.6},
    {0.42, 0.42, 0.7},
    {0.48, 0.48, 0.8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  if (!p.flag("after_skill")) return;
  p.atk(p.v(0));
  if (!p.flag("zero_energy")) return;
  p.atk(p.v(1));
  p.add(A::CriticalDamageBase, p.v(2));
}

const bool registered = register_passive(WeaponName::Azurelight, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
