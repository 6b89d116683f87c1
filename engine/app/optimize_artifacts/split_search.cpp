/*
 * Picks the parts a share runs, and defines the ThreadEvaluators members where TotalsEvaluator is
 * a complete type, as destroying its unique_ptr requires.
 */
#include "app/optimize_artifacts/split_search.h"

namespace zelo {

ThreadEvaluators::ThreadEvaluators() = default;
ThreadEvaluators::ThreadEvaluators(ThreadEvaluators&&) noexcept = default;
ThreadEvaluators& ThreadEvaluators::operator=(ThreadEvaluators&&) noexcept = default;
ThreadEvaluators::~ThreadEvaluators() = default;

std::vector<std::size_t> parts_of_share(std::size_t parts, const SearchShare& share) {
  std::vector<std::size_t> out;
  // At least 1, or the loop would never advance. Index 1 of count 3 over 8 parts gives 1, 4, 7.
  const std::size_t count = static_cast<std::size_t>(std::max(share.count, 1));
  for (std::size_t i = static_cast<std::size_t>(std::max(share.index, 0)); i < parts; i += count) out.push_back(i);
  return out;
}

}  // namespace zelo
