// Zhongli: Geo polearm. His second passive adds a share of his max HP to his
// attacks, his skill and his burst.
#include "core/characters/geo/zhongli.h"

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
using namespace zhongli;
// A hit is built in two steps: the row picked by index sets up the attack-scaled part, then
// damage_entry looks at the skill type of that result to add the HP share of the second passive.
// The burst table comes from zhongli.h, so that row and the header's other users read the same
// numbers. A kBurstP1 declared in this namespace would silently hide the shared one.
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.3077, 0.3327, 0.3578, 0.3936, 0.4186, 0.4472, 0.4866, 0.5259, 0.5653, 0.6082, 0.6574, 0.7153, 0.7731, 0.831, 0.8941}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.3115, 0.3369, 0.3622, 0.3985, 0.4238, 0.4528, 0.4926, 0.5325, 0.5723, 0.6158, 0.6656, 0.7242, 0.7827, 0.8413, 0.9052}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.3858, 0.4172, 0.4486, 0.4934, 0.5248, 0.5607, 0.61, 0.6594, 0.7087, 0.7626, 0.8242, 0.8968, 0.9693, 1.0418, 1.121}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.4294, 0.4643, 0.4993, 0.5492, 0.5842, 0.6241, 0.679, 0.734, 0.7889, 0.8488, 0.9174, 0.9982, 1.0789, 1.1597, 1.2477}, TalentGroup::Normal};
// The row takes this ratio once and holds no hit count, which is why the entry is far smaller than
// its neighbours.
constexpr Param kNormalP5 = {{0.1075, 0.1163, 0.125, 0.1375, 0.1463, 0.1563, 0.17, 0.1838, 0.1975, 0.2125, 0.2297, 0.2499, 0.2701, 0.2903, 0.3124}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.545, 0.5893, 0.6337, 0.697, 0.7414, 0.7921, 0.8618, 0.9315, 1.0012, 1.0773, 1.1644, 1.2669, 1.3693, 1.4718, 1.5836}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{1.1103, 1.2006, 1.291, 1.4201, 1.5105, 1.6138, 1.7558, 1.8978, 2.0398, 2.1947, 2.3722, 2.581, 2.7897, 2.9985, 3.2262}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
// E2 is twice this table and E3 five times it in every column, as in 0.16, 0.32 and 0.8.
constexpr Param kSkillP1 = {{0.16, 0.172, 0.184, 0.2, 0.212, 0.224, 0.24, 0.256, 0.272, 0.288, 0.304, 0.32, 0.34, 0.36, 0.38}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{0.32, 0.344, 0.368, 0.4, 0.424, 0.448, 0.48, 0.512, 0.544, 0.576, 0.608, 0.64, 0.68, 0.72, 0.76}, TalentGroup::Skill};
constexpr Param kSkillP4 = {{0.8, 0.86, 0.92, 1, 1.06, 1.12, 1.2, 1.28, 1.36, 1.44, 1.52, 1.6, 1.7, 1.8, 1.9}, TalentGroup::Skill};

// The position of a row is the index that damage_entry receives, from 0 for Normal1 to 13 for Q1.
// Inserting a row in the middle shifts all later entries.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP6)}},  // Normal6
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP4)}},  // E3
    {kGeo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

// Anything that is neither burst nor skill falls through to the last ratio, so a new row of
// another type would get 0.0139 too. With 40000 max HP the shares are 13200, 760 and 556.
double dominance_of_earth(SkillType s) {
  if (s == SkillType::ElementalBurst) return 0.33;
  if (s == SkillType::ElementalSkill) return 0.019;
  return 0.0139;  // normal, charged and plunging attacks
}

// The attribute and option parameters are unnamed because nothing here reads them; they keep the
// signature that the registry takes.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  // This must come first, since the passive's ratio depends on the skill type in the returned hit.
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Only the ratio is passed on; max HP is not read here.
  if (c.has_talent2) b.add_hp_ratio("天赋2：炊金馔玉", dominance_of_earth(hit.skill));
  return hit;
}

// Registration happens during static initialization, whose order across source files is
// unspecified, so it must not rely on another character being registered already.
const bool registered = register_character(CharacterName::Zhongli, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
