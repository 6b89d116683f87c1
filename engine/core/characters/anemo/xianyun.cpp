// Xianyun: Anemo catalyst. Her Driftcloud Waves (E2 to E4: after one to three
// Skyladders) are plunging attacks; E5 is the heal of her fourth
// constellation, which grows with the Skyladders used (the option
// butianti_count, kept by her effect in UserValue1).
#include "core/characters/anemo/xianyun.h"

#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kAnemo = Element::Anemo;

constexpr Param kNormalP1 = {{0.403, 0.4333, 0.4635, 0.5038, 0.534, 0.5642, 0.6045, 0.6448, 0.6851, 0.7254, 0.7657, 0.806, 0.8564, 0.9068, 0.9572}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.3886, 0.4177, 0.4468, 0.4857, 0.5148, 0.544, 0.5828, 0.6217, 0.6605, 0.6994, 0.7382, 0.7771, 0.8257, 0.8742, 0.9228}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.4888, 0.5254, 0.5621, 0.611, 0.6476, 0.6843, 0.7332, 0.782, 0.8309, 0.8798, 0.9287, 0.9776, 1.0386, 1.0997, 1.1608}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.6492, 0.6979, 0.7465, 0.8115, 0.8601, 0.9088, 0.9738, 1.0387, 1.1036, 1.1685, 1.2334, 1.2983, 1.3795, 1.4606, 1.5418}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{1.2312, 1.3235, 1.4159, 1.539, 1.6313, 1.7237, 1.8468, 1.9699, 2.093, 2.2162, 2.3393, 2.4624, 2.6163, 2.7702, 2.9241}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.248, 0.2666, 0.2852, 0.31, 0.3286, 0.3472, 0.372, 0.3968, 0.4216, 0.4464, 0.4712, 0.496, 0.527, 0.558, 0.589}, TalentGroup::Skill};
// This table and the next two are the Driftcloud Waves after one, two and three Skyladders,
// opening at 1.16, 1.48 and 3.376 of ATK. They take the skill's level although their rows count as
// plunging attacks.
constexpr Param kSkillP2 = {{1.16, 1.247, 1.334, 1.45, 1.537, 1.624, 1.74, 1.856, 1.972, 2.088, 2.204, 2.32, 2.465, 2.61, 2.755}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{1.48, 1.591, 1.702, 1.85, 1.961, 2.072, 2.22, 2.368, 2.516, 2.664, 2.812, 2.96, 3.145, 3.33, 3.515}, TalentGroup::Skill};
constexpr Param kSkillP4 = {{3.376, 3.6292, 3.8824, 4.22, 4.4732, 4.7264, 5.064, 5.4016, 5.7392, 6.0768, 6.4144, 6.752, 7.174, 7.596, 8.018}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{1.08, 1.161, 1.242, 1.35, 1.431, 1.512, 1.62, 1.728, 1.836, 1.944, 2.052, 2.16, 2.295, 2.43, 2.565}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.392, 0.4214, 0.4508, 0.49, 0.5194, 0.5488, 0.588, 0.6272, 0.6664, 0.7056, 0.7448, 0.784, 0.833, 0.882, 0.931}, TalentGroup::Burst};
constexpr Param kBurstP4 = {{0.9216, 0.9907, 1.0598, 1.152, 1.2211, 1.2902, 1.3824, 1.4746, 1.5667, 1.6589, 1.751, 1.8432, 1.9584, 2.0736, 2.1888}, TalentGroup::Burst};
// Flat healing points, not fractions of ATK. It pairs with kBurstP4: at the first level QHeal1 is
// 92.16% of ATK plus about 577.78. kBurstP5 and kBurstP6 pair the same way for QHeal2.
constexpr Param kBurstP3 = {{577.7816, 635.5678, 698.1695, 765.5867, 837.8195, 914.8677, 996.7315, 1083.4108, 1174.9056, 1271.216, 1372.3418, 1478.2831, 1589.04, 1704.6124, 1825.0002}, TalentGroup::Burst};
constexpr Param kBurstP6 = {{0.4301, 0.4623, 0.4946, 0.5376, 0.5699, 0.6021, 0.6451, 0.6881, 0.7311, 0.7741, 0.8172, 0.8602, 0.9139, 0.9677, 1.0214}, TalentGroup::Burst};
constexpr Param kBurstP5 = {{269.6314, 296.5983, 325.8124, 357.2738, 390.9824, 426.9383, 465.1414, 505.5917, 548.2893, 593.2341, 640.4262, 689.8655, 741.552, 795.4858, 851.6668}, TalentGroup::Burst};

