// The potential operation: every artifact's expected score once fully
// upgraded, best first.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "app/potential/potential_function.h"

namespace zelo {

// (id, potential), highest first; equal potentials keep the input order.
std::vector<std::pair<std::uint64_t, double>> get_potential(std::span<const Artifact> artifacts,
                                                            const PotentialFunction& f);

}  // namespace zelo
