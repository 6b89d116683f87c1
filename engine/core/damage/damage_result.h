// Results of one hit, heal or shield.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zelo {

struct DamageResult {
  double critical = 0.0;
  double non_critical = 0.0;
  double expectation = 0.0;
  bool is_heal = false;
  bool is_shield = false;
};

struct DamageOutput {
  DamageResult normal;
  std::optional<DamageResult> melt, vaporize, spread, aggravate;
  bool is_heal = false;
  bool is_shield = false;
};

// The reactions a hit's result may carry beside its plain one, by the names
// the damage table gives them.
enum class HitReaction : std::uint8_t { Melt, Vaporize, Spread, Aggravate };
inline constexpr int kHitReactionCount = 4;
inline constexpr std::array<std::string_view, kHitReactionCount> kHitReactionNames = {"melt", "vaporize", "spread",
                                                                                      "aggravate"};

// One reaction's result of a hit (DamageOutput, or the calculator's analysis
// holding the same members); none where the hit's element does not react so.
template <class Out>
const std::optional<DamageResult>& reaction_result(const Out& o, HitReaction r) {
  switch (r) {
    case HitReaction::Melt: return o.melt;
    case HitReaction::Vaporize: return o.vaporize;
    case HitReaction::Spread: return o.spread;
    case HitReaction::Aggravate: return o.aggravate;
  }
  return o.melt;
}

}  // namespace zelo
