// Chasca: Anemo bow. Her Shadowhunt Shells (E3) and the Shining Shells of the
// party's elements (E4*) count as charged attacks; Talent2* are the shots of
// her second passive at 150% of those shells.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.4801, 0.5192, 0.5582, 0.6141, 0.6531, 0.6978, 0.7592, 0.8206, 0.882, 0.949, 1.016, 1.083, 1.15, 1.2169, 1.2839}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4459, 0.4822, 0.5185, 0.5703, 0.6066, 0.6481, 0.7051, 0.7622, 0.8192, 0.8814, 0.9436, 1.0058, 1.068, 1.1303, 1.1925}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.297, 0.3211, 0.3453, 0.3799, 0.404, 0.4317, 0.4696, 0.5076, 0.5456, 0.587, 0.6285, 0.6699, 0.7114, 0.7528, 0.7942}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.2547, 0.2754, 0.2961, 0.3257, 0.3465, 0.3702, 0.4027, 0.4353, 0.4679, 0.5034, 0.539, 0.5745, 0.61, 0.6456, 0.6811}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.6, 0.645, 0.69, 0.75, 0.795, 0.84, 0.9, 0.96, 1.02, 1.08, 1.14, 1.2, 1.275, 1.35, 1.425}, TalentGroup::Skill};
// The talent group sets the level this is read at, not the kind of hit: E2 uses it as a normal
// attack, yet it still follows the skill level.
constexpr Param kSkillP2 = {{0.36, 0.387, 0.414, 0.45, 0.477, 0.504, 0.54, 0.576, 0.612, 0.648, 0.684, 0.72, 0.765, 0.81, 0.855}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{0.488, 0.5246, 0.5612, 0.61, 0.6466, 0.6832, 0.732, 0.7808, 0.8296, 0.8784, 0.9272, 0.976, 1.037, 1.098, 1.159}, TalentGroup::Skill};
// Feeds the four E4 rows and, through kSkillP4x1_5, the four elemental Talent2 rows, so an edit
// here changes eight entries.
constexpr Param kSkillP4 = {{1.6657, 1.7906, 1.9156, 2.0822, 2.2071, 2.332, 2.4986, 2.6652, 2.8317, 2.9983, 3.1649, 3.3314, 3.5397, 3.7479, 3.9561}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.88, 0.946, 1.012, 1.1, 1.166, 1.232, 1.32, 1.408, 1.496, 1.584, 1.672, 1.76, 1.87, 1.98, 2.09}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{1.034, 1.1116, 1.1891, 1.2925, 1.3701, 1.4476, 1.551, 1.6544, 1.7578, 1.8612, 1.9646, 2.068, 2.1973, 2.3265, 2.4558}, TalentGroup::Burst};
constexpr Param kBurstP3 = {{2.068, 2.2231, 2.3782, 2.585, 2.7401, 2.8952, 3.102, 3.3088, 3.5156, 3.7224, 3.9292, 4.136, 4.3945, 4.653, 4.9115}, TalentGroup::Burst};
// Computed at compile time from kSkillP3, so the 150% shots follow any change to the shell's
// numbers. At skill level index 9 it holds 0.8784 * 1.5 = 1.3176. The group stays Skill, which
// keeps shot and shell on the same talent level.
constexpr Param kSkillP3x1_5 = {table_times(kSkillP3.values, 1.5), TalentGroup::Skill};
constexpr Param kSkillP4x1_5 = {table_times(kSkillP4.values, 1.5), TalentGroup::Skill};

// The constants after the table refer to rows by position, so the order matters beyond the
// catalogue: E3 is 11, the E4 rows are 12 to 15, and the Talent2 rows are 22 to 26. A row inserted
// above any of these means updating the constants too.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged2
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::NormalAttack, {atk(kSkillP2)}},  // E2
    {kAnemo, SkillType::ChargedAttack, {atk(kSkillP3)}},  // E3
    {kPyro, SkillType::ChargedAttack, {atk(kSkillP4)}},  // E4Pyro
    {kHydro, SkillType::ChargedAttack, {atk(kSkillP4)}},  // E4Hydro
    {kCryo, SkillType::ChargedAttack, {atk(kSkillP4)}},  // E4Cryo
    {kElectro, SkillType::ChargedAttack, {atk(kSkillP4)}},  // E4Electro
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
    {kPyro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Pyro
    {kHydro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Hydro
    {kCryo, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Cryo
    {kElectro, SkillType::ElementalBurst, {atk(kBurstP3)}},  // Q3Electro
    {kAnemo, SkillType::ChargedAttack, {atk(kSkillP3x1_5)}},  // Talent2
    {kPyro, SkillType::ChargedAttack, {atk(kSkillP4x1_5)}},  // Talent2Pyro
    {kHydro, SkillType::ChargedAttack, {atk(kSkillP4x1_5)}},  // Talent2Hydro
    {kCryo, SkillType::ChargedAttack, {atk(kSkillP4x1_5)}},  // Talent2Cryo
    {kElectro, SkillType::ChargedAttack, {atk(kSkillP4x1_5)}},  // Talent2Electro
};
constexpr int kShell = 11;                            // E3
// The four E4 rows must stay adjacent, since damage_entry tests them as one closed range.
constexpr int kFirstShining = 12, kLastShining = 15;  // E4Pyro .. E4Electro
// Spirit of the Radiant Shadow: Shining Shell bonus by stacks.
constexpr double kRadiantShadow[4] = {0.0, 0.15, 0.35, 0.65};

// Takes the plain hit from the row, then adds the two extras that belong to particular shells.
// Both are chosen by index because the skill type is too broad: Charged1, Charged2 and the Talent2
// rows are charged attacks as well and get neither extra.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  const bool shining = index >= kFirstShining && index <= kLastShining;
  if (shining && c.has_talent1) {
    // The second constellation brings one stack on entering the field.
    const int stacks = std::clamp(o.integer("element_count") + (c.constellation >= 2 ? 1 : 0), 0, 3);
    // The clamp keeps the subscript within the four-element table. An element_count of 2 at the
    // second constellation makes 3 stacks and a 0.65 bonus; a count of 3 would make 4 and is cut
    // back to 3. With zero stacks the bonus is 0.0, and the test keeps an empty line out of the
    // breakdown.
    if (stacks > 0) b.add_bonus("天赋1：子弹的戏法", kRadiantShadow[stacks]);
  }
  // Works as a weight on the sixth constellation's critical damage, not as a switch: a value of
  // 0.5 adds 1.2 * 0.5 = 0.6, and zero or less adds nothing.
  const double fatal_rounds = o.number("c6_rate");
  // E3 is included here although the passive bonus above leaves it out, so the two conditions
  // cannot be merged.
  if ((shining || index == kShell) && c.constellation >= 6 && fatal_rounds > 0.0)
    b.add_critical_damage("六命：相决，斗争的荣光", 1.2 * fatal_rounds);
  return hit;
}

// The effect slot is null because everything this file adds applies to single hits inside
// damage_entry; no attributes are changed.
const bool registered = register_character(CharacterName::Chasca, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
