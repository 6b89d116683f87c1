// Sandrone: Cryo claymore. In Radiance: Stellar-Conduct her condensed beams,
// second Prism Shot and Convective Inhibition Ray (*Stellar), her fourth
// constellation's cannon and her sixth's Stellar cluster beams are direct
// Stellar-Conduct hits, which read the Stellar pools and ignore DEF. Her
// mastery and Base Stellar-Conduct DMG grow with her ATK.
#include <algorithm>

#include "core/characters/cryo/sandrone_tables.h"

namespace zelo {

namespace {

using namespace sandrone;
using A = AttributeName;

struct Passives {
  bool code_of_conduct;  // A Lady's Code of Conduct (second ascension passive)
  double c1_bonus, c6_elevate;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues&) {
  const Passives p{c.has_talent2, c.constellation >= 1 ? 0.3 : 0.0, c.constellation >= 6 ? 0.2 : 0.0};
  return make_effect(p, [](const Passives& p, Attribute& g) {
    // Light of Rationalisme: 0.7% Base Stellar-Conduct DMG per 100 ATK, at most 14%.
    g.add_edge1(
        A::ATK, A::StellarConductBase, [](double atk) { return std::min(0.007 * atk / 100.0, 0.14); },
        "桑多涅：星耀祝礼·唯理为光");
    // 8 mastery per 100 ATK, at most 160.
    if (p.code_of_conduct)
      g.add_edge1(
          A::ATK, A::ElementalMastery, [](double atk) { return std::min(0.08 * atk, 160.0); },
          "桑多涅天赋2：淑女的行事准则");
    if (p.c1_bonus > 0) g.add_value(A::StellarConductBonus, "桑多涅一命：鎏金未凋，夕暮已远", p.c1_bonus);
    if (p.c6_elevate > 0) g.add_value(A::StellarConductElevate, "桑多涅六命：水仙梦醒，且望晨光", p.c6_elevate);
  });
}

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const TalentLevels l = talent_levels(c);
  const EntryRow& row = row_at(kRows, index);
  const HitSpec h = apply_row(row, l, b);
  if (c.has_talent1) {
    // Eternal Speculation Engine: the second Prism Shot deals 400% of its
    // original damage above 50 Decoding Power; the Ray 100% + 10% per
    // Refined Tactics stack cleared.
    constexpr const char* kEngine = "桑多涅天赋1：悠久的演算机关";
    if (index == E1Stellar && o.flag("decoding_above_50")) scale_row(row, l, b, kEngine, 3.0);
    const int tactics = std::clamp(o.integer("refined_tactics"), 0, 10);
    if (index == Q2Stellar && tactics > 0) scale_row(row, l, b, kEngine, 0.1 * tactics);
  }
  if ((index == Charged2Stellar || index == ClusterStellarC6) && c.constellation >= 2) {
    // 40%, and 20% per beam fired in this Decoding mode (three at most).
    b.add_critical_damage("桑多涅二命：回望镜中，时岁翩然", 0.4 + 0.2 * std::clamp(o.integer("c2_stack"), 0, 3));
  }
  return h;
}

const bool registered = register_character(CharacterName::Sandrone, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
