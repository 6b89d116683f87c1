// The upgrades of a four-sub-stat artifact each pick a sub stat and a tier,
// independently and alike; the final artifact depends only on how many rolls
// of each (sub stat, tier) were drawn. So instead of the 16^r ordered
// outcomes of r upgrades, each multiset of draws is scored once and weighted
// by its multinomial probability. A sub stat the score does not read is one
// category whatever its tier.
#include <algorithm>
#include <array>
#include <vector>

#include "app/potential/new_sub_stat.h"

namespace zelo {

namespace {

struct Category {
  std::size_t sub;  // index into the sub stats
  double roll;      // the value one draw adds (0 for an unread stat)
  double p;         // probability of one draw
};

class RollCountEngine final : public ExpectationEngine {
 public:
  double expectation(const PotentialFunction& f, const Artifact& a) const override {
    Artifact copy = a;
    return walk(f, copy);
  }

 private:
  static double walk(const PotentialFunction& f, Artifact& a) {
    if (upgrades::finished(a)) return f.score(a);
    if (a.sub_stats.size() < 4) return expect_new_sub_stat(f, a, [&](Artifact& next) { return walk(f, next); });
    return by_roll_counts(f, a);
  }

  static double by_roll_counts(const PotentialFunction& f, Artifact& a) {
    const auto used = f.used_stats();
    const RarityColumn column = upgrades::column(a);
    const double pick = 1.0 / static_cast<double>(a.sub_stats.size());
    std::vector<Category> categories;
    for (std::size_t i = 0; i < a.sub_stats.size(); ++i) {
      const StatName s = a.sub_stats[i].first;
      if (std::find(used.begin(), used.end(), s) == used.end())
        categories.push_back({i, 0.0, pick});
      else
        for (int t = 0; t < 4; ++t) categories.push_back({i, sub_stat_roll_value(s, t, column), pick * 0.25});
    }
    const int draws = upgrades::remaining_steps(a);
    const int level = a.level;
    a.level = artifact_max_level(a.star);
    double sum = 0.0;
    distribute(f, a, categories, 0, draws, 1.0, sum);
    a.level = level;
    double orderings = 1.0;  // draws!
    for (int k = 2; k <= draws; ++k) orderings *= k;
    return orderings * sum;
  }

  // Gives categories k..end the `left` draws in every way, adding each
  // draw's roll to its sub stat in place (restored afterwards); `weight` is
  // Π p^c / c! over the categories already given theirs.
  static void distribute(const PotentialFunction& f, Artifact& a, const std::vector<Category>& categories,
                         std::size_t k, int left, double weight, double& sum) {
    const Category& cat = categories[k];
    double& value = a.sub_stats[cat.sub].second;
    const double before = value;
    if (k + 1 == categories.size()) {
      for (int c = 1; c <= left; ++c) {
        weight *= cat.p / c;
        value += cat.roll;
      }
      sum += weight * f.score(a);
      value = before;
      return;
    }
    // Most draws to the earlier categories first: with one draw left this
    // visits the outcomes in the order the one-by-one walk does.
    std::array<double, 8> weights, values;  // for c = 0 .. left (at most 5 upgrades remain)
    weights[0] = weight;
    values[0] = before;
    for (int c = 1; c <= left; ++c) {
      weights[c] = weights[c - 1] * (cat.p / c);
      values[c] = values[c - 1] + cat.roll;
    }
    for (int c = left; c >= 0; --c) {
      value = values[c];
      distribute(f, a, categories, k + 1, left - c, weights[c], sum);
    }
    value = before;
  }
};

}  // namespace

const ExpectationEngine& roll_count_engine() {
  static const RollCountEngine engine;
  return engine;
}

}  // namespace zelo
