// Deathmatch: ATK and DEF with two or more opponents near (`ge2`), more ATK with fewer.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 16%; {2} 24%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.16, 0.16, 0.24},
    {0.2, 0.2, 0.3},
    {0.24, 0.24, 0.36},
    {0.28, 0.28, 0.42},
    {0.32, 0.32, 0.48},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  if (p.flag("ge2")) {
    p.atk(p.v(0));
    p.def(p.v(1));
  } else {
    p.atk(p.v(2));
  }
}

const bool registered = register_passive(WeaponName::Deathmatch, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
