// Lanyan: Anemo catalyst. Her Feathermoon Rings add half their damage in an
// absorbed element (E1*), her shield scales on ATK, and her second passive
// adds damage from her elemental mastery.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;

// Ratios of ATK over fifteen talent levels. P2 with P3 and P4 with P5 are the halves of two-part
// attacks and reach the rows only through the sums further down.
constexpr Param kNormalP1 = {{0.4144, 0.4455, 0.4766, 0.518, 0.5491, 0.5802, 0.6216, 0.663, 0.7045, 0.7459, 0.7874, 0.8288, 0.8806, 0.9324, 0.9842}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.2041, 0.2194, 0.2347, 0.2552, 0.2705, 0.2858, 0.3062, 0.3266, 0.347, 0.3674, 0.3878, 0.4082, 0.4338, 0.4593, 0.4848}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.2495, 0.2682, 0.2869, 0.3119, 0.3306, 0.3493, 0.3742, 0.3992, 0.4241, 0.4491, 0.474, 0.499, 0.5301, 0.5613, 0.5925}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.2692, 0.2894, 0.3096, 0.3365, 0.3567, 0.3769, 0.4038, 0.4307, 0.4576, 0.4846, 0.5115, 0.5384, 0.5721, 0.6057, 0.6394}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.2692, 0.2894, 0.3096, 0.3365, 0.3567, 0.3769, 0.4038, 0.4307, 0.4576, 0.4846, 0.5115, 0.5384, 0.5721, 0.6057, 0.6394}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.6456, 0.694, 0.7424, 0.807, 0.8554, 0.9038, 0.9684, 1.033, 1.0975, 1.1621, 1.2266, 1.2912, 1.3719, 1.4526, 1.5333}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.3784, 0.4068, 0.4352, 0.473, 0.5014, 0.5298, 0.5676, 0.6054, 0.6433, 0.6811, 0.719, 0.7568, 0.8041, 0.8514, 0.8987}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.9626, 1.0348, 1.1069, 1.2032, 1.2754, 1.3476, 1.4438, 1.5401, 1.6364, 1.7326, 1.8289, 1.9251, 2.0454, 2.1658, 2.2861}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{2.7648, 2.9722, 3.1795, 3.456, 3.6634, 3.8707, 4.1472, 4.4237, 4.7002, 4.9766, 5.2531, 5.5296, 5.8752, 6.2208, 6.5664}, TalentGroup::Skill};
// Flat shield amounts, not ratios: this table belongs in flat_part, while P2 above it is the ATK
// share of the same shield. With 1000 ATK in the first column the shield is 2764.8 + 1155.5629 =
// 3920.3629.
constexpr Param kSkillP3 = {{1155.5629, 1271.1353, 1396.3386, 1531.173, 1675.6384, 1829.7349, 1993.4624, 2166.8208, 2349.8105, 2542.4312, 2744.6826, 2956.5652, 3178.0789, 3409.2236, 3649.9995}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{2.4106, 2.5914, 2.7722, 3.0133, 3.1941, 3.3749, 3.616, 3.857, 4.0981, 4.3392, 4.5802, 4.8213, 5.1226, 5.4239, 5.7253}, TalentGroup::Burst};
// Adds the tables column by column at compile time, so one row shows both parts as a single hit.
// The first column is 0.2041 + 0.2495 = 0.4536, and editing either source table updates the sum.
constexpr Param kNormalP2P3 = {table_sum(kNormalP2.values, kNormalP3.values), TalentGroup::Normal};
constexpr Param kNormalP4P5 = {table_sum(kNormalP4.values, kNormalP5.values), TalentGroup::Normal};
constexpr Param kSkillP1x0_5 = {table_times(kSkillP1.values, 0.5), TalentGroup::Skill};

// E1 and its four absorbed versions must stay next to each other in this order of ring first,
// because damage_entry recognises them by index range. The shield carries SkillType::NoneType,
// which keeps it out of the burst check there.
constexpr EntryRow kRows[] = {
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP2P3)}},  // Normal2
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP4P5)}},  // Normal3
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP6)}},  // Normal4
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged
    {kAnemo, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kPyro, SkillType::ElementalSkill, {atk(kSkillP1x0_5)}},  // E1Pyro
    {kHydro, SkillType::ElementalSkill, {atk(kSkillP1x0_5)}},  // E1Hydro
    {kElectro, SkillType::ElementalSkill, {atk(kSkillP1x0_5)}},  // E1Electro
    {kCryo, SkillType::ElementalSkill, {atk(kSkillP1x0_5)}},  // E1Cryo
    {kAnemo, SkillType::NoneType, {atk(kSkillP2), flat_part(kSkillP3)}, HitKind::Shield},  // EShield
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};
// Positions in kRows counted from zero: 8 is E1 and 12 is E1Cryo. Adding or removing a row above
// them, or an element among them, means changing these numbers too.
constexpr int kRing = 8, kLastAbsorbedRing = 12;

// Takes the plain row and adds the second passive's mastery share on top. The Attribute and option
// parameters go unnamed because neither affects the result; the builder receives just a ratio of
// mastery.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  if (c.has_talent2) {
    constexpr const char* kLabel = "天赋2：苍翎镇邪敕符";
    // With 200 mastery the ring gains 3.09 * 200 = 618.
    if (index == kRing) b.add_em_ratio(kLabel, 3.09);
    // The lower bound is exclusive, so the ring itself is not counted twice. The absorbed hits
    // keep the same half share as their table: 1.545 * 200 = 309 for 200 mastery.
    if (index > kRing && index <= kLastAbsorbedRing) b.add_em_ratio(kLabel, 0.5 * 3.09);
    // Chosen by skill type and not by index, so another burst row would receive the ratio as well.
    // At 200 mastery it is worth 1548.
    if (hit.skill == SkillType::ElementalBurst) b.add_em_ratio(kLabel, 7.74);
  }
  return hit;
}

// The null first slot means no effect factory is supplied, so the second passive lives wholly in
// damage_entry and is applied per hit.
const bool registered = register_character(CharacterName::Lanyan, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
