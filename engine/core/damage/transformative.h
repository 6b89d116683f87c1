// The transformative reactions a character triggers, from its level, mastery
// and reaction bonuses; the Lunar reactions' contributions besides.
#pragma once

#include <cstdint>
#include <span>

#include "core/attribute/attribute.h"
#include "core/character/party.h"
#include "core/damage/damage_result.h"
#include "core/damage/enemy.h"

namespace zelo {

// The classic reactions: they read no party and no crit but their own.
struct ClassicReactionDamage {
  // Expectations: Bloom, Hyperbloom, Burgeon and Burning crit only where an
  // effect lets them, and are then the average over that crit.
  double swirl_cryo = 0, swirl_hydro = 0, swirl_pyro = 0, swirl_electro = 0;
  double overload = 0, electro_charged = 0, shatter = 0, superconduct = 0;
  double bloom = 0, hyperbloom = 0, burgeon = 0, burning = 0, crystallize = 0;
};

// One Lunar reaction of the character.
struct LunarReactionDamage {
  // The character's own contribution, with its crit.
  DamageResult own;
  // One thundercloud strike or Moondrift attack of the character with the
  // other contributors the party names: the expectation over all their crits.
  double strike = 0;
};

// Every reaction at once, for the calculator and formulas.
struct TransformativeDamage : ClassicReactionDamage {
  DamageResult lunar_charged, lunar_crystallize;
  double lunar_charged_strike = 0, lunar_crystallize_strike = 0;
};

enum class ClassicReaction : std::uint8_t {
  SwirlCryo, SwirlHydro, SwirlPyro, SwirlElectro, Overload, ElectroCharged, Shatter, Superconduct,
  Bloom, Hyperbloom, Burgeon, Burning, Crystallize
};

// Objectives compute only the reactions they count, in the optimisers' hot
// path: each reads nodes of its own that the graph settles on first read.
double classic_reaction(ClassicReaction reaction, int level, Attribute& g, const Enemy& enemy);
ClassicReactionDamage classic_reaction_damage(int level, Attribute& g, const Enemy& enemy);
// The Swirls' mean over Pyro, Hydro, Cryo and Electro (the Anemo objectives'
// Swirl of no element in particular).
double mean_swirl(int level, Attribute& g, const Enemy& enemy);
// The party's other contributors join the character's own contribution.
LunarReactionDamage lunar_reaction_damage(LunarReaction reaction, int level, Attribute& g, const Enemy& enemy,
                                          const PartyState& party = {});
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
