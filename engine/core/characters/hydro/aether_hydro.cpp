// The Hydro Traveler (Aether): Hydro sword. Held, Aquacrest Saber's Suffusion
// (skill option suffusion) adds a share of the Traveler's max HP to every
// Dewdrop (E2) while its HP is above half; the second passive adds 45% of the
// HP Suffusion drained (skill option hp_spent, as a share of max HP) to the
// closing Torrent Surge (E1), at most 5,000.
#include <algorithm>

#include "core/characters/hydro/aether_hydro_tables.h"

namespace zelo {

namespace {

using namespace aether_hydro;

constexpr double kDrainedShare = 0.45;
constexpr double kDrainedCap = 5000;

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  if (index == static_cast<int>(Id::E2) && o.flag("suffusion"))
    b.add_hp_ratio("充盈", value(kSkillP6, c));
  if (index == static_cast<int>(Id::E1) && c.has_talent2) {
    const double drained = std::clamp(o.number("hp_spent"), 0.0, 0.5) * g.get_value(AttributeName::HP);
    if (drained > 0) b.add_extra_damage("天赋2：澄明的净水", std::min(kDrainedShare * drained, kDrainedCap));
  }
  return h;
}

const bool registered = register_character(CharacterName::AetherHydro, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
