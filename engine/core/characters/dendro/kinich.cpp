// Kinich: Dendro claymore. Normal4 is his mid-air hit; E2 is the Scalespiker
// Cannon, E2_C2 the first Cannon of his second constellation (+100%), E2_C6
// the bounce of his sixth. Hunter's Experience (skill option hunters_exp)
// adds ATK scaling to the Cannon.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// Every skill and burst row below uses this element; the normal, charged and plunging rows use the
// physical one.
constexpr Element kDendro = Element::Dendro;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.9899, 1.0704, 1.151, 1.2661, 1.3467, 1.4388, 1.5654, 1.692, 1.8186, 1.9567, 2.0948, 2.2329, 2.3711, 2.5092, 2.6473}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.829, 0.8965, 0.964, 1.0604, 1.1279, 1.205, 1.311, 1.4171, 1.5231, 1.6388, 1.7545, 1.8702, 1.9858, 2.1015, 2.2172}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{1.235, 1.3355, 1.436, 1.5796, 1.6801, 1.795, 1.953, 2.1109, 2.2689, 2.4412, 2.6135, 2.7858, 2.9582, 3.1305, 3.3028}, TalentGroup::Normal};
// The digits in these names are not entry numbers: kNormalP9 feeds Normal4, while kNormalP4 feeds
// the charged attack. Match a table to its row through kRows, not through its name.
constexpr Param kNormalP9 = {{1.677, 1.8135, 1.95, 2.145, 2.2815, 2.4375, 2.652, 2.8665, 3.081, 3.315, 3.549, 3.783, 4.017, 4.251, 4.485}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.4842, 0.5236, 0.563, 0.6193, 0.6587, 0.7038, 0.7657, 0.8276, 0.8895, 0.9571, 1.0247, 1.0922, 1.1598, 1.2273, 1.2949}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.5728, 0.6158, 0.6587, 0.716, 0.759, 0.8019, 0.8592, 0.9165, 0.9738, 1.031, 1.0883, 1.1456, 1.2172, 1.2888, 1.3604}, TalentGroup::Skill};
// Two rows share this table, E2 and E2_C2, so a change here moves both Cannons together. What sets
// them apart is added in damage_entry.
constexpr Param kSkillP2 = {{6.8744, 7.39, 7.9056, 8.593, 9.1086, 9.6242, 10.3116, 10.999, 11.6865, 12.3739, 13.0614, 13.7488, 14.6081, 15.4674, 16.3267}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{1.34, 1.4405, 1.541, 1.675, 1.7755, 1.876, 2.01, 2.144, 2.278, 2.412, 2.546, 2.68, 2.8475, 3.015, 3.1825}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{1.2074, 1.2979, 1.3885, 1.5092, 1.5998, 1.6903, 1.811, 1.9318, 2.0525, 2.1732, 2.294, 2.4147, 2.5656, 2.7166, 2.8675}, TalentGroup::Burst};

// A row's position is the index that damage_entry receives, so the order is part of the contract.
// Inserting or moving a row above the bounce also means changing the three position constants
// below.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP9)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2_C2
    {kDendro, SkillType::ElementalSkill, {atk_const(7.0)}},  // E2_C6
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};
// Zero-based positions in kRows: eight normal, charged and plunging rows take 0 to 7, E1 is 8, so
// E2 is 9, E2_C2 is 10 and E2_C6 is 11.
constexpr int kCannon = 9, kFirstCannon = 10, kBounce = 11;

// Applies the table row first, then layers the extras on the same builder. The Cannon extras are
// chosen by index because E1 has the same skill type and must not receive them; the burst extra is
// chosen by skill type.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  const bool cannon = index == kCannon || index == kFirstCannon;
  // Held to 0 through 2 but kept as a double, so an average such as 1.5 stacks is accepted.
  const double experience = std::clamp(o.number("hunters_exp"), 0.0, 2.0);
  // The bounce shares this ATK scaling with both Cannons. Two stacks add a ratio of 3.2 * 2 = 6.4,
  // and 1.5 stacks add 4.8; with zero stacks no line is added at all.
  if ((cannon || index == kBounce) && c.has_talent2 && experience > 0.0)
    b.add_atk_ratio("天赋2：焰灵的契约", 3.2 * experience);
  // Choosing this entry is what turns the bonus on; no constellation is tested here.
  if (index == kFirstCannon) b.add_bonus("二命：星虎之掌", 1.0);
  // The bounce is left out on purpose of the test: cannon covers positions 9 and 10, not 11.
  if (cannon && c.constellation >= 1) b.add_critical_damage("一命：七鹦之喙", 1.0);
  // Testing the skill type covers Q1 and Q2 without naming their positions.
  if (hit.skill == SkillType::ElementalBurst && c.constellation >= 4) b.add_bonus("四命：蜂鸟之羽", 0.7);
  return hit;
}

// Initialising this constant is what performs the registration; its value is not read here. The
// first slot, where other characters pass create_effect, is null because Kinich defines none.
const bool registered = register_character(CharacterName::Kinich, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
