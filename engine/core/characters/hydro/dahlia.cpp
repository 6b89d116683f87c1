// Dahlia: Hydro sword. His burst's Shield of Sacred Favor (QShield) grows with
// his max HP. What he gives the party is buffs: the second passive's ATK SPD
// from his max HP (DahliaTalent2), the second constellation's Shield Strength
// (DahliaC2) and the sixth's ATK SPD (DahliaC6).
#include "core/characters/hydro/dahlia_tables.h"

namespace zelo {

namespace {

using namespace dahlia;

const bool registered = register_character(CharacterName::Dahlia, {nullptr, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
