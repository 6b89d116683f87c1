// Skirk: Cryo sword. Her skill's Seven-Phase Flash attacks count as normal and
// charged attacks; her burst spends Serpent's Subtlety. A party of only Hydro
// and Cryo members raises her skill level by one (third passive), which her
// effect records in UserValue1 for the damage routine.
#include <algorithm>

#include "core/characters/cryo/skirk_tables.h"

namespace zelo {

namespace {

using namespace skirk;
using A = AttributeName;

// ATK per Death's Crossing stack at constellation 4, and the share of damage
// the stacks add to Seven-Phase Flash normal attacks and to her burst.
constexpr double kC4Atk[] = {0.0, 0.1, 0.2, 0.4};
constexpr double kFlashShare[] = {0.0, 0.1, 0.2, 0.7};
constexpr double kBurstShare[] = {0.0, 0.05, 0.15, 0.6};
// Normal-attack bonus after Havoc: Extinction by the Void Rifts absorbed.
constexpr const Param* kRiftBonus[] = {&kBurstP4, &kBurstP5, &kBurstP6, &kBurstP7};

struct Options {
  double skill_level_up, atk;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Options v{};
  v.skill_level_up = o.flag("team_has_hydro_cryo") ? 1.0 : 0.0;
  if (c.has_talent2 && c.constellation >= 4) v.atk = kC4Atk[std::clamp(o.integer("death_crossing_stacks"), 0, 3)];
  return make_effect(v, [](const Options& v, Attribute& g) {
    g.set_value(A::UserValue1, v.skill_level_up);
    if (v.atk > 0) g.add_atk_percentage("丝柯克四命：流断", v.atk);
  });
}

bool is_flash_normal(int index) { return index >= Skill1 && index <= Skill5; }
bool is_burst(int index) { return index == BurstSlash || index == BurstFinalSlash; }

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  TalentLevels l = talent_levels(c);
  l.skill = std::min(l.skill + static_cast<int>(g.get_value(A::UserValue1)), 14);
  const EntryRow& row = row_at(kRows, index);
  const HitSpec h = apply_row(row, l, b);
  const int crossing = c.has_talent2 ? std::clamp(o.integer("death_crossing_stacks"), 0, 3) : 0;
  if (is_burst(index)) {
    const int cap = c.constellation >= 2 ? 22 : 12;
    const int points = std::clamp(o.integer("cunning_stacks", 50) - 50, 0, cap);
    if (points > 0) b.add_atk_ratio("极恶技·灭：蛇之狡谋", points * value(kBurstP3, l));
    if (crossing > 0) scale_row(row, l, b, "天赋2：万流归寂", kBurstShare[crossing]);
  }
  if (is_flash_normal(index)) {
    if (crossing > 0) scale_row(row, l, b, "天赋2：万流归寂", kFlashShare[crossing]);
    if (o.flag("seven_phase_mode")) {
      b.add_bonus("极恶技·灭：虚境裂隙", value(*kRiftBonus[std::clamp(o.integer("void_rift_count"), 0, 3)], l));
      if (c.constellation >= 2) b.add_atk("二命：坠渊", 0.7 * g.get_value(A::ATKBase));
    }
  }
  return h;
}

const bool registered = register_character(CharacterName::Skirk, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
