// Aino's numbers shared by her own effects and her party buffs.
#pragma once

#include "core/attribute/attribute.h"
#include "core/character/party.h"

namespace zelo::aino {

// Second passive: burst DMG increased by 50% of her mastery.
inline constexpr double kBurstMastery = 0.5;
// First constellation: 80 mastery for her and the active member.
inline constexpr double kC1Mastery = 80.0;

// Sixth constellation: Electro-Charged, Bloom and the three Lunar reactions of
// the active character +15% for 15 s after her burst, 20% more at Ascendant Gleam.
inline double c6_bonus(const PartyState& party) {
  return at_least(party.moonsign, Moonsign::AscendantGleam) ? 0.35 : 0.15;
}

inline void add_c6(Attribute& g, Label label, double v) {
  using A = AttributeName;
  for (A a : {A::EnhanceElectroCharged, A::EnhanceBloom, A::LunarChargedBonus, A::LunarBloomBonus,
              A::LunarCrystallizeBonus})
    g.add_value(a, label, v);
}

}  // namespace zelo::aino
