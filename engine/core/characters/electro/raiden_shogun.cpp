// Raiden Shogun: Electro polearm. Her burst grows with Resolve stacks and,
// under her skill's Eye, with the burst's energy cost; every point of recharge
// above 100 % adds Electro bonus (second passive).
#include <algorithm>

#include "core/characters/electro/raiden_shogun_tables.h"

namespace zelo {

namespace {

using namespace raiden_shogun;

// The Eye's bonus is per point of the burst's energy cost.
constexpr double kBurstEnergyCost = 90.0;

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues&) {
  return make_effect(c.has_talent2, [](const bool& enlightened, Attribute& g) {
    if (!enlightened) return;
    g.add_edge1(AttributeName::Recharge, AttributeName::BonusElectro,
                [](double r) { return std::max(r - 1.0, 0.0) * 0.4; }, "雷电将军天赋2：殊胜之御体");
  });
}

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const TalentLevels l = talent_levels(c);
  const HitSpec h = apply_row(row_at(kRows, index), l, b);
  if (h.skill != SkillType::ElementalBurst) return h;
  const int resolve = std::clamp(o.integer("resolve_stack"), 0, 60);
  if (resolve > 0) b.add_atk_ratio("奥义·梦想真说：愿力", resolve * value(index == Q1 ? kBurstP2 : kBurstP3, l));
  if (o.flag("under_e")) b.add_bonus("神变·恶曜开眼", kBurstEnergyCost * value(kSkillP4, l));
  if (c.constellation >= 2) b.add_def_penetration("二命：斩铁断金", 0.6);
  return h;
}

const bool registered = register_character(CharacterName::RaidenShogun, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
