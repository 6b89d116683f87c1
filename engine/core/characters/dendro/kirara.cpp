// Kirara: Dendro sword. Her second passive raises her skill and burst by her
// max HP.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// Shared by the five skill and burst rows, which are also the ones the second passive raises.
constexpr Element kDendro = Element::Dendro;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.479, 0.518, 0.557, 0.6127, 0.6517, 0.6963, 0.7575, 0.8188, 0.8801, 0.9469, 1.0137, 1.0806, 1.1474, 1.2143, 1.2811}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4635, 0.5013, 0.539, 0.5929, 0.6306, 0.6738, 0.733, 0.7923, 0.8516, 0.9163, 0.981, 1.0457, 1.1103, 1.175, 1.2397}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.2542, 0.2749, 0.2956, 0.3252, 0.3459, 0.3695, 0.402, 0.4345, 0.467, 0.5025, 0.538, 0.5735, 0.6089, 0.6444, 0.6799}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.3813, 0.4124, 0.4434, 0.4877, 0.5188, 0.5543, 0.603, 0.6518, 0.7006, 0.7538, 0.807, 0.8602, 0.9134, 0.9666, 1.0198}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.7327, 0.7924, 0.852, 0.9372, 0.9968, 1.065, 1.1587, 1.2524, 1.3462, 1.4484, 1.5506, 1.6529, 1.7551, 1.8574, 1.9596}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.2238, 0.242, 0.2602, 0.2862, 0.3044, 0.3253, 0.3539, 0.3825, 0.4111, 0.4423, 0.4736, 0.5048, 0.536, 0.5672, 0.5985}, TalentGroup::Normal};
// Holds the same numbers as kNormalP8 below. The two stay separate because each feeds its own
// charged row, so editing one does not change the other.
constexpr Param kNormalP7 = {{0.4475, 0.484, 0.5204, 0.5724, 0.6089, 0.6505, 0.7077, 0.765, 0.8222, 0.8847, 0.9471, 1.0096, 1.072, 1.1345, 1.1969}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{0.4475, 0.484, 0.5204, 0.5724, 0.6089, 0.6505, 0.7077, 0.765, 0.8222, 0.8847, 0.9471, 1.0096, 1.072, 1.1345, 1.1969}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP12 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// The group tag travels with the numbers because atk() in the row is given nothing but the table.
// A table tagged with the wrong group would be tied to the wrong talent.
constexpr Param kSkillP1 = {{1.04, 1.118, 1.196, 1.3, 1.378, 1.456, 1.56, 1.664, 1.768, 1.872, 1.976, 2.08, 2.21, 2.34, 2.47}, TalentGroup::Skill};
constexpr Param kSkillP7 = {{0.336, 0.3612, 0.3864, 0.42, 0.4452, 0.4704, 0.504, 0.5376, 0.5712, 0.6048, 0.6384, 0.672, 0.714, 0.756, 0.798}, TalentGroup::Skill};
constexpr Param kSkillP9 = {{1.44, 1.548, 1.656, 1.8, 1.908, 2.016, 2.16, 2.304, 2.448, 2.592, 2.736, 2.88, 3.06, 3.24, 3.42}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{5.7024, 6.1301, 6.5578, 7.128, 7.5557, 7.9834, 8.5536, 9.1238, 9.6941, 10.2643, 10.8346, 11.4048, 12.1176, 12.8304, 13.5432}, TalentGroup::Burst};
// Far smaller per hit than kBurstP1: 0.3564 against 5.7024 in the first column. Both belong to the
// burst group and both get the HP bonus at the burst rate.
constexpr Param kBurstP2 = {{0.3564, 0.3831, 0.4099, 0.4455, 0.4722, 0.499, 0.5346, 0.5702, 0.6059, 0.6415, 0.6772, 0.7128, 0.7574, 0.8019, 0.8465}, TalentGroup::Burst};

// The position of a row is the index passed to damage_entry, from 0 for Normal1 to 15 for Q2.
// Nothing in this table names the positions, so keep the order when editing; the trailing labels
// are the only guide.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged11
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged12
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged13
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP7)}},  // E2
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP9)}},  // E3
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};

// Lets the row set up the hit, then looks at the skill type that comes back to decide whether the
// passive applies. No position is tested, so a new skill or burst row would pick up the passive
// without a change here. The options are unnamed because none is read.
HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Normal, charged and plunging hits fail this test and leave with nothing but their row. The
  // passive must also be unlocked, whatever the hit.
  if (c.has_talent2 && (hit.skill == SkillType::ElementalSkill || hit.skill == SkillType::ElementalBurst)) {
    // 0.4% (skill) or 0.3% (burst) per 1,000 max HP.
    const double per_thousand = hit.skill == SkillType::ElementalSkill ? 0.004 : 0.003;
    // With 40,000 max HP a skill hit gains 0.004 * 40000 / 1000 = 0.16, or 16%, and a burst hit
    // gains 0.12. The bonus grows in proportion, without steps per full thousand, and no cap is
    // applied here. HP is read from the attributes at the time of the call, so HP raised
    // beforehand counts.
    b.add_bonus("天赋2：应时惑目之灵", per_thousand * g.get_value(AttributeName::HP) / 1000.0);
  }
  // The description is returned as the row gave it; the passive changes the builder, not the hit.
  return hit;
}

// The null first slot means Kirara brings no effect of her own: her passive depends on the kind of
// hit, so it is added in damage_entry instead.
const bool registered = register_character(CharacterName::Kirara, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
