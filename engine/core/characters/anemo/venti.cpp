// Venti: Anemo bow. The first normal hit and the fourth are two arrows each;
// the sixth constellation lowers the resistance the burst's own hits meet.
#include "core/characters/anemo/venti.h"

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
using namespace venti;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;
constexpr Element kPhysical = Element::Physical;

// This is the value of a single arrow. The first normal hit looses two, so the full hit uses the
// doubled table kNormalP1x2.
constexpr Param kNormalP1 = {{0.2038, 0.2204, 0.237, 0.2607, 0.2773, 0.2963, 0.3223, 0.3484, 0.3745, 0.4029, 0.4355, 0.4738, 0.5121, 0.5505, 0.5923}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4438, 0.4799, 0.516, 0.5676, 0.6037, 0.645, 0.7018, 0.7585, 0.8153, 0.8772, 0.9482, 1.0316, 1.115, 1.1985, 1.2895}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.5237, 0.5664, 0.609, 0.6699, 0.7125, 0.7613, 0.8282, 0.8952, 0.9622, 1.0353, 1.119, 1.2175, 1.316, 1.4145, 1.5219}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.2606, 0.2818, 0.303, 0.3333, 0.3545, 0.3788, 0.4121, 0.4454, 0.4787, 0.5151, 0.5568, 0.6058, 0.6548, 0.7037, 0.7572}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.5065, 0.5478, 0.589, 0.6479, 0.6891, 0.7363, 0.801, 0.8658, 0.9306, 1.0013, 1.0823, 1.1775, 1.2728, 1.368, 1.4719}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.7095, 0.7673, 0.825, 0.9075, 0.9653, 1.0313, 1.122, 1.2128, 1.3035, 1.4025, 1.5159, 1.6493, 1.7827, 1.9161, 2.0617}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9371, 1.0196, 1.1021, 1.1845, 1.2745}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.361, 2.5296, 2.6982, 2.8669, 3.0355}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{2.76, 2.967, 3.174, 3.45, 3.657, 3.864, 4.14, 4.416, 4.692, 4.968, 5.244, 5.52, 5.865, 6.21, 6.555}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{3.8, 4.085, 4.37, 4.75, 5.035, 5.32, 5.7, 6.08, 6.46, 6.84, 7.22, 7.6, 8.075, 8.55, 9.025}, TalentGroup::Skill};
constexpr Param kBurstP2 = {{0.188, 0.2021, 0.2162, 0.235, 0.2491, 0.2632, 0.282, 0.3008, 0.3196, 0.3384, 0.3572, 0.376, 0.3995, 0.423, 0.4465}, TalentGroup::Burst};
// Doubles each level's value at compile time, so the two-arrow hit cannot drift from the single
// arrow: at the first level 0.2038 becomes 0.4076. It has to follow kNormalP1, since a constant
// expression can only read a table already defined.
constexpr Param kNormalP1x2 = {table_times(kNormalP1.values, 2), TalentGroup::Normal};
// The same doubling for the fourth hit: 0.2606 becomes 0.5212 at the first level.
constexpr Param kNormalP4x2 = {table_times(kNormalP4.values, 2), TalentGroup::Normal};

// Position is the hit's index, from 0 for Normal11 to 21 for Q2Cryo. The two arrows of a double
// shot have identical rows but keep separate indices, and the row after them is their total, so
// adding all three would count the hit twice. Row names and table suffixes differ in places: E2
// reads kSkillP3. The absorbed elements run Pyro, Electro, Hydro, Cryo, which is not the order in
// Sucrose's table, so an index cannot be carried from one character to another.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal11
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal12
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1x2)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal41
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal42
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4x2)}},  // Normal4
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP6)}},  // Normal6
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged1
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged2
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E2
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kPyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Pyro
    {kElectro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Electro
    {kHydro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Hydro
    {kCryo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Cryo
};

// Computes one hit: apply_row feeds the row's multiplier to the builder and returns the hit's
// description, then the constellation adds to the same builder. The attribute and option
// parameters stay unnamed because nothing here reads them, but the signature must match the one
// used for registration.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Testing the skill type rather than an index covers Q1 and the four Q2 rows at once, whatever
  // their element, and a burst row added later is included without a change here. The reduction is
  // 0.2, that is 20%. Below the sixth constellation, or for other attacks, the row's own result
  // stands.
  if (c.constellation >= 6 && hit.skill == SkillType::ElementalBurst) b.add_res_minus("六命：抗争的暴风", 0.2);
  return hit;
}

// The effect slot is null, since nothing here changes his own attributes; his one conditional
// bonus is applied per hit in damage_entry. The variable is only there to trigger the call at
// start-up.
const bool registered = register_character(CharacterName::Venti, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
