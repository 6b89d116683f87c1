// Baizhu's party buffs: Year of Verdant Favor (second passive) raises the
// Dendro reactions and Lunar-Bloom by his max HP (option hp, counted up to
// 50,000; rate: the share of the time), and mastery after his burst (C4).
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

struct VerdantFavor {
  double transformative, catalysing, lunar_bloom;
};

std::unique_ptr<Buff> create_talent2(const OptionValues& o) {
  // Per 1,000 max HP: 2% Burning, Bloom, Hyperbloom and Burgeon, 0.8% of the
  // Spread and Aggravate bonus, 0.7% Lunar-Bloom DMG.
  const double thousands = std::clamp(o.number("hp"), 0.0, 50000.0) / 1000.0 * o.number("rate");
  const VerdantFavor v{0.02 * thousands, 0.008 * thousands, 0.007 * thousands};
  return std::make_unique<SimpleBuff<VerdantFavor>>(v, [](const VerdantFavor& v, Attribute& g) {
    constexpr const char* kLabel = "BUFF: 白术-「在地为化」";
    for (A a : {A::EnhanceBurning, A::EnhanceBloom, A::EnhanceHyperbloom, A::EnhanceBurgeon})
      g.add_value(a, kLabel, v.transformative);
    g.add_value(A::EnhanceSpread, kLabel, v.catalysing);
    g.add_value(A::EnhanceAggravate, kLabel, v.catalysing);
    g.add_value(A::LunarBloomBonus, kLabel, v.lunar_bloom);
  });
}

std::unique_ptr<Buff> create_c4(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(80.0 * o.number("rate"), [](const double& v, Attribute& g) {
    g.add_value(A::ElementalMastery, "BUFF: 白术-「法古观冥」", v);
  });
}

const bool registered =
    register_buff(BuffName::BaizhuTalent2, {create_talent2}) && register_buff(BuffName::BaizhuC4, {create_c4});

}  // namespace

}  // namespace zelo
