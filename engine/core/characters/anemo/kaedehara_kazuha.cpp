// Kaedehara Kazuha: Anemo sword. His plunge after Chihayaburu (Midare Ranzan)
// is Anemo and carries the absorbed element's extra hit; his sixth
// constellation infuses his attacks after his skill or burst and adds damage
// from his own mastery.
#include "core/characters/anemo/kaedehara_kazuha.h"

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
using namespace kaedehara_kazuha;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;
constexpr Element kPhysical = Element::Physical;

// Fifteen columns per table, one for each talent level; the TalentGroup says which talent's level
// picks the column. Values are fractions of ATK, so the first column's 0.4498 on 2000 ATK gives a
// base of 899.6. P11 is used below but defined in the header, reached through the using-directive
// on the kaedehara_kazuha namespace.
constexpr Param kNormalP1 = {{0.4498, 0.4864, 0.523, 0.5753, 0.6119, 0.6538, 0.7113, 0.7688, 0.8263, 0.8891, 0.961, 1.0456, 1.1302, 1.2147, 1.307}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4524, 0.4892, 0.526, 0.5786, 0.6154, 0.6575, 0.7154, 0.7732, 0.8311, 0.8942, 0.9665, 1.0516, 1.1366, 1.2217, 1.3145}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.258, 0.279, 0.3, 0.33, 0.351, 0.375, 0.408, 0.441, 0.474, 0.51, 0.5513, 0.5998, 0.6483, 0.6968, 0.7497}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.3096, 0.3348, 0.36, 0.396, 0.4212, 0.45, 0.4896, 0.5292, 0.5688, 0.612, 0.6615, 0.7197, 0.7779, 0.8361, 0.8996}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.6072, 0.6566, 0.706, 0.7766, 0.826, 0.8825, 0.9602, 1.0378, 1.1155, 1.2002, 1.2973, 1.4114, 1.5256, 1.6398, 1.7643}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.2537, 0.2744, 0.295, 0.3245, 0.3452, 0.3688, 0.4012, 0.4337, 0.4661, 0.5015, 0.5421, 0.5898, 0.6375, 0.6852, 0.7372}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.43, 0.465, 0.5, 0.55, 0.585, 0.625, 0.68, 0.735, 0.79, 0.85, 0.9188, 0.9996, 1.0805, 1.1613, 1.2495}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{0.7465, 0.8072, 0.868, 0.9548, 1.0156, 1.085, 1.1805, 1.276, 1.3714, 1.4756, 1.595, 1.7353, 1.8757, 2.016, 2.1691}, TalentGroup::Normal};
// Feeds both Plunging1 and PlungingE1, which differ in element alone, so an edit here moves the
// Physical and the Anemo version together.
constexpr Param kNormalP10 = {{0.8183, 0.8849, 0.9516, 1.0467, 1.1133, 1.1894, 1.2941, 1.3988, 1.5035, 1.6176, 1.7318, 1.846, 1.9602, 2.0744, 2.1886}, TalentGroup::Normal};
constexpr Param kNormalP12 = {{2.0439, 2.2102, 2.3766, 2.6142, 2.7806, 2.9707, 3.2321, 3.4936, 3.755, 4.0402, 4.3254, 4.6106, 4.8957, 5.1809, 5.4661}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{1.92, 2.064, 2.208, 2.4, 2.544, 2.688, 2.88, 3.072, 3.264, 3.456, 3.648, 3.84, 4.08, 4.32, 4.56}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{2.608, 2.8036, 2.9992, 3.26, 3.4556, 3.6512, 3.912, 4.1728, 4.4336, 4.6944, 4.9552, 5.216, 5.542, 5.868, 6.194}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{2.624, 2.8208, 3.0176, 3.28, 3.4768, 3.6736, 3.936, 4.1984, 4.4608, 4.7232, 4.9856, 5.248, 5.576, 5.904, 6.232}, TalentGroup::Burst};
// One table serves the four Q3 rows, so the absorbed elements cannot drift apart in strength. P2,
// the Anemo part of the same burst, comes from the header.
constexpr Param kBurstP3 = {{0.36, 0.387, 0.414, 0.45, 0.477, 0.504, 0.54, 0.576, 0.612, 0.648, 0.684, 0.72, 0.765, 0.81, 0.855}, TalentGroup::Burst};

// A row is found by its position, and the trailing names are comments that the compiler does not
// check. Inserting a row in the middle shifts the index of those after it, so add or move rows
// only together with whatever supplies the indices. The four absorbed plunge rows use a constant
// 2.0 of ATK in place of a table, so talent level does not change them.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP6)}},  // Normal5
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged11
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged12
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // Plunging3
    {kAnemo, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},  // PlungingE1
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // PlungingE2
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // PlungingE3
    {kPyro, SkillType::PlungingAttackOnGround, {atk_const(2.0)}},  // PlungingPyro
    {kHydro, SkillType::PlungingAttackOnGround, {atk_const(2.0)}},  // PlungingHydro
    {kCryo, SkillType::PlungingAttackOnGround, {atk_const(2.0)}},  // PlungingCryo
    {kElectro, SkillType::PlungingAttackOnGround, {atk_const(2.0)}},  // PlungingElectro
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E2
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
    {kPyro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Pyro
    {kHydro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Hydro
    {kCryo, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Cryo
    {kElectro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Electro
};

// Resolves the row first and then layers the sixth constellation on top. The order matters because
// the infusion test reads the skill type from the HitSpec that apply_row returns.
HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // The three conditions guard both effects at once: a hit whose skill type is_infusable rejects
  // gets neither the element change nor the mastery bonus, even with the option switched on.
  if (c.constellation >= 6 && o.flag("after_e_or_q") && is_infusable(hit.skill)) {
    infuse(hit, kAnemo);
    // Each point of mastery is worth 0.2% of damage bonus with no cap applied here, so 1000
    // mastery adds 2.0, that is 200%.
    b.add_bonus("六命：血赤叶红", 0.002 * own_mastery(g));
  }
  // Returned after the possible infusion, so the caller sees Anemo on an infused row although
  // kRows still lists it as Physical.
  return hit;
}

// The constant exists for its initializer, which registers the character during static
// initialization. The first slot, the effect factory, is null because this file defines none; the
// second handles the damage entries.
const bool registered = register_character(CharacterName::KaedeharaKazuha, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
