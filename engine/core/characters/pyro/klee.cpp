// Klee: Pyro catalyst. ChargedWithTalent is the charged attack that spends an
// Explosive Spark (first passive); her shred and Pyro constellations reach the
// party as the buffs KleeC2 and KleeC6.
#include "core/characters/pyro/klee_tables.h"

namespace zelo {

namespace {

using namespace klee;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  if (static_cast<Id>(index) == Id::ChargedWithTalent && c.has_talent1) b.add_bonus("可莉天赋1：砰砰礼物", 0.5);
  return h;
}

const bool registered = register_character(CharacterName::Klee, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
