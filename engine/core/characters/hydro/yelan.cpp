// Yelan: Hydro bow. Her first passive raises her Max HP by the number of elements
// in the party (`team_element_count`: 6/12/18/30% for 1 to 4). Her burst's
// growing damage bonus and fourth constellation reach the party as buffs.
#include <algorithm>

#include "core/characters/hydro/yelan_tables.h"

namespace zelo {

namespace {

constexpr double kHpByElements[] = {0.0, 0.06, 0.12, 0.18, 0.3};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double hp = kHpByElements[std::clamp(o.integer("team_element_count"), 0, 4)];
  if (!c.has_talent1 || hp == 0.0) return nullptr;
  return rows::make_effect(hp, [](const double& p, Attribute& g) { g.add_hp_percentage("夜兰天赋1：猜先有方", p); });
}

const bool registered = register_character(CharacterName::Yelan, {create_effect, rows::plain_entry<yelan::kRows>});

}  // namespace

}  // namespace zelo
