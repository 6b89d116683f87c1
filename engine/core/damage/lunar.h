// Lunar and Stellar damage: the reaction family that ignores DEF and every
// ordinary DMG bonus and has bonus pools of its own per type.
#pragma once

#include <optional>

#include "core/attribute/attribute_name.h"
#include "core/attribute/vocabulary.h"

namespace zelo {

// The constants of each type. The reaction constants are the least settled
// figures of the family (an older reading had 1.8 for Lunar-Charged and 0.96
// for Lunar-Crystallize): they live here and nowhere else.
inline constexpr double kLunarChargedReactionConstant = 3.0;
inline constexpr double kLunarCrystallizeReactionConstant = 1.6;
inline constexpr double kLunarChargedDirectConstant = 3.0;
inline constexpr double kLunarBloomDirectConstant = 1.0;
inline constexpr double kLunarCrystallizeDirectConstant = 1.6;
inline constexpr double kStellarConductDirectConstant = 1.0;

// A strike of several contributors weighs them, largest first, by these.
inline constexpr double kContributorWeights[4] = {1.0, 0.5, 1.0 / 12.0, 1.0 / 12.0};

enum class LunarType : std::uint8_t { LunarCharged, LunarBloom, LunarCrystallize, StellarConduct };

// The pools a hit of one type reads.
struct LunarSlots {
  AttributeName base, bonus, extra, elevate, critical, critical_damage;
  bool lunar;  // the three Lunar types also read the pools shared by all Lunar DMG
  double direct_constant;
  Element element;  // the element of the reaction (Stellar hits name theirs)
};

constexpr LunarSlots lunar_slots(LunarType t) {
  using A = AttributeName;
  switch (t) {
    case LunarType::LunarCharged:
      return {A::LunarChargedBase, A::LunarChargedBonus, A::LunarChargedExtra, A::LunarChargedElevate,
              A::LunarChargedCritical, A::LunarChargedCriticalDamage, true, kLunarChargedDirectConstant,
              Element::Electro};
    case LunarType::LunarBloom:
      return {A::LunarBloomBase, A::LunarBloomBonus, A::LunarBloomExtra, A::LunarBloomElevate,
              A::LunarBloomCritical, A::LunarBloomCriticalDamage, true, kLunarBloomDirectConstant, Element::Dendro};
    case LunarType::LunarCrystallize:
      return {A::LunarCrystallizeBase, A::LunarCrystallizeBonus, A::LunarCrystallizeExtra,
              A::LunarCrystallizeElevate, A::LunarCrystallizeCritical, A::LunarCrystallizeCriticalDamage, true,
              kLunarCrystallizeDirectConstant, Element::Geo};
    case LunarType::StellarConduct:
      break;
  }
  return {A::StellarConductBase, A::StellarConductBonus, A::StellarConductExtra, A::StellarConductElevate,
          A::StellarConductCritical, A::StellarConductCriticalDamage, false, kStellarConductDirectConstant,
          Element::Cryo};
}

// The mastery term of the family: 6·EM / (EM + 2000).
inline double lunar_mastery_term(double em) { return 6.0 * em / (em + 2000.0); }

// One Lunar or Stellar number before crit: k·S·(1 + mastery + B)·(1 + BASE) + F.
inline double lunar_base_damage(double k_times_s, double em, double bonus, double base, double extra) {
  return k_times_s * (1.0 + lunar_mastery_term(em) + bonus) * (1.0 + base) + extra;
}

}  // namespace zelo
