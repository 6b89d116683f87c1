// HuTao's numbers shared with her target function.
#pragma once

#include <algorithm>

#include "core/character/character.h"

namespace zelo::hu_tao {

inline const TalentTable kCharged = {1.3596, 1.4523, 1.545,  1.6686, 1.7613, 1.8695, 2.0085, 2.1475,
                                     2.2866, 2.4257, 2.5647, 2.7037, 2.8428, 2.9819, 3.1209};
// Her skill's max-HP to ATK conversion.
inline const TalentTable kHpToAtk = {0.0384, 0.0407, 0.043,  0.046,  0.0483, 0.0506, 0.0536, 0.0566,
                                     0.0596, 0.0626, 0.0655, 0.0685, 0.0715, 0.0745, 0.0775};

// Flat ATK of the skill's state: max HP times the conversion, at most 4x base ATK.
template <class G>
double paramita_extra_atk(const CharacterCommon& c, G& g) {
  return std::min(g.get_value(AttributeName::HP) * talent_value(kHpToAtk, c.skill2),
                  4.0 * g.get_value(AttributeName::ATKBase));
}

}  // namespace zelo::hu_tao
