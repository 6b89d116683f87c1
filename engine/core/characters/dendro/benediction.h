// The Moonsign Benediction of the Dendro holders (Lauma, Nefer): Lunar-Bloom
// Base DMG from the holder's mastery, on the holder and as a party buff.
#pragma once

#include "core/attribute/attribute.h"
#include "core/character/moonsign_benediction.h"

namespace zelo::benediction {

inline double lunar_bloom_base(double em) { return benediction_base(kBenedictionEm, em); }

// The holder's own: read from its mastery in the graph.
inline void add_own(Attribute& g, Label label) {
  g.add_edge1(AttributeName::ElementalMastery, AttributeName::LunarBloomBase, [](double em) { return lunar_bloom_base(em); }, label);
}

}  // namespace zelo::benediction
