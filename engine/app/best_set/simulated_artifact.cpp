#include "app/best_set/simulated_artifact.h"

#include <array>

#include "core/artifact/sub_stats.h"

namespace zelo {

double max_main_stat_value(StatName s) {
  switch (s) {
    case StatName::ATKFixed: return 311;
    case StatName::HPFixed: return 4780;
    case StatName::DEFPercentage:
    case StatName::PhysicalBonus: return 0.583;
    case StatName::HealingBonus: return 0.359;
    case StatName::CriticalRate: return 0.311;
    case StatName::CriticalDamage: return 0.622;
    case StatName::ElementalMastery: return 187;
    case StatName::Recharge: return 0.518;
    case StatName::DEFFixed: return 0;  // never a main stat here
    default: return 0.466;              // ATK%, HP% and the elemental bonuses
  }
}

namespace {

// The sub-stat pool with its draw weights and 5-star tier values, read once:
// a thousand samples per candidate make the table lookups of the generic
// upgrade the cost of the whole computation.
struct SubStatTable {
  std::array<double, kSubStatPool.size()> weight;
  std::array<std::array<double, 4>, kSubStatPool.size()> roll;
  SubStatTable() {
    for (std::size_t i = 0; i < kSubStatPool.size(); ++i) {
      weight[i] = sub_stat_weight(kSubStatPool[i]);
      for (int t = 0; t < 4; ++t) roll[i][t] = sub_stat_roll_value(kSubStatPool[i], t, RarityColumn::FiveStar);
    }
  }
};

const SubStatTable& table() {
  static const SubStatTable t;
  return t;
}

double uniform01(std::mt19937_64& rng) { return static_cast<double>(rng() >> 11) * 0x1.0p-53; }

}  // namespace

void simulate_artifact(Artifact& a, ArtifactSlotName slot, StatName main, ArtifactSetName set, std::mt19937_64& rng) {
  const SubStatTable& t = table();
  a.set_name = set;
  a.slot = slot;
  a.star = 5;
  a.level = 20;
  a.main_stat = {main, max_main_stat_value(main)};
  a.sub_stats.clear();
  a.id = rng();
  // Pool index of each sub stat held; a new one is drawn by weight among the
  // pool stats that are neither the main stat nor held already.
  std::array<int, 4> held{};
  std::size_t count = 0;
  const auto add_new = [&] {
    std::array<bool, kSubStatPool.size()> open{};
    double total = 0;
    for (std::size_t i = 0; i < kSubStatPool.size(); ++i) {
      open[i] = kSubStatPool[i] != main;
      for (std::size_t j = 0; j < count; ++j) open[i] = open[i] && held[j] != static_cast<int>(i);
      if (open[i]) total += t.weight[i];
    }
    const int tier = static_cast<int>(rng() % 4);
    double x = uniform01(rng) * total;
    int pick = -1;
    for (std::size_t i = 0; i < kSubStatPool.size(); ++i) {
      if (!open[i]) continue;
      pick = static_cast<int>(i);
      if (x < t.weight[i]) break;
      x -= t.weight[i];
    }
    held[count++] = pick;
    a.sub_stats.emplace_back(kSubStatPool[pick], t.roll[pick][tier]);
  };
  // The first sub stats are drawn as an upgrade draws a new one, but at
  // level 0, so that five upgrades follow them as in the game.
  const int first_subs = static_cast<std::uint32_t>(rng()) % 3 != 0 ? 3 : 4;
  for (int i = 0; i < first_subs; ++i) add_new();
  for (int upgrade = 0; upgrade < 5; ++upgrade) {
    if (count < 4) {
      add_new();
      continue;
    }
    const int tier = static_cast<int>(rng() % 4);
    const auto j = static_cast<std::size_t>(rng() % 4);
    a.sub_stats[j].second += t.roll[held[j]][tier];
  }
}

}  // namespace zelo
