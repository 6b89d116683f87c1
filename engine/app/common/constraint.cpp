/*
 * Turns the optional constraint config into two checks for a search: stat floors compared with an
 * assembled graph, and a count of set pieces still lacking. Without a config the floors are zero
 * and no set is needed.
 */
#include "app/common/constraint.h"

#include <algorithm>
#include <limits>

namespace zelo {

StatMinimums StatMinimums::from(const std::optional<ConstraintConfig>& c) {
  StatMinimums m;
  if (!c) return m;
  m.hp = c->hp_min.value_or(0);
  m.atk = c->atk_min.value_or(0);
  m.def = c->def_min.value_or(0);
  m.recharge = c->recharge_min.value_or(0);
  m.em = c->em_min.value_or(0);
  m.crit_dmg = c->crit_dmg_min.value_or(0);
  m.crit = c->crit_min;
  return m;
}

StatMinimums StatMinimums::none() {
  // No finite total is below minus infinity, so every comparison in passes() lets it through,
  // negative totals included.
  const double lowest = -std::numeric_limits<double>::infinity();
  return {lowest, lowest, lowest, lowest, lowest, lowest, std::nullopt};
}

bool StatMinimums::passes(SimpleGraph& g) const {
  using A = AttributeName;
  // The percentage node is added as a flat amount, not multiplied: 800 base, 311 fixed and 372.8
  // from percentages make 1483.8.
  if (g.get_value(A::ATKBase) + g.get_value(A::ATKFixed) + g.get_value(A::ATKPercentage) < atk) return false;
  if (g.get_value(A::HPBase) + g.get_value(A::HPFixed) + g.get_value(A::HPPercentage) < hp) return false;
  if (g.get_value(A::DEFBase) + g.get_value(A::DEFFixed) + g.get_value(A::DEFPercentage) < def) return false;
  // Mastery granted from other attributes does not count towards the minimum.
  if (g.get_value(A::ElementalMastery) < em) return false;
  if (g.get_value(A::Recharge) < recharge) return false;
  // Crit rate above 1 counts as 1, so a surplus cannot meet a minimum higher than that.
  if (crit && std::clamp(g.get_value(A::CriticalBase), 0.0, 1.0) < *crit) return false;
  return g.get_value(A::CriticalDamageBase) >= crit_dmg;
}

SetRequirement SetRequirement::from(const std::optional<ConstraintConfig>& c) {
  SetRequirement r;
  if (!c || !c->set_mode) return r;
  const ConstraintSetMode& m = *c->set_mode;
  switch (m.kind) {
    case SetModeKind::Any: break;
    case SetModeKind::Set2: r.needs[r.count++] = {m.first, 2}; break;
    case SetModeKind::Set4: r.needs[r.count++] = {m.first, 4}; break;
    case SetModeKind::Set22:
      // Two separate needs of two would both be met by the same two pieces, hence one need of
      // four.
      if (m.first == m.second) {
        r.needs[r.count++] = {m.first, 4};
      } else {
        r.needs[r.count++] = {m.first, 2};
        r.needs[r.count++] = {m.second, 2};
      }
      break;
  }
  return r;
}

int SetRequirement::missing(std::span<const int> pieces_by_set) const {
  int total = 0;
  // A surplus in one set does not offset a lack in the other: needs of 2 and 2 with 3 and 1 held
  // leave 1 missing.
  for (int i = 0; i < count; ++i)
    total += std::max(0, needs[i].pieces - pieces_by_set[static_cast<int>(needs[i].set)]);
  return total;
}

}  // namespace zelo
