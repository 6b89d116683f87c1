// A deterministic generator of realistic artifact collections for the
// benchmarks and the optimiser's parity cases: 5-star pieces drawn as the game draws them (main stats by slot
// with their drop weights, three or four first sub stats by their draw
// weights, one roll per four levels), over a fixed roster of sets. Sub stats
// are sums of the shown roll tiers, or (exact_rolls) sums of the unrounded
// rolls those tiers are shown from, kept unrounded as the game keeps them. Only
// integer draws from std::mt19937_64 are used, so every platform and
// standard library produces the same collection from the same seed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <random>
#include <utility>
#include <vector>

#include "core/artifact/artifact.h"
#include "core/artifact/sub_stats.h"

namespace zelo::bench {

inline const std::vector<ArtifactSetName>& default_bench_sets() {
  using S = ArtifactSetName;
  static const std::vector<S> sets = {
      S::CrimsonWitchOfFlames, S::ShimenawasReminiscence, S::GladiatorsFinale,   S::TenacityOfTheMillelith,
      S::NoblesseOblige,       S::EmblemOfSeveredFate,    S::ViridescentVenerer, S::BlizzardStrayer,
      S::HeartOfDepth,         S::PaleFlame,              S::BloodstainedChivalry, S::ArchaicPetra,
      S::RetracingBolide,      S::ThunderingFury,         S::Thundersoother,     S::Lavawalker,
      S::MaidenBeloved,        S::WanderersTroupe,        S::HuskOfOpulentDreams, S::EchoesOfAnOffering};
  return sets;
}

struct CollectionShape {
  int per_slot = 300;
  int min_level = 16, max_level = 20;  // levels drawn uniformly in this range
  std::uint64_t seed = 20240601;
  std::vector<ArtifactSetName> sets = default_bench_sets();
  bool exact_rolls = false;
};

namespace detail {

struct Weighted {
  StatName stat;
  int weight;  // per ten thousand
};

// Main-stat drop weights of 5-star pieces by slot.
inline const std::array<std::vector<Weighted>, 5>& main_stat_weights() {
  using S = StatName;
  static const std::array<std::vector<Weighted>, 5> w = {{
      {{S::HPFixed, 10000}},
      {{S::ATKFixed, 10000}},
      {{S::HPPercentage, 2668}, {S::ATKPercentage, 2666}, {S::DEFPercentage, 2666}, {S::Recharge, 1000},
       {S::ElementalMastery, 1000}},
      {{S::HPPercentage, 1925}, {S::ATKPercentage, 1925}, {S::DEFPercentage, 1900}, {S::ElementalMastery, 250},
       {S::PyroBonus, 500}, {S::ElectroBonus, 500}, {S::CryoBonus, 500}, {S::HydroBonus, 500}, {S::DendroBonus, 500},
       {S::AnemoBonus, 500}, {S::GeoBonus, 500}, {S::PhysicalBonus, 500}},
      {{S::HPPercentage, 2200}, {S::ATKPercentage, 2200}, {S::DEFPercentage, 2200}, {S::CriticalRate, 1000},
       {S::CriticalDamage, 1000}, {S::HealingBonus, 1000}, {S::ElementalMastery, 400}},
  }};
  return w;
}

// 5-star main-stat values at level 0 and level 20; levels between grow evenly.
inline std::pair<double, double> main_stat_range(StatName s) {
  using S = StatName;
  switch (s) {
    case S::HPFixed: return {717, 4780};
    case S::ATKFixed: return {47, 311};
    case S::DEFPercentage:
    case S::PhysicalBonus: return {0.087, 0.583};
    case S::ElementalMastery: return {28, 187};
    case S::Recharge: return {0.078, 0.518};
    case S::CriticalRate: return {0.047, 0.311};
    case S::CriticalDamage: return {0.093, 0.622};
    case S::HealingBonus: return {0.054, 0.359};
    default: return {0.07, 0.466};  // ATK%, HP% and the elemental bonuses
  }
}

template <class T>
const T& pick(const std::vector<T>& items, std::mt19937_64& rng) {
  return items[rng() % items.size()];
}

inline StatName pick_weighted(const std::vector<Weighted>& items, std::mt19937_64& rng) {
  int total = 0;
  for (const Weighted& w : items) total += w.weight;
  int x = static_cast<int>(rng() % static_cast<std::uint64_t>(total));
  for (const Weighted& w : items) {
    if (x < w.weight) return w.stat;
    x -= w.weight;
  }
  return items.back().stat;
}

// The unrounded 5-star roll that tier `tier` of `s` is shown from. The four
// tiers are taken as 7, 8, 9 and 10 tenths of one top roll; the top roll is
// the centre of the values whose four tiers round to the shown ones (whole
// numbers for flat stats and mastery, thousandths for fractions).
inline double exact_roll_value(StatName s, int tier) {
  const bool whole = s == StatName::HPFixed || s == StatName::ATKFixed || s == StatName::DEFFixed ||
                     s == StatName::ElementalMastery;
  const double half = whole ? 0.5 : 0.0005;
  double low = 0, high = 1e300;
  for (int t = 0; t < 4; ++t) {
    const double shown = sub_stat_roll_value(s, t, RarityColumn::FiveStar), share = (7 + t) / 10.0;
    low = std::max(low, (shown - half) / share);
    high = std::min(high, (shown + half) / share);
  }
  if (!(low < high)) throw std::logic_error("no top roll rounds to the shown tiers");
  return (low + high) / 2 * ((7 + tier) / 10.0);
}

inline double roll_value(StatName s, int tier, bool exact) {
  return exact ? exact_roll_value(s, tier) : sub_stat_roll_value(s, tier, RarityColumn::FiveStar);
}

// One roll: a new sub stat by draw weight while fewer than four, else a roll
// on one of the four; each at a uniform 5-star tier.
inline void roll(Artifact& a, std::mt19937_64& rng, bool exact) {
  const int tier = static_cast<int>(rng() % 4);
  if (a.sub_stats.size() >= 4) {
    StatValue& sub = a.sub_stats[rng() % 4];
    sub.second += roll_value(sub.first, tier, exact);
    return;
  }
  std::vector<Weighted> candidates;
  for (StatName s : kSubStatPool) {
    bool taken = s == a.main_stat.first;
    for (const StatValue& sub : a.sub_stats) taken |= sub.first == s;
    if (!taken) candidates.push_back({s, static_cast<int>(sub_stat_weight(s))});
  }
  const StatName s = pick_weighted(candidates, rng);
  a.sub_stats.emplace_back(s, roll_value(s, tier, exact));
}

}  // namespace detail

// Four distinct sub stats other than the main stat, each a random tier times
// one to six rolls: wider than drawn pieces, for checks that want variety
// rather than realism.
inline void add_random_sub_stats(Artifact& a, std::mt19937_64& rng) {
  while (a.sub_stats.size() < 4) {
    const StatName s = kSubStatPool[rng() % kSubStatPool.size()];
    bool taken = s == a.main_stat.first;
    for (const StatValue& v : a.sub_stats) taken |= v.first == s;
    if (!taken)
      a.sub_stats.emplace_back(s, sub_stat_roll_value(s, static_cast<int>(rng() % 4), RarityColumn::FiveStar) *
                                      static_cast<double>(1 + rng() % 6));
  }
}

// One 5-star piece of `slot` at `level` (0 to 20).
inline Artifact generate_artifact(ArtifactSlotName slot, int level, ArtifactSetName set, std::uint64_t id,
                                  std::mt19937_64& rng, bool exact_rolls = false) {
  Artifact a;
  a.set_name = set;
  a.slot = slot;
  a.star = 5;
  a.level = level;
  a.id = id;
  const StatName main = detail::pick_weighted(detail::main_stat_weights()[static_cast<int>(slot)], rng);
  const auto [low, high] = detail::main_stat_range(main);
  a.main_stat = {main, low + (high - low) * level / 20.0};
  const int first = rng() % 5 == 0 ? 4 : 3;  // one piece in five starts with four
  for (int i = 0; i < first + level / 4; ++i) detail::roll(a, rng, exact_rolls);
  return a;
}

// `per_slot` pieces of each slot, slots interleaved, ids 1, 2, ...
inline std::vector<Artifact> generate_collection(const CollectionShape& shape) {
  std::mt19937_64 rng(shape.seed);
  std::vector<Artifact> out;
  out.reserve(static_cast<std::size_t>(shape.per_slot) * 5);
  std::uint64_t id = 1;
  for (int i = 0; i < shape.per_slot; ++i)
    for (int slot = 0; slot < 5; ++slot) {
      const int level = shape.min_level + static_cast<int>(rng() % static_cast<std::uint64_t>(shape.max_level - shape.min_level + 1));
      out.push_back(generate_artifact(static_cast<ArtifactSlotName>(slot), level, detail::pick(shape.sets, rng), id++, rng,
                                       shape.exact_rolls));
    }
  return out;
}

}  // namespace zelo::bench
