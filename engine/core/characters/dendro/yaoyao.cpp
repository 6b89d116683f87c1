// Yaoyao: Dendro polearm and healer. Her radishes' hits and heals have no
// extras; her fourth constellation is part of her effect.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// Used for the skill and burst hits. The two heals spell out Element::Physical with no skill type
// instead.
constexpr Element kDendro = Element::Dendro;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.51, 0.5515, 0.593, 0.6523, 0.6939, 0.7413, 0.8065, 0.8718, 0.937, 1.0082, 1.0793, 1.1505, 1.2217, 1.2928, 1.364}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4744, 0.513, 0.5517, 0.6068, 0.6454, 0.6896, 0.7503, 0.8109, 0.8716, 0.9378, 1.004, 1.0702, 1.1364, 1.2026, 1.2688}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.3138, 0.3393, 0.3649, 0.4013, 0.4269, 0.4561, 0.4962, 0.5363, 0.5765, 0.6202, 0.664, 0.7078, 0.7516, 0.7954, 0.8392}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.3295, 0.3563, 0.3831, 0.4214, 0.4482, 0.4789, 0.521, 0.5631, 0.6053, 0.6513, 0.6972, 0.7432, 0.7892, 0.8351, 0.8811}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.7793, 0.8427, 0.9062, 0.9968, 1.0602, 1.1327, 1.2324, 1.3321, 1.4318, 1.5405, 1.6492, 1.758, 1.8667, 1.9755, 2.0842}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{1.1266, 1.2183, 1.31, 1.441, 1.5327, 1.6375, 1.7816, 1.9257, 2.0698, 2.227, 2.3842, 2.5414, 2.6986, 2.8558, 3.013}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.2992, 0.3216, 0.3441, 0.374, 0.3964, 0.4189, 0.4488, 0.4787, 0.5086, 0.5386, 0.5685, 0.5984, 0.6358, 0.6732, 0.7106}, TalentGroup::Skill};
// The share of max HP in the skill heal, to be read with the flat amounts in kSkillP3. In the
// first column, 40,000 max HP gives 0.0171 * 40000 + 165.0799 = 849.0799 before any healing bonus.
constexpr Param kSkillP2 = {{0.0171, 0.0184, 0.0197, 0.0214, 0.0227, 0.024, 0.0257, 0.0274, 0.0291, 0.0309, 0.0326, 0.0343, 0.0364, 0.0386, 0.0407}, TalentGroup::Skill};
// Flat healing, not a ratio, which is why these numbers are in the hundreds. It goes through
// flat_part() so that it is not multiplied by a stat.
constexpr Param kSkillP3 = {{165.0799, 181.5902, 199.4764, 218.7383, 239.3762, 261.3899, 284.7795, 309.5449, 335.6862, 363.2033, 392.0963, 422.3652, 454.0099, 487.0305, 521.4269}, TalentGroup::Skill};
// Feeds Q1, while kBurstP1 feeds Q2: the digits in the table names do not match those of the
// entries.
constexpr Param kBurstP4 = {{1.1456, 1.2315, 1.3174, 1.432, 1.5179, 1.6038, 1.7184, 1.833, 1.9475, 2.0621, 2.1766, 2.2912, 2.4344, 2.5776, 2.7208}, TalentGroup::Burst};
constexpr Param kBurstP1 = {{0.7216, 0.7757, 0.8298, 0.902, 0.9561, 1.0102, 1.0824, 1.1546, 1.2267, 1.2989, 1.371, 1.4432, 1.5334, 1.6236, 1.7138}, TalentGroup::Burst};
// The burst heal is built like the skill heal, with kBurstP3 as its flat part: 40,000 max HP in
// the first column gives 808 + 194.2123 = 1002.2123.
constexpr Param kBurstP2 = {{0.0202, 0.0217, 0.0232, 0.0252, 0.0267, 0.0282, 0.0303, 0.0323, 0.0343, 0.0363, 0.0383, 0.0403, 0.0429, 0.0454, 0.0479}, TalentGroup::Burst};
constexpr Param kBurstP3 = {{194.2123, 213.6363, 234.6788, 257.3401, 281.62, 307.5186, 335.0358, 364.1717, 394.9263, 427.2995, 461.2914, 496.9019, 534.1311, 572.9789, 613.4455}, TalentGroup::Burst};

// Heals sit among the hits at positions 10 and 13, marked by HitKind::Heal; rows without that
// field are damage. Each heal adds two parts, one on max HP and one flat. Keep the order, since
// the position is how an entry is looked up.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Physical, SkillType::NoneType, {hp(kSkillP2), flat_part(kSkillP3)}, HitKind::Heal},  // EHeal1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP4)}},  // Q1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q2
    {Element::Physical, SkillType::NoneType, {hp(kBurstP2), flat_part(kBurstP3)}, HitKind::Heal},  // QHeal1
};

// Winsome: mastery from 0.3% of her max HP, at most 120, for the share of the
// time given by c4_rate. Drawn from HP, it counts as extra mastery.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double rate = o.number("c4_rate");
  // Below constellation 4, or with no time share, there is nothing to add, so null is returned
  // instead of an effect that adds zero.
  if (c.constellation < 4 || rate <= 0.0) return nullptr;
  // The rate is passed through make_effect and comes back as the lambda's argument; the HP side is
  // left to the edge, so the mastery follows her HP.
  return make_effect(rate, [](const double& rate, Attribute& g) {
    // A local copy for the inner lambda to capture by value. The edge function can then be kept
    // without depending on how long the rate parameter lives.
    const double r = rate;
    // The cap comes before the time share. At 30,000 HP the mastery is 90, and a rate of 0.5 makes
    // it 45. At 50,000 HP the 150 is cut to 120 first and then halved to 60; capping last would
    // have given 75.
    g.add_edge1(
        AttributeName::HP, AttributeName::ElementalMasteryExtra,
        [r](double hp) { return std::min(0.003 * hp, 120.0) * r; }, "瑶瑶四命：爰爰可亲");
  });
}

// No entry needs its own extras, so the plain row routine serves hits and heals alike.
const bool registered = register_character(CharacterName::Yaoyao, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
