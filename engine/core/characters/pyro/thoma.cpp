// Thoma: Pyro polearm. His second passive adds Max HP to Fiery Collapse; his
// shield passives and sixth constellation reach the party as buffs.
#include "core/characters/pyro/thoma_tables.h"

namespace zelo {

namespace {

using namespace thoma;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  if (static_cast<Id>(index) == Id::Q2 && c.has_talent2) b.add_hp_ratio("托马天赋2：烈火攻燔", 0.022);
  return h;
}

const bool registered = register_character(CharacterName::Thoma, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
