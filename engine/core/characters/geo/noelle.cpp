// Noelle: Geo claymore. Sweeping Time (skill option after_q) turns her
// attacks Geo and converts DEF into ATK.
#include "core/characters/geo/noelle.h"

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
using namespace noelle;
// The elements given in kRows are those outside Sweeping Time; damage_entry replaces them when
// after_q is set.
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;
// The tables start at P2 because kNormalP1 comes from noelle.h, as does the burst's conversion
// table kBurstP3.
constexpr Param kNormalP2 = {{0.7336, 0.7933, 0.853, 0.9383, 0.998, 1.0663, 1.1601, 1.2539, 1.3477, 1.4501, 1.5525, 1.6548, 1.7572, 1.8595, 1.9619}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.8626, 0.9328, 1.003, 1.1033, 1.1735, 1.2538, 1.3641, 1.4744, 1.5847, 1.7051, 1.8255, 1.9458, 2.0662, 2.1865, 2.3069}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{1.1343, 1.2267, 1.319, 1.4509, 1.5432, 1.6488, 1.7938, 1.9389, 2.084, 2.2423, 2.4006, 2.5589, 2.7171, 2.8754, 3.0337}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.5074, 0.5487, 0.59, 0.649, 0.6903, 0.7375, 0.8024, 0.8673, 0.9322, 1.003, 1.0738, 1.1446, 1.2154, 1.2862, 1.357}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.9047, 0.9784, 1.052, 1.1572, 1.2308, 1.315, 1.4307, 1.5464, 1.6622, 1.7884, 1.9146, 2.0409, 2.1671, 2.2934, 2.4196}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
constexpr Param kSkillP6 = {{1.2, 1.29, 1.38, 1.5, 1.59, 1.68, 1.8, 1.92, 2.04, 2.16, 2.28, 2.4, 2.55, 2.7, 2.85}, TalentGroup::Skill};
// The two halves of the heal: a fraction of DEF and a flat amount. At 1000 DEF the first column
// gives 0.2128 * 1000 + 102.718 = 315.518.
constexpr Param kSkillP2 = {{0.2128, 0.2288, 0.2447, 0.266, 0.282, 0.2979, 0.3192, 0.3405, 0.3618, 0.383, 0.4043, 0.4256, 0.4522, 0.4788, 0.5054}, TalentGroup::Skill};
constexpr Param kSkillP8 = {{102.718, 112.9913, 124.1206, 136.106, 148.9476, 162.6452, 177.1989, 192.6088, 208.8747, 225.9968, 243.9749, 262.8092, 282.4995, 303.046, 324.4486}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.672, 0.7224, 0.7728, 0.84, 0.8904, 0.9408, 1.008, 1.0752, 1.1424, 1.2096, 1.2768, 1.344, 1.428, 1.512, 1.596}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.928, 0.9976, 1.0672, 1.16, 1.2296, 1.2992, 1.392, 1.4848, 1.5776, 1.6704, 1.7632, 1.856, 1.972, 2.088, 2.204}, TalentGroup::Burst};

// Picked by index, so keep the order. The skill and its heal scale on DEF, the rest on ATK. EHeal1
// carries NoneType and HitKind::Heal, which sets it apart from the damage rows.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged2
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {kGeo, SkillType::ElementalSkill, {def(kSkillP6)}},  // E1
    {Element::Physical, SkillType::NoneType, {def(kSkillP2), flat_part(kSkillP8)}, HitKind::Heal},  // EHeal1
    {kGeo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kGeo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};

// Unlike most damage entries here, this one reads the character's attributes, because part of the
// ATK depends on her current DEF. It reads g but adds to the builder, so the conversion goes into
// this hit and is not written back to her stats.
HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // The option stands for the burst being active and affects whichever row was chosen, not just
  // weapon attacks.
  if (o.flag("after_q")) {
    infuse(hit, kGeo);
    // Read once and used for both conversions, so they work from the same DEF.
    const double def = g.get_value(AttributeName::DEF);
    // Flat ATK, not a ratio: with 2000 DEF and the first column's 0.4 it adds 800 ATK, which the
    // row's ratios then scale.
    b.add_atk("诺艾尔：大扫除", def * value(kBurstP3, c));
    // Added beside the burst's conversion, not in place of it. In the same case C6 adds 2000 * 0.5
    // = 1000, for 1800 ATK in all.
    if (c.constellation >= 6) b.add_atk("六命：要一尘不染才行", def * kC6DefToAtk);
  }
  return hit;
}

// Needs no option: from C2 on, the 15% charged attack bonus holds whether or not Sweeping Time is
// active. The 0 is a placeholder for unused state.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues&) {
  if (c.constellation < 2) return nullptr;
  return make_effect(0, [](const int&, Attribute& g) {
    g.add_value(AttributeName::BonusChargedAttack, "诺艾尔二命：旋风女仆", 0.15);
  });
}

const bool registered = register_character(CharacterName::Noelle, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
