/*
 * Turns game stats into nodes and edges of an attribute graph, using only the virtual operations
 * so it works on either graph kind. Flat stats become plain values, while ATK, HP and DEF
 * percentages become edges out of the base node. The total edges then sum base, percentage and
 * fixed nodes, so a total is complete only once those edges have been added.
 */
#include "core/attribute/attribute.h"

#include "core/attribute/attribute_groups.h"

namespace zelo {

namespace {
// The percentage node ends up holding a flat amount, not a ratio: with a base of 800 and v =
// 0.466, this edge contributes 372.8. Several percentages add up, each taken from the base alone
// and never compounded.
void add_percentage(Attribute& g, AttributeName base, AttributeName pct, Label label, double v) {
  g.add_edge1(base, pct, EdgeFn::scale(v), label);
}
}  // namespace

// Run once per graph, since a second run would add every part to the totals again. With base 800,
// percentage node 372.8 and fixed 311, ATK comes to 1483.8. The labels name the three parts in a
// total's breakdown; the individual sources stay visible on the part nodes.
void Attribute::add_total_edges() {
  using A = AttributeName;
  const EdgeFn identity = EdgeFn::identity();
  add_edge1(A::ATKBase, A::ATK, identity, "atk_base");
  add_edge1(A::ATKPercentage, A::ATK, identity, "atk_percentage");
  add_edge1(A::ATKFixed, A::ATK, identity, "atk_fixed");
  add_edge1(A::HPBase, A::HP, identity, "hp_base");
  add_edge1(A::HPPercentage, A::HP, identity, "hp_percentage");
  add_edge1(A::HPFixed, A::HP, identity, "hp_fixed");
  add_edge1(A::DEFBase, A::DEF, identity, "def_base");
  add_edge1(A::DEFPercentage, A::DEF, identity, "def_percentage");
  add_edge1(A::DEFFixed, A::DEF, identity, "def_fixed");
}

void Attribute::add_atk_percentage(Label label, double p) {
  add_percentage(*this, AttributeName::ATKBase, AttributeName::ATKPercentage, label, p);
}
void Attribute::add_hp_percentage(Label label, double p) {
  add_percentage(*this, AttributeName::HPBase, AttributeName::HPPercentage, label, p);
}
void Attribute::add_def_percentage(Label label, double p) {
  add_percentage(*this, AttributeName::DEFBase, AttributeName::DEFPercentage, label, p);
}

void Attribute::add_stat(StatName stat, Label label, double v) {
  using A = AttributeName;
  // There is no default, so a stat without a case adds nothing; a new StatName needs its own line
  // here.
  switch (stat) {
    case StatName::ATKFixed: add_value(A::ATKFixed, label, v); return;
    case StatName::ATKPercentage: add_atk_percentage(label, v); return;
    case StatName::HealingBonus: add_value(A::HealingBonus, label, v); return;
    case StatName::HPFixed: add_value(A::HPFixed, label, v); return;
    case StatName::HPPercentage: add_hp_percentage(label, v); return;
    case StatName::DEFFixed: add_value(A::DEFFixed, label, v); return;
    case StatName::DEFPercentage: add_def_percentage(label, v); return;
    // Critical stats go to the base nodes, not to the per-skill or per-element members.
    case StatName::CriticalRate: add_value(A::CriticalBase, label, v); return;
    case StatName::CriticalDamage: add_value(A::CriticalDamageBase, label, v); return;
    case StatName::ElementalMastery: add_value(A::ElementalMastery, label, v); return;
    case StatName::Recharge: add_value(A::Recharge, label, v); return;
    case StatName::ElectroBonus: add_value(A::BonusElectro, label, v); return;
    case StatName::PyroBonus: add_value(A::BonusPyro, label, v); return;
    case StatName::HydroBonus: add_value(A::BonusHydro, label, v); return;
    case StatName::CryoBonus: add_value(A::BonusCryo, label, v); return;
    case StatName::AnemoBonus: add_value(A::BonusAnemo, label, v); return;
    case StatName::GeoBonus: add_value(A::BonusGeo, label, v); return;
    case StatName::DendroBonus: add_value(A::BonusDendro, label, v); return;
    case StatName::PhysicalBonus: add_value(A::BonusPhysical, label, v); return;
  }
}

}  // namespace zelo
