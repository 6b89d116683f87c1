// Aquila Favonia: ATK up; the falcon's strike on taking damage (once per 15 s) as averaged flat damage.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 100%; {2} 200%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.2, 1, 2},
    {0.25, 1.15, 2.3},
    {0.3, 1.3, 2.6},
    {0.35, 1.45, 2.9},
    {0.4, 1.6, 3.2},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0));
  // The strike follows damage taken, not hits: it is spread over all of the wearer's hits.
  p.proc({A::ExtraDmgBase}, A::ATK, {.ratio = p.v(2), .cooldown = 15});
}

const bool registered = register_passive(WeaponName::AquilaFavonia, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
