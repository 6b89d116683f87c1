// The Electro Traveler (Aether): Electro sword. Falling Thunder (Q2) is the
// burst's hit on every normal or charged attack; from the sixth constellation
// every third one deals 200% of its damage (Q2C6). The Abundance Amulets'
// Energy Recharge (with the second passive's share of the Traveler's own) and
// the second constellation's Electro RES shred are the party's buffs
// AetherElectroE and AetherElectroC2.
#include "core/characters/electro/aether_electro_tables.h"

namespace zelo {

namespace {

using namespace aether_electro;

const bool registered = register_character(CharacterName::AetherElectro, {nullptr, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
