// Candace: Hydro polearm. Under her burst's Prayer of the Crimson Crown (`crown`)
// her normal attacks turn Hydro and deal 20% more elemental damage, plus 0.5% per
// 1000 Max HP with her second passive. Her second constellation (`c2_rate`: the
// share of the time) raises her Max HP by 20%.
#include <algorithm>

#include "core/characters/hydro/candace_tables.h"

namespace zelo {

namespace {

using namespace candace;
using A = AttributeName;

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  HitSpec h = apply_row(row_at(kRows, index), c, b);
  if (o.flag("crown") && h.skill == SkillType::NormalAttack) {
    h.element = Element::Hydro;
    b.add_bonus("坎蒂丝：赤冕祝祷", value(kBurstP3, c));
    if (c.has_talent2) b.add_bonus("坎蒂丝天赋2：漫沙陨穹", 0.005 * g.get_value(A::HP) / 1000.0);
  }
  return h;
}

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  if (c.constellation < 2) return nullptr;
  return make_effect(0.2 * std::clamp(o.number("c2_rate"), 0.0, 1.0), [](const double& p, Attribute& g) {
    g.add_hp_percentage("二命：贯月的耀锋", p);
  });
}

const bool registered = register_character(CharacterName::Candace, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
