// Ifa: Anemo catalyst. His Tonicshots (E1) are fired by normal attacks in
// Nightsoul's Blessing and heal by his mastery (EHeal); E1_C6 is the extra
// Tonicshot of his sixth constellation. His passives raise his mastery and,
// through Rescue Essentials, the party's Swirl, Electro-Charged and
// Lunar-Charged damage.
#include "core/characters/anemo/ifa.h"

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kAnemo = Element::Anemo;

constexpr Param kNormalP1 = {{0.5361, 0.5763, 0.6165, 0.6701, 0.7103, 0.7505, 0.8041, 0.8577, 0.9113, 0.9649, 1.0185, 1.0721, 1.1392, 1.2062, 1.2732}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4747, 0.5103, 0.5459, 0.5933, 0.6289, 0.6645, 0.712, 0.7595, 0.8069, 0.8544, 0.9019, 0.9493, 1.0087, 1.068, 1.1273}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.7476, 0.8037, 0.8597, 0.9345, 0.9905, 1.0466, 1.1214, 1.1961, 1.2709, 1.3457, 1.4204, 1.4952, 1.5886, 1.6821, 1.7755}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{1.4704, 1.5807, 1.691, 1.838, 1.9483, 2.0586, 2.2056, 2.3526, 2.4997, 2.6467, 2.7938, 2.9408, 3.1246, 3.3084, 3.4922}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// This table is read at the skill's talent level although its row is typed as a normal attack, so
// the level and the hit type come from different talents.
constexpr Param kSkillP1 = {{1.3336, 1.4336, 1.5336, 1.667, 1.767, 1.867, 2.0004, 2.1338, 2.2671, 2.4005, 2.5338, 2.6672, 2.8339, 3.0006, 3.1673}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{0.2016, 0.2167, 0.2318, 0.252, 0.2671, 0.2822, 0.3024, 0.3226, 0.3427, 0.3629, 0.383, 0.4032, 0.4284, 0.4536, 0.4788}, TalentGroup::Skill};
// These are flat healing points, not a share of a stat. At index 9 with 500 mastery the heal is
// 0.3629 * 500 + 105.9347, about 287.4 before any bonus.
constexpr Param kSkillP3 = {{48.1485, 52.964, 58.1808, 63.7989, 69.8183, 76.239, 83.061, 90.2842, 97.9088, 105.9347, 114.3618, 123.1903, 132.42, 142.051, 152.0834}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{5.0848, 5.4662, 5.8475, 6.356, 6.7374, 7.1187, 7.6272, 8.1357, 8.6442, 9.1526, 9.6611, 10.1696, 10.8052, 11.4408, 12.0764}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{1.0896, 1.1713, 1.253, 1.362, 1.4437, 1.5254, 1.6344, 1.7434, 1.8523, 1.9613, 2.0702, 2.1792, 2.3154, 2.4516, 2.5878}, TalentGroup::Burst};

// Row order is the entry index, from Normal1 at 0 to Q2 at 11. E1_C6 has no parameter, so its 120%
// of ATK stays the same at every talent level.
constexpr EntryRow kRows[] = {
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged
    {kAnemo, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},  // Plunging1
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging2
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging3
    {kAnemo, SkillType::NormalAttack, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::NoneType, {em(kSkillP2), flat_part(kSkillP3)}, HitKind::Heal},  // EHeal
    {kAnemo, SkillType::NormalAttack, {atk_const(1.2)}},  // E1_C6
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};

// Amounts worked out once when the effect is made, with the options already multiplied in. Zero
// stands for a bonus that does not apply.
struct Passives {
  double aid, c4;  // mastery of Mutual Aid Agreement and of the fourth constellation
  double rescue;   // Swirl, Electro-Charged and Lunar-Charged bonus of Rescue Essentials
};

// Talent flags and constellation are settled here, so the function that changes the graph has only
// amounts to look at. An effect is returned even when all amounts are zero.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // The empty braces zero every field; without them a condition that fails below would leave its
  // amount undefined.
  Passives p{};
  // The option scales the full 80 points: a rate of 0.5 gives 40 mastery.
  if (c.has_talent2) p.aid = 80.0 * o.number("talent2_rate");
  if (c.constellation >= 4) p.c4 = 100.0 * o.number("c4_rate");
  // The points become an amount first, with the second constellation passed as a flag, and the
  // per-point option then turns that into a bonus. An option of zero therefore switches the bonus
  // off.
  if (c.has_talent1)
    p.rescue = ifa::rescue_essentials(o.number("nightsoul_points"), c.constellation >= 2) *
               o.number("rescue_bonus_per_point");
  // Inside the function p is the effect's stored copy, not the local above. Whatever the function
  // needs from the options has to be put into Passives first.
  return make_effect(p, [](const Passives& p, Attribute& g) {
    using A = AttributeName;
    // The two mastery bonuses are added separately so that each keeps its own label.
    if (p.aid > 0.0) g.add_value(A::ElementalMastery, "伊法天赋2：互助救援协议", p.aid);
    if (p.c4 > 0.0) g.add_value(A::ElementalMastery, "伊法四命：糜烂应体的置换", p.c4);
    if (p.rescue > 0.0) {
      // One amount goes to three attributes, one per reaction, so a change to the passive has to
      // reach all three lines.
      g.add_value(A::EnhanceSwirlBase, "伊法天赋1：救援要义", p.rescue);
      g.add_value(A::EnhanceElectroCharged, "伊法天赋1：救援要义", p.rescue);
      g.add_value(A::LunarChargedBonus, "伊法天赋1：救援要义", p.rescue);
    }
  });
}

// The shared routine is enough because the extra Tonicshot is a row of its own and the passives
// act through the graph. kRows is passed as a template argument by reference, which needs an
// object with static storage.
const bool registered = register_character(CharacterName::Ifa, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
