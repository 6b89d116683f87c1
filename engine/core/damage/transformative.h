// The transformative reactions a character triggers, from its level, mastery
// and reaction bonuses; the Lunar reactions' contributions besides.
#pragma once

#include <span>

#include "core/attribute/attribute.h"
#include "core/character/party.h"
#include "core/damage/damage_result.h"
#include "core/damage/enemy.h"

namespace zelo {

struct TransformativeDamage {
  // Expectations: Bloom, Hyperbloom, Burgeon and Burning crit only where an
  // effect lets them, and are then the average over that crit.
  double swirl_cryo = 0, swirl_hydro = 0, swirl_pyro = 0, swirl_electro = 0;
  double overload = 0, electro_charged = 0, shatter = 0, superconduct = 0;
  double bloom = 0, hyperbloom = 0, burgeon = 0, burning = 0, crystallize = 0;
  // This character's own contribution to a Lunar reaction, with its crit.
  DamageResult lunar_charged, lunar_crystallize;
  // One thundercloud strike or Moondrift attack of the character with the
  // other contributors the party names: the expectation over all their crits.
  double lunar_charged_strike = 0, lunar_crystallize_strike = 0;
};

// The party's other contributors join the character's own contribution.
TransformativeDamage transformative_damage(int level, Attribute& g, const Enemy& enemy, const PartyState& party = {});

// The mastery factor of the transformative reactions: 1 + 16·EM / (EM + 2000).
inline double transformative_mastery_factor(double em) { return 1.0 + 16.0 * em / (em + 2000.0); }

// A contribution as rolled: its non-critical value, the chance and size of its crit.
struct Contribution {
  double non_critical = 0, crit_rate = 0, crit_damage = 0;
};
// The expected strike of up to four contributions: each crit pattern's values
// sorted from the largest, weighed 1, 1/2, 1/12, 1/12, and averaged over the
// patterns' chances (crits independent). Sorting rolled values is why this is
// not the weighted sum of sorted expectations.
double contributed_strike(std::span<const Contribution> contributions);

}  // namespace zelo
