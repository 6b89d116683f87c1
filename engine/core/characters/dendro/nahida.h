// Nahida's second constellation, on her own reactions and as a party buff: the
// enemies her Seeds of Skandha mark take Burning, Bloom, Hyperbloom and
// Burgeon crits (20% at 100%, added to similar effects), Lunar-Bloom DMG with
// +10% CRIT Rate and +20% CRIT DMG, and 30% less DEF after Quicken.
#pragma once

#include "core/attribute/attribute.h"

namespace zelo::nahida {

inline void add_c2(Attribute& g, Label label, bool after_quicken) {
  using A = AttributeName;
  for (A a : {A::BurningCritical, A::BloomCritical, A::HyperbloomCritical, A::BurgeonCritical})
    g.add_value(a, label, 0.2);
  g.add_value(A::LunarBloomCritical, label, 0.1);
  g.add_value(A::LunarBloomCriticalDamage, label, 0.2);
  if (after_quicken) g.add_value(A::DEFMinus, label, 0.3);
}

}  // namespace zelo::nahida
