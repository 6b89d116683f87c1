// Mualani: Hydro catalyst. Her Sharky's Bites are Hydro normal attacks on Max HP:
// A_Stack0 to A_Stack3 carry 0 to 3 Wave Momentum stacks, A_Stack4 is Sharky's
// Surging Bite, A_C1 the same with her first constellation's 66% Max HP. Her
// second passive (`talent2_stack`, kept in UserValue1 for the damage code) adds
// 15% Max HP per stack to her burst; her fourth constellation 75% burst damage.
#include <algorithm>

#include "core/characters/hydro/mualani_tables.h"

namespace zelo {

namespace {

using namespace mualani;
using A = AttributeName;

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  const Id id = static_cast<Id>(index);
  if (id == Id::Q1) {
    const double stacks = g.get_value(A::UserValue1);
    if (stacks > 0) b.add_hp_ratio("玛拉妮天赋2：纳塔最好的向导", 0.15 * stacks);
    if (c.constellation >= 4) b.add_bonus("四命：鲨鲨主食是豚豚。", 0.75);
  }
  if (id == Id::A_C1 && c.constellation >= 1) b.add_hp_ratio("一命：悠闲的「梅兹特利」…", 0.66);
  return h;
}

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double stacks = c.has_talent2 ? std::clamp(o.integer("talent2_stack"), 0, 3) : 0;
  return make_effect(stacks, [](const double& s, Attribute& g) { g.set_value(A::UserValue1, s); });
}

const bool registered = register_character(CharacterName::Mualani, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
