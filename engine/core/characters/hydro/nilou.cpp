// Nilou: Hydro sword. Her first passive's Golden Chalice's Bounty (`golden_rate`:
// the share of the time under it) gives 100 EM and, with her second passive,
// 9% more Bountiful Core damage per 1000 Max HP above 30000 (at most 400%); her
// second constellation adds its Hydro and Dendro shred. Her first constellation
// strengthens Luminous Illusion (E41), her fourth her burst (a step of her own
// dance always precedes it), her sixth turns Max HP into crit.
#include <algorithm>

#include "core/characters/hydro/nilou.h"
#include "core/characters/hydro/nilou_tables.h"

namespace zelo {

namespace {

using namespace nilou;
using A = AttributeName;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  if (c.constellation >= 1 && static_cast<Id>(index) == Id::E41) b.add_bonus("一命：却月的轻舞", 0.65);
  if (c.constellation >= 4 && h.skill == SkillType::ElementalBurst) b.add_bonus("四命：挽漪的节音", 0.5);
  return h;
}

struct Options {
  double golden;
  bool talent1, talent2, c2, c6;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const Options opts{std::clamp(o.number("golden_rate"), 0.0, 1.0), c.has_talent1, c.has_talent2,
                     c.constellation >= 2, c.constellation >= 6};
  return make_effect(opts, [](const Options& p, Attribute& g) {
    const double rate = p.talent1 ? p.golden : 0.0;  // the Bounty needs her first passive
    if (rate > 0) {
      g.add_value(A::ElementalMastery, "妮露天赋1：折旋落英之庭", 100.0 * rate);
      if (p.talent2)
        g.add_edge1(A::HP, A::EnhanceBloom, [rate](double hp) { return bountiful_core_bonus(hp) * rate; },
                    "妮露天赋2：翩舞永世之梦");
      if (p.c2) {
        g.add_value(A::ResMinusHydro, "二命：星天的花雨", 0.35 * rate);
        g.add_value(A::ResMinusDendro, "二命：星天的花雨", 0.35 * rate);
      }
    }
    if (p.c6) {
      g.add_edge1(A::HP, A::CriticalBase, [](double hp) { return std::min(hp / 1000.0 * 0.006, 0.3); },
                  "六命：断霜的弦歌");
      g.add_edge1(A::HP, A::CriticalDamageBase, [](double hp) { return std::min(hp / 1000.0 * 0.012, 0.6); },
                  "六命：断霜的弦歌");
    }
  });
}

const bool registered = register_character(CharacterName::Nilou, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
