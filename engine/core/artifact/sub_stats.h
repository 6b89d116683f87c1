// The sub-stat pool: draw weights and roll tiers, and the random upgrade of
// an artifact used by the simulations.
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "core/artifact/artifact.h"

namespace zelo {

enum class RarityColumn { FiveStar, FourStar };

inline constexpr std::array<StatName, 10> kSubStatPool = {
    StatName::HPFixed,       StatName::HPPercentage,   StatName::ATKFixed,         StatName::ATKPercentage,
    StatName::DEFFixed,      StatName::DEFPercentage,  StatName::CriticalRate,     StatName::CriticalDamage,
    StatName::ElementalMastery, StatName::Recharge};

double sub_stat_weight(StatName s);  // 0 for stats outside the pool
double sub_stat_roll_value(StatName s, int tier, RarityColumn column);

// None when the artifact already has four sub stats.
std::optional<std::vector<std::pair<StatName, double>>> sub_stat_candidates(const Artifact& a);

int artifact_max_level(int star);

// The engine's generator, seeded once from the platform's random source.
std::mt19937_64& engine_random();

void upgrade_once(Artifact& a, std::mt19937_64& rng = engine_random());

}  // namespace zelo
