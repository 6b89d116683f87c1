// Jean: Anemo sword and healer. Her first constellation strengthens the held
// Gale Blade.
#include "core/characters/anemo/jean.h"

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
using namespace jean;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.4833, 0.5227, 0.562, 0.6182, 0.6575, 0.7025, 0.7643, 0.8261, 0.888, 0.9554, 1.0327, 1.1236, 1.2144, 1.3053, 1.4044}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4558, 0.4929, 0.53, 0.583, 0.6201, 0.6625, 0.7208, 0.7791, 0.8374, 0.901, 0.9739, 1.0596, 1.1453, 1.231, 1.3245}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.6029, 0.6519, 0.701, 0.7711, 0.8202, 0.8763, 0.9534, 1.0305, 1.1076, 1.1917, 1.2881, 1.4014, 1.5148, 1.6281, 1.7518}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.6588, 0.7124, 0.766, 0.8426, 0.8962, 0.9575, 1.0418, 1.126, 1.2103, 1.3022, 1.4075, 1.5314, 1.6552, 1.7791, 1.9142}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.7921, 0.8565, 0.921, 1.0131, 1.0776, 1.1513, 1.2526, 1.3539, 1.4552, 1.5657, 1.6923, 1.8413, 1.9902, 2.1391, 2.3016}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{1.6202, 1.7521, 1.884, 2.0724, 2.2043, 2.355, 2.5622, 2.7695, 2.9767, 3.2028, 3.4619, 3.7665, 4.0711, 4.3758, 4.7081}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// Index 9 gives 5.256, so E1 deals 525.6% of ATK before the first constellation's bonus.
constexpr Param kSkillP1 = {{2.92, 3.139, 3.358, 3.65, 3.869, 4.088, 4.38, 4.672, 4.964, 5.256, 5.548, 5.84, 6.205, 6.57, 6.935}, TalentGroup::Skill};
constexpr Param kBurstP2 = {{0.784, 0.8428, 0.9016, 0.98, 1.0388, 1.0976, 1.176, 1.2544, 1.3328, 1.4112, 1.4896, 1.568, 1.666, 1.764, 1.862}, TalentGroup::Burst};
constexpr Param kBurstP5 = {{0.2512, 0.27, 0.2889, 0.314, 0.3328, 0.3517, 0.3768, 0.4019, 0.427, 0.4522, 0.4773, 0.5024, 0.5338, 0.5652, 0.5966}, TalentGroup::Burst};
// These are absolute healing amounts, not ratios, and flat_part adds them without multiplying by a
// stat. At burst level index 9 with 2000 ATK, QHeal2 starts from 0.4522 * 2000 + 338.8972 =
// 1243.2972.
constexpr Param kBurstP6 = {{154.0325, 169.4379, 186.127, 204.1, 223.3567, 243.8973, 265.7216, 288.8297, 313.2215, 338.8972, 365.8566, 394.0998, 423.6268, 454.4376, 486.5321}, TalentGroup::Burst};

// The last two rows are heals with two terms each, a share of ATK plus a flat part, both read at
// the burst level. Their HitKind marks them as healing, and Physical with NoneType only fills the
// fields a heal has no use for. kGaleBlade below relies on E1 staying at index 9.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
    {Element::Physical, SkillType::NoneType, {atk(kBurstP3), flat_part(kBurstP4)}, HitKind::Heal},  // QHeal1
    {Element::Physical, SkillType::NoneType, {atk(kBurstP5), flat_part(kBurstP6)}, HitKind::Heal},  // QHeal2
};
// Position of the E1 row, counted from zero: five normal hits, one charged and three plunging come
// before it. It must move with that row.
constexpr int kGaleBlade = 9;

// Heals and damage hits take the same path, since apply_row copes with either kind of row; the
// only extra is tied to one index, so the heals cannot pick it up.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Enters as a 40% damage bonus, leaving the row's multiplier itself unchanged. No option is
  // consulted, so from the first constellation on it counts in full for each E1 calculation.
  if (index == kGaleBlade && c.constellation >= 1) b.add_bonus("一命：流转剑脊的暴风", 0.4);
  return hit;
}

// No effect factory is given: the one constellation handled here acts on a single hit, and the
// attributes stay as they are.
const bool registered = register_character(CharacterName::Jean, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
