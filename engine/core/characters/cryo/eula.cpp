// Eula: Cryo claymore with Physical strikes. Her Lightfall Sword gains a share
// of damage for every stack of energy it gathered.
#include <algorithm>

#include "core/characters/cryo/eula_tables.h"

namespace zelo {

namespace {

using namespace eula;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const TalentLevels l = talent_levels(c);
  const HitSpec h = apply_row(row_at(kRows, index), l, b);
  if (index == QLightfall) {
    const int stacks = std::clamp(o.integer("lightfall_stack"), 0, 30);
    if (stacks > 0) b.add_atk_ratio("凝浪之光剑：能量层数", stacks * value(kBurstP3, l));
  }
  return h;
}

const bool registered = register_character(CharacterName::Eula, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
