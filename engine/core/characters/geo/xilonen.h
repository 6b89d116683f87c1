// Xilonen's numbers shared with her party buffs: the resistance her Source
// Samples remove (skill P2) and the effects of her second constellation.
#pragma once

#include <array>

#include "core/attribute/attribute.h"
#include "core/character/character.h"

namespace zelo::xilonen {

inline constexpr TalentTable kSampleResMinus = {0.09, 0.12, 0.15, 0.18, 0.21, 0.24, 0.27, 0.3,
                                                0.33, 0.36, 0.39, 0.42, 0.45, 0.48, 0.51};

// The position order of the `elements` flags of her buffs' options.
inline constexpr std::array<Element, 8> kFlagElements = {Element::Pyro,  Element::Electro, Element::Dendro,
                                                         Element::Cryo,  Element::Anemo,   Element::Geo,
                                                         Element::Hydro, Element::Physical};

// Elements a Source Sample can take.
inline constexpr bool has_sample(Element e) {
  return e == Element::Geo || e == Element::Pyro || e == Element::Hydro || e == Element::Cryo || e == Element::Electro;
}

// Chiucue Mix: what an active Source Sample of the receiver's element gives.
inline void chiucue_mix(Attribute& g, Element e, Label label) {
  switch (e) {
    case Element::Geo:
      g.add_value(AttributeName::BonusBase, label, 0.5);
      return;
    case Element::Pyro:
      g.add_atk_percentage(label, 0.45);
      return;
    case Element::Hydro:
      g.add_hp_percentage(label, 0.45);
      return;
    case Element::Cryo:
      g.add_value(AttributeName::CriticalDamageBase, label, 0.6);
      return;
    default:
      return;  // Electro restores energy; the others have no sample
  }
}

}  // namespace zelo::xilonen
