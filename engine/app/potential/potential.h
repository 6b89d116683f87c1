// The potential operation: every artifact's expected score once fully
// upgraded, best first.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "app/common/run_control.h"
#include "app/potential/potential_function.h"

namespace zelo {

// (id, potential), highest first; equal potentials keep the input order.
// Slices of the artifacts run on the control's threads (the function is only
// read); progress counts artifacts, its best value the highest potential.
std::vector<std::pair<std::uint64_t, double>> get_potential(std::span<const Artifact> artifacts,
                                                            const PotentialFunction& f,
                                                            const RunControl& control = {});

}  // namespace zelo
