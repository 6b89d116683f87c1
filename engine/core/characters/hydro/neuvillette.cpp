// Neuvillette: Hydro catalyst. Past Draconic Glories (`talent1_stack`, first
// passive) make Equitable Judgment (Charged2) deal 110%/125%/160% of its damage,
// and 14% more crit damage per stack with his second constellation. His second
// passive turns current HP above 30% (`current_hp`, percent) into Hydro bonus.
#include <algorithm>

#include "core/characters/hydro/neuvillette_tables.h"

namespace zelo {

namespace {

using namespace neuvillette;

constexpr double kGloryMultiplier[] = {1.0, 1.1, 1.25, 1.6};

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  const HitSpec h = apply_row(row, c, b);
  if (static_cast<Id>(index) == Id::Charged2 && c.has_talent1) {
    const int stacks = std::clamp(o.integer("talent1_stack"), 0, 3);
    if (stacks > 0) scale_row(row, c, b, "那维莱特天赋1：古海孑遗的权柄", kGloryMultiplier[stacks] - 1.0);
    if (c.constellation >= 2 && stacks > 0) b.add_critical_damage("二命：律法的命诫", 0.14 * stacks);
  }
  return h;
}

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double bonus = std::clamp((o.number("current_hp") - 30.0) * 0.006, 0.0, 0.3);
  if (!c.has_talent2 || bonus == 0.0) return nullptr;
  return make_effect(bonus, [](const double& v, Attribute& g) {
    g.add_value(AttributeName::BonusHydro, "那维莱特天赋2：至高仲裁的纪律", v);
  });
}

const bool registered = register_character(CharacterName::Neuvillette, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
