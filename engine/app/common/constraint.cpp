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
  const double lowest = -std::numeric_limits<double>::infinity();
  return {lowest, lowest, lowest, lowest, lowest, lowest, std::nullopt};
}

bool StatMinimums::passes(SimpleGraph& g) const {
  using A = AttributeName;
  if (g.get_value(A::ATKBase) + g.get_value(A::ATKFixed) + g.get_value(A::ATKPercentage) < atk) return false;
  if (g.get_value(A::HPBase) + g.get_value(A::HPFixed) + g.get_value(A::HPPercentage) < hp) return false;
  if (g.get_value(A::DEFBase) + g.get_value(A::DEFFixed) + g.get_value(A::DEFPercentage) < def) return false;
  // Mastery granted from other attributes does not count towards the minimum.
  if (g.get_value(A::ElementalMastery) < em) return false;
  if (g.get_value(A::Recharge) < recharge) return false;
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
  for (int i = 0; i < count; ++i)
    total += std::max(0, needs[i].pieces - pieces_by_set[static_cast<int>(needs[i].set)]);
  return total;
}

SetFilter SetFilter::from(const std::optional<ConstraintConfig>& c) {
  SetFilter f;
  if (!c || !c->set_filter) return f;
  const auto mark = [](auto& two, auto& four, const SetBonusPick& p) {
    (p.pieces == 4 ? four : two).set(static_cast<std::size_t>(p.name));
  };
  for (const SetBonusPick& p : c->set_filter->include) mark(f.include2, f.include4, p);
  for (const SetBonusPick& p : c->set_filter->exclude) mark(f.exclude2, f.exclude4, p);
  f.exclude_rainbow = c->set_filter->exclude_rainbow;
  return f;
}

bool SetFilter::admits(std::span<const int> pieces_by_set) const {
  bool some_bonus = false;
  // Empty (no set) carries no bonus, however many slots hold it.
  for (std::size_t s = 1; s < kArtifactSetNameCount; ++s) {
    const int n = pieces_by_set[s];
    if ((include2[s] && n < 2) || (include4[s] && n < 4) || (exclude2[s] && n >= 2) || (exclude4[s] && n >= 4))
      return false;
    some_bonus = some_bonus || n >= 2;
  }
  return some_bonus || !exclude_rainbow;
}

bool SetFilter::admits(std::span<const Artifact* const> artifacts) const {
  std::array<int, kArtifactSetNameCount> pieces{};
  for (const Artifact* a : artifacts)
    if (a) ++pieces[static_cast<std::size_t>(a->set_name)];
  return admits(pieces);
}

}  // namespace zelo
