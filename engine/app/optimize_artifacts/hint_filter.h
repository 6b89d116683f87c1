// The pool reduction of the "Heuristic" search, driven by a target
// function's optimization hint.
#pragma once

#include <span>
#include <vector>

#include "app/optimize_artifacts/search_input.h"
#include "core/artifact/artifact.h"
#include "core/target_function/target_function.h"

namespace zelo {

// Keeps flowers and feathers, and sands, goblets and heads whose main stat
// the hint lists for their slot or whose set it calls very critical; then
// keeps an artifact when its weighted roll count, relative to the best of its
// (slot, main stat) group, reaches the threshold its set earns.
std::vector<const Artifact*> hint_filter(std::span<const Artifact* const> pool, const OptimizationHint& hint);

// "Heuristic": "AStar" over the pool the hint filter keeps.
std::vector<ScoredCombination> heuristic_search(const SearchInput& in, const OptimizationHint& hint);

}  // namespace zelo
