// Mistsplitter Reforged: all elemental damage bonus, plus the emblem's bonus to the wearer's own element by emblem
// level.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 8/16/28%
// clang-format off
constexpr double kRefinements[5][4] = {
    {0.12, 0.08, 0.16, 0.28},
    {0.15, 0.1, 0.2, 0.35},
    {0.18, 0.12, 0.24, 0.42},
    {0.21, 0.14, 0.28, 0.49},
    {0.24, 0.16, 0.32, 0.56},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.all_elemental(p.v(0));
  p.own_element(stack_table({p.v(1), p.v(2), p.v(3)}, p.count("emblem_level", 3)));
}

const bool registered = register_passive(WeaponName::MistsplitterReforged, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
