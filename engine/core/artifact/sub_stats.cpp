/*
 * Rolls and prices artifact sub stats. An upgrade lifts the level to the next multiple of four,
 * then either raises one of four existing sub stats or appends a new one. New stats are drawn from
 * the normalised candidate list, and the amount added comes from the tier table. Randomness comes
 * from the generator passed in, so the same state and artifact repeat the same upgrade.
 */
#include "core/artifact/sub_stats.h"

#include "core/common/error.h"

namespace zelo {

namespace {
// Both arrays run from the lowest roll (tier 0) to the highest (tier 3). Percent stats are stored
// as fractions, so 0.058 means 5.8%.
struct TierRow {
  double five[4];
  double four[4];
};

const TierRow& tier_row(StatName s) {
  static const TierRow hp_fixed{{209, 239, 269, 299}, {167, 191, 215, 239}};
  static const TierRow percent{{0.041, 0.047, 0.053, 0.058}, {0.033, 0.037, 0.042, 0.047}};
  static const TierRow atk_fixed{{14, 16, 18, 19}, {11, 12, 14, 16}};
  static const TierRow def_fixed{{16, 19, 21, 23}, {13, 15, 17, 19}};
  static const TierRow def_percent{{0.051, 0.058, 0.066, 0.073}, {0.041, 0.047, 0.053, 0.058}};
  static const TierRow crit{{0.027, 0.031, 0.035, 0.039}, {0.022, 0.025, 0.028, 0.031}};
  static const TierRow crit_dmg{{0.054, 0.062, 0.07, 0.078}, {0.044, 0.05, 0.056, 0.062}};
  static const TierRow em{{16, 19, 21, 23}, {13, 15, 17, 19}};
  static const TierRow recharge{{0.045, 0.052, 0.058, 0.065}, {0.036, 0.041, 0.047, 0.052}};
  static const TierRow healing{{0.031, 0.036, 0.04, 0.045}, {0.025, 0.029, 0.032, 0.036}};
  switch (s) {
    case StatName::HPFixed: return hp_fixed;
    case StatName::HPPercentage:
    case StatName::ATKPercentage: return percent;
    case StatName::ATKFixed: return atk_fixed;
    case StatName::DEFFixed: return def_fixed;
    case StatName::DEFPercentage:
    case StatName::PhysicalBonus: return def_percent;
    case StatName::CriticalRate: return crit;
    case StatName::CriticalDamage: return crit_dmg;
    case StatName::ElementalMastery: return em;
    case StatName::Recharge: return recharge;
    case StatName::HealingBonus: return healing;
    default: return percent;  // the seven elemental bonuses share the ATK% row
  }
}
}  // namespace

double sub_stat_weight(StatName s) {
  switch (s) {
    case StatName::HPFixed:
    case StatName::ATKFixed:
    case StatName::DEFFixed: return 150;
    case StatName::HPPercentage:
    case StatName::ATKPercentage:
    case StatName::DEFPercentage:
    case StatName::ElementalMastery:
    case StatName::Recharge: return 100;
    case StatName::CriticalRate:
    case StatName::CriticalDamage: return 75;
    default: return 0;
  }
}

double sub_stat_roll_value(StatName s, int tier, RarityColumn column) {
  // Checked before indexing, because each row holds exactly four values.
  if (tier < 0 || tier > 3) internal_error("sub-stat tier out of range: " + std::to_string(tier));
  const TierRow& row = tier_row(s);
  return column == RarityColumn::FiveStar ? row.five[tier] : row.four[tier];
}

std::optional<std::vector<std::pair<StatName, double>>> sub_stat_candidates(const Artifact& a) {
  if (a.sub_stats.size() >= 4) return std::nullopt;
  std::vector<std::pair<StatName, double>> out;
  double total = 0.0;
  for (StatName s : kSubStatPool) {
    // A sub stat may repeat neither the main stat nor another sub stat. With at most three sub
    // stats, at least six of the ten pool entries remain, so the total below cannot be zero.
    if (s == a.main_stat.first) continue;
    bool taken = false;
    for (const auto& sub : a.sub_stats) taken |= sub.first == s;
    if (taken) continue;
    out.emplace_back(s, sub_stat_weight(s));
    total += sub_stat_weight(s);
  }
  // Weights become probabilities summing to about 1. The full pool weighs 1100; with HPFixed as
  // main stat and no sub stats it weighs 950, so ATKFixed gets 150 / 950, about 0.158.
  for (auto& c : out) c.second /= total;
  return out;
}

int artifact_max_level(int star) { return star >= 5 ? 20 : star == 4 ? 16 : 12; }

std::mt19937_64& engine_random() {
  static std::mt19937_64 rng([] {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
  }());
  return rng;
}

void upgrade_once(Artifact& a, std::mt19937_64& rng) {
  if (a.level >= artifact_max_level(a.star)) return;
  // Integer division drops the partial step: 5 becomes 8, and 8 becomes 12. The caps are multiples
  // of four, so this cannot overshoot them.
  a.level = a.level / 4 * 4 + 4;
  const int tier = static_cast<int>(rng() % 4);
  if (a.sub_stats.size() >= 4) {
    auto& sub = a.sub_stats[rng() % 4];
    sub.second += sub_stat_roll_value(sub.first, tier, RarityColumn::FiveStar);
    return;
  }
  // Dereferencing is valid because the branch above returned for four or more sub stats.
  const auto candidates = *sub_stat_candidates(a);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  double x = uniform(rng);
  // Fallback for when rounding leaves x at or above the last probability.
  StatName pick = candidates.back().first;
  // Walks the cumulative distribution by subtraction. With HPFixed as main stat, x = 0.2 passes
  // HPPercentage (0.105), leaving 0.095, which falls inside ATKFixed (0.158).
  for (const auto& [stat, p] : candidates) {
    if (x < p) {
      pick = stat;
      break;
    }
    x -= p;
  }
  a.sub_stats.emplace_back(pick, sub_stat_roll_value(pick, tier, RarityColumn::FiveStar));
}

}  // namespace zelo
