// Zelo: Hydro catalyst. Her second passive turns a fifth of her energy recharge
// into Hydro bonus; her burst's Omen and first constellation reach the party as
// the buffs ZeloQ and ZeloC1.
#include "core/characters/hydro/zelo_tables.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues&) {
  if (!c.has_talent2) return nullptr;
  return rows::make_effect(0, [](const int&, Attribute& g) {
    g.add_edge1(A::Recharge, A::BonusHydro, [](double recharge) { return 0.2 * recharge; },
                "泽洛天赋2：「托付于命运吧！」");
  });
}

const bool registered = register_character(CharacterName::Zelo, {create_effect, rows::plain_entry<zelo::kRows>});

}  // namespace

}  // namespace zelo
