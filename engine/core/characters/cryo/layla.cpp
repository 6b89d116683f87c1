// Layla: Cryo sword shielder. Her Shooting Stars add a share of her max HP
// (second passive); her sixth constellation raises Shooting Stars and
// Starlight Slugs.
#include "core/characters/cryo/layla_tables.h"

namespace zelo {

namespace {

using namespace layla;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  if (index == E2 && c.has_talent2) b.add_hp_ratio("天赋2：勿扰沉眠", 0.015);
  if ((index == E2 || index == Q1) && c.constellation >= 6) b.add_bonus("六命：曜光灵炬", 0.4);
  return h;
}

const bool registered = register_character(CharacterName::Layla, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
