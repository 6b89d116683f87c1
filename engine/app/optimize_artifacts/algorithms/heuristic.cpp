/*
 * Narrows the pool to the pieces a hint favours, then hands the smaller pool to the A* search. The
 * filter needs two passes, because a piece is judged against the best score of its slot and main
 * stat, known only once the whole pool has been scored. Pieces dropped here never reach the
 * search, so its results are the best of the kept pieces, not necessarily of the full pool.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "app/common/roll_score.h"
#include "app/optimize_artifacts/hint_filter.h"
#include "app/optimize_artifacts/search_input.h"

namespace zelo {

namespace {

bool listed(const std::vector<ArtifactSetName>& sets, ArtifactSetName s) {
  return std::find(sets.begin(), sets.end(), s) != sets.end();
}

const std::vector<StatName>* main_stats_for(const OptimizationHint& hint, ArtifactSlotName slot) {
  switch (slot) {
    case ArtifactSlotName::Sand: return &hint.sand_main_stats;
    case ArtifactSlotName::Goblet: return &hint.goblet_main_stats;
    case ArtifactSlotName::Head: return &hint.head_main_stats;
    default: return nullptr;
  }
}

}  // namespace

std::vector<const Artifact*> hint_filter(std::span<const Artifact* const> pool, const OptimizationHint& hint) {
  const auto very_critical = [&](ArtifactSetName s) {
    return hint.very_critical_sets && listed(*hint.very_critical_sets, s);
  };
  std::vector<const Artifact*> kept;
  std::vector<double> scores;
  std::array<std::array<std::optional<double>, kStatCount>, kSlotCount> best{};
  for (const Artifact* a : pool) {
    // Flowers and feathers have no list and skip this test. An empty list for another slot drops
    // all its pieces except those of very critical sets.
    if (const auto* mains = main_stats_for(hint, a->slot))
      if (std::find(mains->begin(), mains->end(), a->main_stat.first) == mains->end() && !very_critical(a->set_name))
        continue;
    const double score = weighted_roll_count(hint, *a);
    auto& m = best[slot_index(*a)][static_cast<int>(a->main_stat.first)];
    m = m ? std::max(*m, score) : score;
    kept.push_back(a);
    scores.push_back(score);
  }
  std::vector<const Artifact*> out;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const Artifact& a = *kept[i];
    // Each kept piece filled its entry in the first pass, so the optional holds a value here.
    const double top = *best[slot_index(a)][static_cast<int>(a.main_stat.first)];
    // The best of a group is its own reference even when it scores 0 (a
    // group of pieces without any weighted stat would otherwise lose them all).
    const double r = scores[i] == top ? 1.0 : scores[i] / top;
    const bool vc = very_critical(a.set_name);
    const bool recommended = !hint.recommended_sets || listed(*hint.recommended_sets, a.set_name);
    // With thresholds 0.5, 0.7 and 0.9 in this order, a piece scoring 6 against a top of 8 has r =
    // 0.75: it stays if its set is very critical or recommended and goes otherwise. Without a
    // recommended list every set counts as recommended, so the normal threshold is not used.
    if ((vc && r >= hint.very_critical_threshold) || (recommended && r >= hint.critical_threshold) ||
        (!vc && !recommended && r >= hint.normal_threshold))
      out.push_back(&a);
  }
  return out;
}

}  // namespace zelo

namespace zelo {

std::vector<ScoredCombination> heuristic_search(const SearchInput& in, const OptimizationHint& hint) {
  const std::vector<const Artifact*> reduced = hint_filter(in.pool, hint);
  SearchInput on_reduced = in;
  on_reduced.pool = reduced;
  return a_star_search(on_reduced);
}

}  // namespace zelo
