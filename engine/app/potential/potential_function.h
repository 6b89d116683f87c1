// Potential functions score an artifact in its current state; their
// expectation engine averages that score over every way the remaining
// upgrades can fall.
#pragma once

#include <span>

#include "core/artifact/artifact.h"
#include "core/artifact/sub_stats.h"

namespace zelo {

class PotentialFunction;

class ExpectationEngine {
 public:
  virtual ~ExpectationEngine() = default;
  // The expected score of `a` once fully upgraded.
  virtual double expectation(const PotentialFunction& f, const Artifact& a) const = 0;
};

class PotentialFunction {
 public:
  virtual ~PotentialFunction() = default;
  // The engine this function is computed with.
  virtual const ExpectationEngine& engine() const = 0;
  virtual double score(const Artifact& a) const = 0;
  // The stats `score` reads; any other stat may take any value.
  virtual std::span<const StatName> used_stats() const = 0;
};

// Walks every outcome of every remaining upgrade one by one.
const ExpectationEngine& exhaustive_engine();
// Gives the same expectation, grouping the outcomes of the upgrades of a
// four-sub-stat artifact by how many rolls of each tier each sub stat gets:
// the order of the rolls does not change the final artifact.
const ExpectationEngine& roll_count_engine();

// Upgrade rules both engines share.
namespace upgrades {
// Fully upgraded at 20 (5 stars), 16 (4 stars) or 12 (fewer); a level past
// that counts as fully upgraded too.
inline bool finished(const Artifact& a) { return a.level >= artifact_max_level(a.star); }
inline int next_level(int level) { return level / 4 * 4 + 4; }
inline int remaining_steps(const Artifact& a) {
  int steps = 0;
  for (int level = a.level; level < artifact_max_level(a.star); level = next_level(level)) ++steps;
  return steps;
}
inline RarityColumn column(const Artifact& a) {
  return a.star == 5 ? RarityColumn::FiveStar : RarityColumn::FourStar;
}
}  // namespace upgrades

}  // namespace zelo
