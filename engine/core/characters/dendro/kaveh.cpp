// Kaveh: Dendro claymore. Painted Dome (skill option after_q) turns his
// attacks Dendro.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kDendro = Element::Dendro;
constexpr Element kPhysical = Element::Physical;

// Values are fractions of ATK by talent level, so the level 1 first strike deals 76.19% of ATK.
constexpr Param kNormalP1 = {{0.7619, 0.8239, 0.8859, 0.9745, 1.0365, 1.1074, 1.2048, 1.3022, 1.3997, 1.506, 1.6123, 1.7186, 1.8249, 1.9312, 2.0375}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.6964, 0.7531, 0.8098, 0.8907, 0.9474, 1.0122, 1.1013, 1.1903, 1.2794, 1.3766, 1.4737, 1.5709, 1.6681, 1.7653, 1.8624}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.8426, 0.9112, 0.9798, 1.0778, 1.1463, 1.2247, 1.3325, 1.4403, 1.5481, 1.6656, 1.7832, 1.9008, 2.0183, 2.1359, 2.2535}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{1.0269, 1.1105, 1.1941, 1.3135, 1.397, 1.4926, 1.6239, 1.7553, 1.8866, 2.0299, 2.1732, 2.3165, 2.4597, 2.603, 2.7463}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.5315, 0.5747, 0.618, 0.6798, 0.7231, 0.7725, 0.8405, 0.9085, 0.9764, 1.0506, 1.1248, 1.1989, 1.2731, 1.3472, 1.4214}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.9615, 1.0397, 1.118, 1.2298, 1.3081, 1.3975, 1.5205, 1.6435, 1.7664, 1.9006, 2.0348, 2.1689, 2.3031, 2.4372, 2.5714}, TalentGroup::Normal};
// The numbering jumps from P6 to P9 here. The table, not the number, says which row an array
// serves.
constexpr Param kNormalP9 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{2.04, 2.193, 2.346, 2.55, 2.703, 2.856, 3.06, 3.264, 3.468, 3.672, 3.876, 4.08, 4.335, 4.59, 4.845}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{1.6, 1.72, 1.84, 2, 2.12, 2.24, 2.4, 2.56, 2.72, 2.88, 3.04, 3.2, 3.4, 3.6, 3.8}, TalentGroup::Burst};

// The index passed to damage_entry is the position in this list, starting at zero, so E1 is 9 and
// Q1 is 10. His weapon attacks are listed as Physical, their state without the burst; the Dendro
// version comes from damage_entry, not from extra rows.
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
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

// The attribute parameter is unnamed because his hits depend only on the row and one option; his
// passive and constellation work through create_effect instead.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Infusion follows the row because it edits the hit that the row produced. It is requested for
  // any index, and infuse settles which hits change.
  if (o.flag("after_q")) infuse(hit, kDendro);
  return hit;
}

// A Craftsman's Curious Conceptions stacks and his second constellation's
// attack speed during Painted Dome (a share of the time).
struct Dome {
  // Both are finished amounts: mastery in points, speed as a fraction. Zero marks a bonus that
  // does not apply.
  double mastery, speed;
};

// The options are turned into amounts here, once, so the effect holds two numbers and never looks
// at options or constellation again.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // The initialisers follow field order, mastery then speed; both are doubles, so swapping them
  // would compile. Three stacks give 75 mastery, and the clamp holds the total at 100. The speed
  // is averaged over time: a rate of 0.4 gives 0.15 * 0.4 = 0.06.
  const Dome d{c.has_talent2 ? 25.0 * std::clamp(o.number("talent2_stack"), 0.0, 4.0) : 0.0,
               c.constellation >= 2 ? 0.15 * o.number("c2_rate") : 0.0};
  return make_effect(d, [](const Dome& d, Attribute& g) {
    // Skipping zero amounts keeps a named entry from being added for a passive or constellation
    // that contributes nothing.
    if (d.mastery > 0.0) g.add_value(AttributeName::ElementalMastery, "卡维天赋2：工艺家的奇想", d.mastery);
    if (d.speed > 0.0) g.add_value(AttributeName::SpeedNormalAttack, "卡维二命：御驿的径迹", d.speed);
  });
}

// Initialising this constant performs the registration. The braces expect the effect factory
// first, then the damage function.
const bool registered = register_character(CharacterName::Kaveh, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
