/*
 * Averages the final score by recursion over one working copy: each step applies an upgrade, walks
 * on, then undoes it, so sibling branches start from the same artifact.
 */
#include <algorithm>

#include "app/potential/new_sub_stat.h"

namespace zelo {

namespace {

class ExhaustiveEngine final : public ExpectationEngine {
 public:
  double expectation(const PotentialFunction& f, const Artifact& a) const override {
    Artifact copy = a;
    return walk(f, copy);
  }

 private:
  static double walk(const PotentialFunction& f, Artifact& a) {
    if (upgrades::finished(a)) return f.score(a);
    if (a.sub_stats.size() < 4) return expect_new_sub_stat(f, a, [&](Artifact& next) { return walk(f, next); });
    const auto used = f.used_stats();
    const RarityColumn column = upgrades::column(a);
    const int level = a.level;
    // Each present sub stat is picked alike (1/4 for the usual four).
    const double pick = 1.0 / static_cast<double>(a.sub_stats.size());
    double sum = 0.0;
    for (StatValue& sub : a.sub_stats) {
      a.level = upgrades::next_level(level);
      if (std::find(used.begin(), used.end(), sub.first) == used.end()) {
        // The score does not read this stat, so one walk stands for all four tiers and the value
        // stays unchanged.
        sum += pick * walk(f, a);
      } else {
        const double value = sub.second;
        for (int t = 0; t < 4; ++t) {
          // Built from the saved value so that tiers do not pile up; with four sub stats each
          // branch weighs 1/16.
          sub.second = value + sub_stat_roll_value(sub.first, t, column);
          sum += (pick * 0.25) * walk(f, a);
        }
        sub.second = value;
      }
      a.level = level;
    }
    return sum;
  }
};

}  // namespace

const ExpectationEngine& exhaustive_engine() {
  static const ExhaustiveEngine engine;
  return engine;
}

}  // namespace zelo
