// Sayu's numbers shared with her target function: the Muji-Muji Daruma's hit.
#pragma once

#include "core/character/entry_rows.h"

namespace zelo::sayu {

inline constexpr rows::Param kBurstP4 = {{0.52, 0.559, 0.598, 0.65, 0.689, 0.728, 0.78, 0.832, 0.884, 0.936, 0.988, 1.04, 1.105, 1.17, 1.235}, TalentGroup::Burst};

}  // namespace zelo::sayu
