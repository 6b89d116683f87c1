// Diona: Cryo bow. Her second constellation strengthens Icy Paws; her sixth
// reaches the party through the DionaC6G50 buff.
#include "core/characters/cryo/diona_tables.h"

namespace zelo {

namespace {

using namespace diona;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  if (index == E1 && c.constellation >= 2) b.add_bonus("二命：猫爪冰摇", 0.15);
  return h;
}

const bool registered = register_character(CharacterName::Diona, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
