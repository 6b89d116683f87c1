/*
 * Turns a refinement row and the request's options into contributions for passives that several
 * weapons share. A weapon registers one of these functions with its own table, and the builder
 * then hands it that weapon's row, so a column index means whatever that table puts there. The
 * functions keep no state, and amounts are fixed when they run.
 */
#include "core/weapons/common/families.h"

#include <algorithm>

namespace zelo::weapons::families {

void none(PassiveBuilder&) {}

void atk_rate(PassiveBuilder& p) { p.atk(p.v(0) * p.number("rate")); }
void atk_stack(PassiveBuilder& p) { p.atk(p.v(0) * p.number("stack")); }
void def_rate(PassiveBuilder& p) { p.def(p.v(0) * p.number("rate")); }
void em_rate(PassiveBuilder& p) { p.add(A::ElementalMastery, p.v(0) * p.number("rate")); }
void em_stack(PassiveBuilder& p) { p.add(A::ElementalMastery, p.v(0) * p.number("stack")); }
void bonus_rate(PassiveBuilder& p) { p.add(A::BonusBase, p.v(0) * p.number("rate")); }
void skill_bonus(PassiveBuilder& p) { p.add(A::BonusElementalSkill, p.v(0)); }

void atk_def_stack(PassiveBuilder& p) {
  const double s = p.number("stack");
  p.atk(p.v(0) * s);
  p.def(p.v(0) * s);
}

void golden(PassiveBuilder& p) {
  p.add(A::ShieldStrength, p.v(0));
  // `shield_rate` blends the doubling in: at 0.5 the stacks count 1.5 times, at 1 twice.
  p.atk(p.v(1) * p.number("stack") * (1.0 + p.number("shield_rate")));
}

void royal(PassiveBuilder& p) { p.royal_crit(p.v(0)); }

void frostbearer(PassiveBuilder& p) {
  // Against Cryo-affected opponents the icicle hits harder ({2}); the ordinary
  // hit is the one every opponent takes.
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, A::ATK,
         {.ratio = p.v(1), .chance = p.v(0), .cooldown = 10});
}

void wavebreaker(PassiveBuilder& p) {
  // Negative energy counts as zero, so the bonus cannot turn into a penalty; the cap applies after
  // the multiplication.
  p.add(A::BonusElementalBurst, std::min(p.v(1), p.v(0) * std::max(0, p.integer("energy"))));
}

void lithic(PassiveBuilder& p) {
  // Clamped to 0 to 4 before it scales both stats.
  const int count = p.count("liyue_count", 4);
  p.atk(p.v(0) * count);
  p.add(A::CriticalBase, p.v(1) * count);
}

void unity(PassiveBuilder& p) {
  const double s = p.number("stack");
  p.atk(p.v(0) * s);
  p.all_elemental(p.v(1) * s);
}

void nightweaver_party_bonus(PassiveBuilder& p, double share) {
  p.add(A::EnhanceBloom, p.v(2) * share);
  p.add({A::EnhanceHyperbloom, A::EnhanceBurgeon}, p.v(3) * share);
  p.add(A::LunarBloomBonus, p.v(4) * share);
}

}  // namespace zelo::weapons::families
