// Chiori: Geo sword. Her skill and burst scale on ATK and DEF; E3 is Kinu,
// the doll of her second and fourth constellations (170% of Tamoto). Her
// sixth constellation adds DEF to her normal attacks.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// Weapon hits in kRows are Physical, and skill and burst rows are Geo. damage_entry returns the
// element as apply_row gave it, so the row alone decides it.
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

// A Param pairs fifteen ratios, rising with talent level, with the TalentGroup whose level picks
// the column. Ratios are fractions: 0.4941 is 49.41% of a stat. The stat itself is not stored
// here; atk() or def() names it in kRows. Keep the tag right when adding a table, or it would be
// read at another talent's level.
constexpr Param kNormalP1 = {{0.4941, 0.5343, 0.5745, 0.632, 0.6722, 0.7182, 0.7814, 0.8446, 0.9078, 0.9767, 1.0457, 1.1146, 1.1836, 1.2525, 1.3214}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4683, 0.5065, 0.5446, 0.599, 0.6372, 0.6807, 0.7406, 0.8005, 0.8604, 0.9258, 0.9911, 1.0565, 1.1218, 1.1872, 1.2525}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.3042, 0.3289, 0.3537, 0.389, 0.4138, 0.4421, 0.481, 0.5199, 0.5588, 0.6013, 0.6437, 0.6861, 0.7286, 0.771, 0.8135}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.3042, 0.3289, 0.3537, 0.389, 0.4138, 0.4421, 0.481, 0.5199, 0.5588, 0.6013, 0.6437, 0.6861, 0.7286, 0.771, 0.8135}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.7512, 0.8124, 0.8735, 0.9609, 1.022, 1.0919, 1.188, 1.2841, 1.3802, 1.485, 1.5898, 1.6946, 1.7995, 1.9043, 2.0091}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.5431, 0.5873, 0.6315, 0.6947, 0.7389, 0.7894, 0.8588, 0.9283, 0.9978, 1.0736, 1.1493, 1.2251, 1.3009, 1.3767, 1.4525}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.5431, 0.5873, 0.6315, 0.6947, 0.7389, 0.7894, 0.8588, 0.9283, 0.9978, 1.0736, 1.1493, 1.2251, 1.3009, 1.3767, 1.4525}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// Skill and burst tables come in pairs, the ATK ratios first and the DEF ratios next. E1 in the
// first column is thus 82.08% ATK plus 102.6% DEF, which kRows joins in one row.
constexpr Param kSkillP1 = {{0.8208, 0.8824, 0.9439, 1.026, 1.0876, 1.1491, 1.2312, 1.3133, 1.3954, 1.4774, 1.5595, 1.6416, 1.7442, 1.8468, 1.9494}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{1.026, 1.103, 1.1799, 1.2825, 1.3595, 1.4364, 1.539, 1.6416, 1.7442, 1.8468, 1.9494, 2.052, 2.1803, 2.3085, 2.4368}, TalentGroup::Skill};
constexpr Param kSkillP5 = {{1.4928, 1.6048, 1.7167, 1.866, 1.978, 2.0899, 2.2392, 2.3885, 2.5378, 2.687, 2.8363, 2.9856, 3.1722, 3.3588, 3.5454}, TalentGroup::Skill};
constexpr Param kSkillP6 = {{1.866, 2.006, 2.1459, 2.3325, 2.4725, 2.6124, 2.799, 2.9856, 3.1722, 3.3588, 3.5454, 3.732, 3.9653, 4.1985, 4.4318}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{2.5632, 2.7554, 2.9477, 3.204, 3.3962, 3.5885, 3.8448, 4.1011, 4.3574, 4.6138, 4.8701, 5.1264, 5.4468, 5.7672, 6.0876}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{3.204, 3.4443, 3.6846, 4.005, 4.2453, 4.4856, 4.806, 5.1264, 5.4468, 5.7672, 6.0876, 6.408, 6.8085, 7.209, 7.6095}, TalentGroup::Burst};
// Column-wise sum for the third normal attack, whose two strikes also have rows of their own:
// 0.3042 + 0.3042 gives 0.6084 in the first column. It is built from the two tables, so a change
// to either one carries over.
constexpr Param kNormalP3P4 = {table_sum(kNormalP3.values, kNormalP4.values), TalentGroup::Normal};
constexpr Param kNormalP6P7 = {table_sum(kNormalP6.values, kNormalP7.values), TalentGroup::Normal};
// E3 is derived from E1 by scaling both of its halves by 1.7: in the first column 0.8208 becomes
// 1.39536 of ATK and 1.026 becomes 1.7442 of DEF. Both tables need the same factor, or the doll
// would no longer be a fixed share of E1.
constexpr Param kSkillP1x1_7 = {table_times(kSkillP1.values, 1.7), TalentGroup::Skill};
constexpr Param kSkillP2x1_7 = {table_times(kSkillP2.values, 1.7), TalentGroup::Skill};

// The index passed to damage_entry picks a row here, so the order of rows is part of the
// interface: inserting or moving one changes what existing indices mean. The trailing comments
// name the entries.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3P4)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged11
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged12
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6P7)}},  // Charged1
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP1), def(kSkillP2)}},  // E1
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP5), def(kSkillP6)}},  // E2
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP1x1_7), def(kSkillP2x1_7)}},  // E3
    {kGeo, SkillType::ElementalBurst, {atk(kBurstP1), def(kBurstP2)}},  // Q1
};

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Tested on the skill type, so the rows from Normal1 to Normal4 get the extra 235% DEF while
  // charged and plunging rows do not. It comes on top of the row's ATK term: Normal1 in the first
  // column becomes 49.41% ATK plus 235% DEF.
  if (hit.skill == SkillType::NormalAttack && c.constellation >= 6) b.add_def_ratio("六命：万理一空", 2.35);
  return hit;
}

// The Finishing Touch: a Geo construct in the party (option talent2).
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // Both the passive and the option are required; otherwise there is no effect object at all.
  if (!c.has_talent2 || !o.flag("talent2")) return nullptr;
  // The bonus is a fixed 20%, so the 0 is just a placeholder for the state that make_effect hands
  // to the callback.
  return make_effect(
      0, [](const int&, Attribute& g) { g.add_value(AttributeName::BonusGeo, "千织天赋2：锦上添花", 0.2); });
}

// Initializing this constant is what enters the character in the registry, before any explicit
// call. In a static library, an object file that nothing refers to may be left out by the linker,
// and the registration with it.
const bool registered = register_character(CharacterName::Chiori, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
