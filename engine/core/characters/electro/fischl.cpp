// Fischl: Electro bow. Her second constellation adds to Oz's summoning hit,
// her fourth to her burst's cast.
#include "core/characters/electro/fischl_tables.h"

namespace zelo {

namespace {

using namespace fischl;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  if (index == E2 && c.constellation >= 2) b.add_atk_ratio("二命：圣裁影羽", 2.0);
  if (index == Q1 && c.constellation >= 4) b.add_atk_ratio("四命：皇女幻绮谭", 2.22);
  return h;
}

const bool registered = register_character(CharacterName::Fischl, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