// Row order is the index, and the two constants after the table depend on it: E2 must stay at 10
// with E3 and E4 right behind it, and E5 at 13. Charged and Charged1 hold the same values but
// occupy two indices, so dropping one would shift the rest. The E5 row only holds the place,
// because damage_entry answers that index before reading the table.
constexpr EntryRow kRows[] = {
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {kAnemo, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kSkillP2)}},  // E2
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kSkillP3)}},  // E3
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kSkillP4)}},  // E4
    {Element::Physical, SkillType::NoneType, {atk_const(0.0)}, HitKind::Heal},  // E5, filled from the Skyladder count
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
    {Element::Physical, SkillType::NoneType, {atk(kBurstP4), flat_part(kBurstP3)}, HitKind::Heal},  // QHeal1
    {Element::Physical, SkillType::NoneType, {atk(kBurstP6), flat_part(kBurstP5)}, HitKind::Heal},  // QHeal2
};
constexpr int kFirstWave = 10;  // E2
constexpr int kMillet = 13;     // E5
// Indexed by wave, not by the Skyladder option: entry 0 belongs to E2, entry 2 to E4.
constexpr double kWaveCritDamage[3] = {0.15, 0.35, 0.7};
// Indexed by the Skyladder count itself, with a zero entry for none; the four entries match the 0
// to 3 range that skyladders() guarantees.
constexpr double kMilletHeal[4] = {0.0, 0.5, 0.8, 1.5};

// Reads back the count her effect stored as a double; the cast drops any fraction, and the clamp
// keeps the result a valid index into kMilletHeal. The effect must have been applied to these
// attributes first, or the heal is worked out from whatever UserValue1 holds.
int skyladders(Attribute& g) { return std::clamp(static_cast<int>(g.get_value(AttributeName::UserValue1)), 0, 3); }

// Takes one of two paths: the fourth constellation's heal is built by hand from the stored count,
// everything else comes from the table, with the waves' critical damage added on top.
HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues&, DamageBuilder& b) {
  // Has to come before apply_row, which would otherwise load the row's zero multiplier. Two
  // Skyladders give 0.8, so the heal is 80% of ATK; with none it is 0.
  if (index == kMillet) {
    b.add_atk_ratio(kMultiplierLabel, kMilletHeal[skyladders(g)]);
    return HitSpec{kAnemo, SkillType::NoneType, HitKind::Heal};
  }
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Turns the row index into a wave number: 10 gives 0 and 12 gives 2. E1 gives -1 and Q1 gives 4,
  // so both bounds in the next test are needed to keep the array access in range.
  const int wave = index - kFirstWave;
  if (wave >= 0 && wave < 3 && c.constellation >= 6) b.add_critical_damage("六命：知是留云僊", kWaveCritDamage[wave]);
  return hit;
}

// The options and unlocks resolved into plain values when the effect is created. A pinion_crit or
// assistance_rate of 0 means the passive is locked or unused, so the effect need not look at the
// character again.
struct Passives {
  double skyladders;
  bool c2;
  double pinion_crit, assistance_rate;
};

// Returns an effect even when no passive is unlocked, because the Skyladder count has to reach
// UserValue1 for the heal. The count is limited to 0 to 3 here, so an option of 5 is treated as 3.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const Passives p{static_cast<double>(std::clamp(o.integer("butianti_count"), 0, 3)), c.constellation >= 2,
                   c.has_talent1 ? xianyun::storm_pinion_crit(o.number("talent1_stack")) : 0.0,
                   c.has_talent2 ? o.number("talent2_rate") : 0.0};
  return make_effect(p, [](const Passives& p, Attribute& g) {
    using A = AttributeName;
    // Set rather than added, as it carries a number to damage_entry and is not a bonus.
    g.set_value(A::UserValue1, p.skyladders);
    // The ATK bonus needs at least one Skyladder, and its size does not grow with more.
    if (p.c2 && p.skyladders >= 1) g.add_atk_percentage("闲云二命：鹤唳远人间", 0.2);
    // The value is a crit rate for plunging attacks only. Fractional stacks interpolate: 2.5
    // stacks lie halfway between 0.06 and 0.08, giving 0.07.
    if (p.pinion_crit > 0.0) g.add_value(A::CriticalPlungingAttack, "闲云天赋1：霜翎高逐祥风势", p.pinion_crit);
    if (p.assistance_rate > 0.0) {
      // Taken into locals so that the edge's function captures two plain values and does not lean
      // on the lifetime of p.
      const double rate = p.assistance_rate;
      const bool c2 = p.c2;
      // An edge rather than a fixed bonus, because the amount follows her ATK. With 3000 ATK it is
      // 6000, or 12000 with the second constellation; either cap is reached at 4500 ATK. The rate
      // multiplies after the cap, so a rate of 0.5 at 6000 ATK gives 4500, not 6000.
      g.add_edge1(
          A::ATK, A::ExtraDmgPlungingAttackOnGround,
          [rate, c2](double atk) { return xianyun::adeptal_assistance(atk, c2) * rate; }, "闲云天赋2：细想应是洞中仙");
    }
  });
}

// Both slots are filled, and they work as a pair: the effect writes the Skyladder count that
// damage_entry reads for the heal.
const bool registered = register_character(CharacterName::Xianyun, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
