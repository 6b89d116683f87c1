#include "app/best_set/simulated_artifact.h"

#include <array>
#include <bit>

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

// Every draw an artifact needs comes from four 64-bit numbers: the id; the
// first-sub-stat count (low half) and two bits per tier and per rolled sub
// stat (high half); four 32-bit uniforms for picking new sub stats by weight.
// The generator then costs a fifth of one draw per choice.
class Draws {
 public:
  explicit Draws(std::mt19937_64& rng) : count_(rng()), uniforms_{rng(), rng()} { bits_ = count_ >> 32; }
  std::uint32_t count_word() const { return static_cast<std::uint32_t>(count_); }
  int two_bits() {
    const int v = static_cast<int>(bits_ & 3u);
    bits_ >>= 2;
    return v;
  }
  double uniform() {
    const std::uint64_t word = uniforms_[next_ / 2];
    const auto half = static_cast<std::uint32_t>(next_ % 2 == 0 ? word : word >> 32);
    ++next_;
    return half * 0x1.0p-32;
  }

 private:
  std::uint64_t count_, bits_;
  std::array<std::uint64_t, 2> uniforms_;
  int next_ = 0;
};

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
  Draws draw(rng);
  // Pool index of each sub stat held; a new one is drawn by weight among the
  // pool stats that are neither the main stat nor held already (`open`).
  std::array<int, 4> held{};
  std::size_t count = 0;
  unsigned open = 0;
  double total = 0;
  for (std::size_t i = 0; i < kSubStatPool.size(); ++i)
    if (kSubStatPool[i] != main) {
      open |= 1u << i;
      total += t.weight[i];
    }
  const auto add_new = [&] {
    const int tier = draw.two_bits();
    double x = draw.uniform() * total;
    int pick = -1;
    for (unsigned rest = open; rest != 0; rest &= rest - 1) {
      pick = std::countr_zero(rest);
      if (x < t.weight[pick]) break;
      x -= t.weight[pick];
    }
    open &= ~(1u << pick);
    total -= t.weight[pick];
    held[count++] = pick;
    a.sub_stats.emplace_back(kSubStatPool[pick], t.roll[pick][tier]);
  };
  // The first sub stats are drawn as an upgrade draws a new one, but at
  // level 0, so that five upgrades follow them as in the game.
  const int first_subs = draw.count_word() % 3 != 0 ? 3 : 4;
  for (int i = 0; i < first_subs; ++i) add_new();
  for (int upgrade = 0; upgrade < 5; ++upgrade) {
    if (count < 4) {
      add_new();
      continue;
    }
    const int tier = draw.two_bits();
    const auto j = static_cast<std::size_t>(draw.two_bits());
    a.sub_stats[j].second += t.roll[held[j]][tier];
  }
}

}  // namespace zelo
