// Diluc: Pyro claymore. With `pyro` (Dawn's infusion) his attacks are Pyro and,
// with his second passive, gain 20% Pyro bonus. The constellations that need
// him to be hit or enemies above half HP are not modelled.
#include "core/characters/pyro/diluc_tables.h"

namespace zelo {

namespace {

using namespace diluc;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  HitSpec h = apply_row(row, c, b);
  if (o.flag("pyro")) {
    infuse(h, Element::Pyro);
    if (c.has_talent2) b.add_bonus("迪卢克天赋2：熔毁之翼", 0.2);
  }
  return h;
}

const bool registered = register_character(CharacterName::Diluc, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
