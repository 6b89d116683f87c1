// Keqing: Electro sword. Recasting her skill infuses her blade (first
// passive); her burst raises her crit rate and recharge (second passive).
#include "core/characters/electro/keqing_tables.h"

namespace zelo {

namespace {

using namespace keqing;
using A = AttributeName;

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double share = c.has_talent2 ? 0.15 * o.number("talent2_rate") : 0.0;
  return make_effect(share, [](const double& share, Attribute& g) {
    if (share <= 0) return;
    g.add_value(A::CriticalBase, "刻晴天赋2：玉衡之贵", share);
    g.add_value(A::Recharge, "刻晴天赋2：玉衡之贵", share);
  });
}

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  HitSpec h = apply_row(row, talent_levels(c), b);
  if (c.has_talent1 && o.flag("after_e")) infuse(h, Element::Electro);
  return h;
}

const bool registered = register_character(CharacterName::Keqing, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
