/*
 * Turns groups of artifacts into single pieces that carry stat maxima, and converts pieces to and
 * from plain stat arrays. The arrays let callers add up or compare stats without caring which was
 * the main stat.
 */
#include "app/optimize_artifacts/bound_artifact.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/optimize_artifacts/search_input.h"

namespace zelo {

Artifact bound_artifact(std::span<const Artifact* const> members, ArtifactSlotName slot, StatName main,
                        ArtifactSetName set) {
  std::optional<double> main_value;
  std::array<std::optional<double>, kStatCount> subs{};
  const auto raise = [](std::optional<double>& to, double v) { to = to ? std::max(*to, v) : v; };
  // Each stat is raised on its own: members with (main 4780, crit 3.9) and (main 4000, crit 7.0)
  // give 4780 and 7.0, a pair neither member has.
  for (const Artifact* a : members) {
    if (a->main_stat.first == main)
      raise(main_value, a->main_stat.second);
    else
      raise(subs[static_cast<int>(a->main_stat.first)], a->main_stat.second);
    for (const StatValue& s : a->sub_stats) raise(subs[static_cast<int>(s.first)], s.second);
  }
  Artifact b;
  b.set_name = set;
  b.slot = slot;
  b.level = 20;
  b.star = 5;
  b.id = 0;
  // If no member carries `main`, the bound keeps it as main stat with value 0.
  b.main_stat = {main, main_value.value_or(0.0)};
  for (int s = 0; s < kStatCount; ++s)
    if (subs[s]) b.sub_stats.emplace_back(static_cast<StatName>(s), *subs[s]);
  return b;
}

StatTotals stat_totals(const Artifact& a) {
  StatTotals t{};
  t[static_cast<int>(a.main_stat.first)] += a.main_stat.second;
  for (const StatValue& sub : a.sub_stats) t[static_cast<int>(sub.first)] += sub.second;
  return t;
}

StatTotals typical_totals(std::span<const Artifact* const> pool) {
  StatTotals typical{};
  if (pool.empty()) return typical;
  for (const Artifact* a : pool) {
    const StatTotals t = stat_totals(*a);
    for (int s = 0; s < kStatCount; ++s) typical[s] += t[s];
  }
  // Two pieces with 10 and 30 of a stat, over five slots, give 40 * 5 / 2 = 100.
  for (double& v : typical) v = v * kSlotCount / static_cast<double>(pool.size());
  return typical;
}

// HPFixed becomes the main stat even at 0, so the piece's former main stat is lost; stat_totals
// reads the same totals back.
void set_totals(Artifact& piece, const StatTotals& totals) {
  piece.main_stat = {StatName::HPFixed, totals[static_cast<int>(StatName::HPFixed)]};
  piece.sub_stats.clear();
  for (int s = 0; s < kStatCount; ++s)
    if (static_cast<StatName>(s) != StatName::HPFixed && totals[s] != 0)
      piece.sub_stats.emplace_back(static_cast<StatName>(s), totals[s]);
}

}  // namespace zelo
