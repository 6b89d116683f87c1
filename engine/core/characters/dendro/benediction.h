// The Moonsign Benediction of the Dendro holders (Lauma, Nefer): Lunar-Bloom
// Base DMG from the holder's mastery, on the holder and as a party buff.
#pragma once

#include <algorithm>

#include "core/attribute/attribute.h"

namespace zelo::benediction {

// +0.0175% Lunar-Bloom Base DMG per point of mastery, at most 14%.
inline double lunar_bloom_base(double em) { return std::clamp(em * 0.000175, 0.0, 0.14); }

// The holder's own: read from its mastery in the graph.
inline void add_own(Attribute& g, Label label) {
  g.add_edge1(AttributeName::ElementalMastery, AttributeName::LunarBloomBase, [](double em) { return lunar_bloom_base(em); }, label);
}

}  // namespace zelo::benediction
