// Dori: Electro claymore healer. Her sixth constellation infuses her attacks
// with Electro after her skill.
#include "core/characters/electro/dori_tables.h"

namespace zelo {

namespace {

using namespace dori;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  HitSpec h = apply_row(row, talent_levels(c), b);
  if (c.constellation >= 6 && o.flag("c6")) infuse(h, Element::Electro);
  return h;
}

const bool registered = register_character(CharacterName::Dori, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
