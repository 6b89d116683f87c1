// Amber: Pyro bow. Her first passive sharpens Fiery Rain's crit rate; her other
// passives and constellations hinge on weak spots and manual detonations the
// engine does not model.
#include "core/characters/pyro/amber_tables.h"

namespace zelo {

namespace {

using namespace amber;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  if (c.has_talent1 && h.skill == SkillType::ElementalBurst) b.add_critical("安柏天赋1：百发百中！", 0.1);
  return h;
}

const bool registered = register_character(CharacterName::Amber, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
