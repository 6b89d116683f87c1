// Angelos' Heptades (buff): Pathfinder's Light, DMG per 1000 of the wearer's ATK (`atk`) up to a cap, for the
// active member (`rate`); an off-field member (`background`) gets half of it only if it is Hexerei and the
// party holds Secret Rite.
#include <algorithm>

#include "core/buffs/weapon/weapon_buff.h"

namespace zelo::weapons {
namespace {

// "they will also gain 50% of the DMG increase".
constexpr double kOffFieldHexereiShare = 0.5;

void buff(PassiveBuilder& p) {
  const PartyState& party = p.party();
  const double share =
      !p.flag("background") ? 1.0 : party.secret_rite && party.witch_homework ? kOffFieldHexereiShare : 0.0;
  const double bonus = std::min(p.v(2), p.v(1) * std::max(0.0, p.number("atk")) / 1000);
  p.add(A::BonusBase, bonus * share * p.number("rate"));
}

const bool registered =
    register_buff(BuffName::AngelosHeptades, {nullptr, weapon_buff_in_party<WeaponName::AngelosHeptades, buff>});

}  // namespace
}  // namespace zelo::weapons
