// Hakushin Ring: the wearer's own element gains the bonus after its Electro reactions; the other element's members get
// it through the HakushinRing buff.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 10%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.1},
    {0.125},
    {0.15},
    {0.175},
    {0.2},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.own_element(p.v(0)); }

const bool registered = register_passive(WeaponName::HakushinRing, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
