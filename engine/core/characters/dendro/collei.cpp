// Collei: Dendro bow. Her fully charged shot is Dendro; her hits have no
// extras.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kDendro = Element::Dendro;
constexpr Element kPhysical = Element::Physical;

// Fifteen values per parameter, one for each talent level, as fractions of ATK. The group tag
// decides which of her three talents' levels is used.
constexpr Param kNormalP1 = {{0.436, 0.4715, 0.507, 0.5577, 0.5932, 0.6338, 0.6895, 0.7453, 0.8011, 0.8619, 0.9227, 0.9836, 1.0444, 1.1053, 1.1661}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4266, 0.4613, 0.496, 0.5456, 0.5803, 0.62, 0.6746, 0.7291, 0.7837, 0.8432, 0.9027, 0.9622, 1.0218, 1.0813, 1.1408}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.5409, 0.585, 0.629, 0.6919, 0.7359, 0.7863, 0.8554, 0.9246, 0.9938, 1.0693, 1.1448, 1.2203, 1.2957, 1.3712, 1.4467}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.6803, 0.7356, 0.791, 0.8701, 0.9255, 0.9888, 1.0758, 1.1628, 1.2498, 1.3447, 1.4396, 1.5345, 1.6295, 1.7244, 1.8193}, TalentGroup::Normal};
// The two charged shots have their own multipliers: at level 1 the plain one deals 43.86% of ATK
// and the fully charged one, in the next array, 124%.
constexpr Param kNormalP5 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
// The three plunge arrays repeat the numbers of Baizhu's tables. They are separate copies, so a
// correction there has to be made here too.
constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{1.512, 1.6254, 1.7388, 1.89, 2.0034, 2.1168, 2.268, 2.4192, 2.5704, 2.7216, 2.8728, 3.024, 3.213, 3.402, 3.591}, TalentGroup::Skill};
// The burst's two parameters belong to separate hits, Q1 and Q2, and are not added together:
// 2.0182 and 0.4325 of ATK at level 1.
constexpr Param kBurstP1 = {{2.0182, 2.1696, 2.321, 2.5228, 2.6742, 2.8255, 3.0274, 3.2292, 3.431, 3.6328, 3.8347, 4.0365, 4.2888, 4.541, 4.7933}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.4325, 0.4649, 0.4974, 0.5406, 0.573, 0.6055, 0.6487, 0.692, 0.7352, 0.7785, 0.8217, 0.865, 0.919, 0.9731, 1.0271}, TalentGroup::Burst};

// The element is fixed per row, so the fully charged shot at index 5 is Dendro from the start and
// needs no infusion step. Order is the entry index. The array must remain constexpr at namespace
// scope, because plain_entry takes it as a template argument.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {kDendro, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged2
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};

// Deepwood Patrol: recharge while she is off the field (option background).
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // Both conditions must hold. If she lacks the first constellation, or is on the field, the
  // result is a null pointer instead of an effect that adds zero.
  if (c.constellation < 1 || !o.flag("background")) return nullptr;
  // The bonus is a constant 0.2, or 20% recharge, so there is no state to carry. The 0 is a
  // placeholder payload, and the lambda accepts it as an unnamed int.
  return make_effect(0,
                     [](const int&, Attribute& g) { g.add_value(AttributeName::Recharge, "柯莱一命：巡护深林", 0.2); });
}

// Her hits need no code beyond their rows, so plain_entry instantiated with the table stands in
// for a hand-written damage_entry. An extra that depends on constellation or options would need a
// function of her own here.
const bool registered = register_character(CharacterName::Collei, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
