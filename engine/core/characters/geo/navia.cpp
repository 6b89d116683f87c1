// Navia: Geo claymore. Her Rosula Shardshot (E1) fires 5 to 11 shards by the
// Crystal Shrapnel consumed (skill option shard_count); E1Total is the shot
// when all 11 shards strike (skill option strike11), which deals 200%. Stacks
// beyond three add damage, and crit through her constellations.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// Weapon rows start as Physical and may be turned to Geo in damage_entry; skill and burst rows are
// Geo in the table itself.
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

// Each table holds fractions of ATK by talent level; every row of this character scales on ATK
// alone.
constexpr Param kNormalP1 = {{0.9352, 1.0113, 1.0874, 1.1962, 1.2723, 1.3593, 1.4789, 1.5985, 1.7181, 1.8486, 1.9791, 2.1096, 2.2401, 2.3706, 2.5011}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.8651, 0.9355, 1.0059, 1.1065, 1.1769, 1.2574, 1.368, 1.4787, 1.5893, 1.71, 1.8307, 1.9514, 2.0721, 2.1928, 2.3135}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.3489, 0.3773, 0.4057, 0.4462, 0.4746, 0.5071, 0.5517, 0.5963, 0.6409, 0.6896, 0.7383, 0.787, 0.8356, 0.8843, 0.933}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{1.3343, 1.4429, 1.5515, 1.7067, 1.8153, 1.9394, 2.1101, 2.2807, 2.4514, 2.6376, 2.8238, 3.01, 3.1962, 3.3823, 3.5685}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.6252, 0.6761, 0.727, 0.7997, 0.8506, 0.9088, 0.9887, 1.0687, 1.1487, 1.2359, 1.3231, 1.4104, 1.4976, 1.5849, 1.6721}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{1.1309, 1.223, 1.315, 1.4465, 1.5386, 1.6438, 1.7884, 1.9331, 2.0777, 2.2355, 2.3933, 2.5511, 2.7089, 2.8667, 3.0245}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
// Used in three places: the E1 row, the E1Total row and the extra ratio for a full hit in
// damage_entry. Changing it moves all of them together.
constexpr Param kSkillP1 = {{3.948, 4.2441, 4.5402, 4.935, 5.2311, 5.5272, 5.922, 6.3168, 6.7116, 7.1064, 7.5012, 7.896, 8.3895, 8.883, 9.3765}, TalentGroup::Skill};
constexpr Param kSkillP5 = {{0.36, 0.387, 0.414, 0.45, 0.477, 0.504, 0.54, 0.576, 0.612, 0.648, 0.684, 0.72, 0.765, 0.81, 0.855}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.752, 0.8084, 0.8648, 0.94, 0.9964, 1.0528, 1.128, 1.2032, 1.2784, 1.3536, 1.4288, 1.504, 1.598, 1.692, 1.786}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.4315, 0.4639, 0.4962, 0.5394, 0.5717, 0.6041, 0.6473, 0.6904, 0.7336, 0.7767, 0.8199, 0.863, 0.9169, 0.9709, 1.0248}, TalentGroup::Burst};

// E1 and E1Total are the same row twice. They differ just by index, which is what damage_entry
// uses to tell them apart.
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
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1Total
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP5)}},  // E2
    {kGeo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kGeo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};
// Zero-based positions of E1 and E1Total in kRows. Adding or removing a row above them means
// changing these two numbers as well, or the shrapnel bonuses would land on other entries.
constexpr int kShardshot = 9, kShardshotTotal = 10;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // This has to come before the early return below, because the weapon attacks it serves are not
  // shardshots. is_infusable keeps the element change and the 40% bonus to the skill types it
  // accepts.
  if (o.flag("after_e") && c.has_talent1 && is_infusable(hit.skill)) {
    infuse(hit, kGeo);
    b.add_bonus("天赋1：不明流通渠道", 0.4);
  }
  if (index != kShardshot && index != kShardshotTotal) return hit;
  // Clamped before anything is derived from it, so an option of 9 counts as 6 and a negative one
  // as 0.
  const int shrapnel = std::clamp(o.integer("shard_count"), 0, 6);
  // Stacks above three, from 0 to 3. The floor keeps one or two stacks from turning into a
  // negative bonus.
  const int beyond_three = std::max(shrapnel - 3, 0);
  // Adds the row's own ratio a second time, which makes the 200%: in the first column 3.948 +
  // 3.948 = 7.896 of ATK. With fewer than three stacks, E1Total equals E1 even if the option is
  // set.
  if (index == kShardshotTotal && o.flag("strike11") && shrapnel >= 3)
    b.add_atk_ratio("纳维娅：十一发玫瑰晶弹全数命中", value(kSkillP1, c));
  // Five stacks are two beyond three and give 0.15 * 2 = 30% damage.
  if (beyond_three > 0) b.add_bonus("纳维娅：裂晶弹片", 0.15 * beyond_three);
  // Unlike the damage bonus, this counts the first three stacks: two give 24% crit rate, and three
  // to six give 36%.
  if (c.constellation >= 2 && shrapnel > 0) b.add_critical("二命：总指挥的乘胜追击", 0.12 * std::min(shrapnel, 3));
  // Counts the stacks beyond three again, so six stacks give 0.45 * 3 = 135% crit damage.
  if (c.constellation >= 6 && beyond_three > 0) b.add_critical_damage("六命：刺玫会长的灵活手腕", 0.45 * beyond_three);
  return hit;
}

// Mutual Assistance Network: 20% ATK per Pyro, Electro, Cryo or Hydro member, twice at most.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // The upper clamp is the limit of two: three members count as two and give 40% ATK. Negative
  // input becomes 0 and takes the null return below.
  const int members = std::clamp(o.integer("talent2_character_count"), 0, 2);
  if (!c.has_talent2 || members == 0) return nullptr;
  return make_effect(0.2 * members,
                     [](const double& atk, Attribute& g) { g.add_atk_percentage("娜维娅天赋2：互助关系网", atk); });
}

const bool registered = register_character(CharacterName::Navia, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
