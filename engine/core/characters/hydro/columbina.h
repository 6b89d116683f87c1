// Columbina's numbers shared by her own effects, the buffs she gives her party
// and her objective.
#pragma once

#include <array>

#include "core/attribute/attribute_name.h"
#include "core/attribute/vocabulary.h"

namespace zelo::columbina {

// The Lunar reaction that has accrued the most Gravity, as her options name it.
enum class Gravity : int { LunarCharged, LunarBloom, LunarCrystallize };
inline Gravity gravity_of(int option) {
  return option == 1 ? Gravity::LunarBloom : option == 2 ? Gravity::LunarCrystallize : Gravity::LunarCharged;
}

// "Lunar Reaction DMG is elevated": 1.5% at C1, C3, C4, C5 and 7% at C2, C6,
// summed up to her constellation.
constexpr double elevation(int constellation) {
  constexpr std::array<double, 7> kCumulative = {0.0, 0.015, 0.085, 0.1, 0.115, 0.13, 0.2};
  return kCumulative[constellation < 0 ? 0 : constellation > 6 ? 6 : constellation];
}

inline constexpr AttributeName kElevateSlots[] = {AttributeName::LunarChargedElevate, AttributeName::LunarBloomElevate,
                                                  AttributeName::LunarCrystallizeElevate};
inline constexpr AttributeName kBaseSlots[] = {AttributeName::LunarChargedBase, AttributeName::LunarBloomBase,
                                               AttributeName::LunarCrystallizeBase};

// C2: Lunar Brilliance raises her Max HP by 40%; at Ascendant Gleam the active
// member gains 1% of her Max HP as ATK (Lunar-Charged), 0.35% as mastery
// (Lunar-Bloom) or 1% as DEF (Lunar-Crystallize).
inline constexpr double kBrillianceHp = 0.4;
constexpr double c2_share(Gravity g) { return g == Gravity::LunarBloom ? 0.0035 : 0.01; }

// C4: the Gravity Interference hit adds 12.5% / 2.5% / 12.5% of her Max HP.
constexpr double c4_share(Gravity g) { return g == Gravity::LunarBloom ? 0.025 : 0.125; }

// C6: CRIT DMG +80% for the elements of the reaction: Hydro and the other one.
inline constexpr double kC6CritDamage = 0.8;
constexpr Element c6_partner(Gravity g) {
  return g == Gravity::LunarBloom ? Element::Dendro : g == Gravity::LunarCrystallize ? Element::Geo : Element::Electro;
}

}  // namespace zelo::columbina
