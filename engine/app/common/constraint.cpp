/*
 * Turns a request's optional constraint into three checks on a combination: stat floors, set
 * pieces it must hold, and set bonuses it must or must not have. Each from() accepts a missing
 * constraint and then asks for nothing beyond zero floors. The stat check reads an assembled
 * graph, while the set checks need only piece counts indexed by ArtifactSetName, so they can
 * refuse a combination before its graph is built.
 */
#include "app/common/constraint.h"

#include <algorithm>
#include <limits>

#include "core/common/error.h"

namespace zelo {

StatMinimums StatMinimums::from(const std::optional<ConstraintConfig>& c, const CharacterCommon* character) {
  StatMinimums m;
  if (!c) return m;
  m.hp = c->hp_min.value_or(0);
  m.atk = c->atk_min.value_or(0);
  m.def = c->def_min.value_or(0);
  m.recharge = c->recharge_min.value_or(0);
  m.em = c->em_min.value_or(0);
  m.crit_dmg = c->crit_dmg_min.value_or(0);
  m.crit = c->crit_min;
  for (const PanelMinimum& p : c->extra_minimums) {
    auto& at = m.panel[static_cast<std::size_t>(p.stat)];
    // A field given twice keeps its higher minimum: 0.5 and 0.7 leave 0.7 in either order.
    at = at ? std::max(*at, p.min) : p.min;
  }
  // Without entry minimums the character stays null; passes() dereferences it only inside its loop
  // over the entries.
  if (c->entry_minimums.empty()) return m;
  if (character == nullptr) internal_error("damage entry minimums without their character");
  m.character = character;
  // The default options are built here once, so passes() need not rebuild them for each
  // combination.
  m.entry_options = default_skill_options(*character);
  for (const EntryMinimum& e : c->entry_minimums) m.entries.push_back({{e.entry, e.reaction}, e.min});
  return m;
}

namespace {

// The attributes each panel field sums, and the main stat raising it.
struct PanelRead {
  // Only the first `count` names are read; the remaining slots are value-initialised filler.
  std::array<AttributeName, 3> sum;
  int count;
  std::optional<StatName> main;
};

using A = AttributeName;
using S = StatName;
// Indexed by panel field number, so the rows must keep the order of the panel's fields, or a
// minimum would be compared with another stat.
const std::array<PanelRead, kPanelStatCount> kPanelReads = {{
    {{A::ATKBase, A::ATKPercentage, A::ATKFixed}, 3, S::ATKPercentage},
    {{A::DEFBase, A::DEFPercentage, A::DEFFixed}, 3, S::DEFPercentage},
    {{A::HPBase, A::HPPercentage, A::HPFixed}, 3, S::HPPercentage},
    {{A::HealingBonus}, 1, S::HealingBonus},
    {{A::ElementalMastery, A::ElementalMasteryExtra}, 2, S::ElementalMastery},
    {{A::Recharge}, 1, S::Recharge},
    {{A::ShieldStrength}, 1, std::nullopt},
    {{A::CriticalBase}, 1, S::CriticalRate},
    {{A::CriticalDamageBase}, 1, S::CriticalDamage},
    {{A::BonusElectro}, 1, S::ElectroBonus},
    {{A::BonusPyro}, 1, S::PyroBonus},
    {{A::BonusAnemo}, 1, S::AnemoBonus},
    {{A::BonusCryo}, 1, S::CryoBonus},
    {{A::BonusGeo}, 1, S::GeoBonus},
    {{A::BonusHydro}, 1, S::HydroBonus},
    {{A::BonusDendro}, 1, S::DendroBonus},
    {{A::BonusPhysical}, 1, S::PhysicalBonus},
}};

double panel_value(SimpleGraph& g, int field) {
  const PanelRead& r = kPanelReads[static_cast<std::size_t>(field)];
  double v = 0;
  for (int i = 0; i < r.count; ++i) v += g.get_value(r.sum[static_cast<std::size_t>(i)]);
  return v;
}

}  // namespace

std::optional<StatName> panel_main_stat(int field) { return kPanelReads[static_cast<std::size_t>(field)].main; }

StatMinimums StatMinimums::every() const {
  StatMinimums m = none();
  m.character = character;
  m.entry_options = entry_options;
  m.enemy = enemy;
  // Each entry keeps its read but gets a floor of minus infinity, which no value lies below, so
  // passes() goes on to the next line.
  for (const EntryLine& e : entries) m.entries.push_back({e.read, -std::numeric_limits<double>::infinity()});
  // none() leaves crit unset and passes() skips an unset crit, so it needs a value here for the
  // rate to be read.
  m.crit = -std::numeric_limits<double>::infinity();
  m.panel.fill(-std::numeric_limits<double>::infinity());
  return m;
}

StatMinimums StatMinimums::none() {
  const double lowest = -std::numeric_limits<double>::infinity();
  return {lowest, lowest, lowest, lowest, lowest, lowest, std::nullopt};
}

// Minimums are inclusive: a total equal to its minimum passes. The first miss returns, so the
// costly entry reads run only for graphs that meet the stat lines.
bool StatMinimums::passes(SimpleGraph& g) const {
  using A = AttributeName;
  if (g.get_value(A::ATKBase) + g.get_value(A::ATKFixed) + g.get_value(A::ATKPercentage) < atk) return false;
  if (g.get_value(A::HPBase) + g.get_value(A::HPFixed) + g.get_value(A::HPPercentage) < hp) return false;
  if (g.get_value(A::DEFBase) + g.get_value(A::DEFFixed) + g.get_value(A::DEFPercentage) < def) return false;
  // Mastery granted from other attributes does not count towards the minimum.
  if (g.get_value(A::ElementalMastery) < em) return false;
  if (g.get_value(A::Recharge) < recharge) return false;
  // The rate is capped before comparing, so 1.3 counts as 1.0 and a minimum of 1.05 cannot be met.
  // A panel minimum on the same attribute compares the uncapped value.
  if (crit && std::clamp(g.get_value(A::CriticalBase), 0.0, 1.0) < *crit) return false;
  if (g.get_value(A::CriticalDamageBase) < crit_dmg) return false;
  for (int f = 0; f < kPanelStatCount; ++f)
    if (const auto& m = panel[static_cast<std::size_t>(f)]; m && panel_value(g, f) < *m) return false;
  for (const EntryLine& e : entries)
    if (entry_expectation(*character, g, e.read, entry_options, enemy) < e.min) return false;
  return true;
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
  // A surplus in one set does not offset a lack in another: needs of two and two, with three and
  // one held, give 0 + 1 = 1.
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
    // A bonus counts as active from its threshold upwards: four pieces satisfy include2 and
    // violate exclude2, while three pieces still pass exclude4.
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
