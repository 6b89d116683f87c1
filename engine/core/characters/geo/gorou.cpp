// Gorou: Geo bow. His burst scales on DEF, and his second passive adds DEF
// scaling to his skill and burst.
#include "core/characters/geo/gorou.h"

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
using namespace gorou;
// Charged2 is Geo from the start, unlike the other weapon rows, so no infusion step is needed for
// it.
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

// Ratios are fractions by talent level, read at the level of the group named at the end. Plunges
// are tagged Normal too, since they share that talent's level.
constexpr Param kNormalP1 = {{0.3775, 0.4083, 0.439, 0.4829, 0.5136, 0.5488, 0.597, 0.6453, 0.6936, 0.7463, 0.799, 0.8517, 0.9043, 0.957, 1.0097}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.3715, 0.4018, 0.432, 0.4752, 0.5054, 0.54, 0.5875, 0.635, 0.6826, 0.7344, 0.7862, 0.8381, 0.8899, 0.9418, 0.9936}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.4945, 0.5348, 0.575, 0.6325, 0.6728, 0.7188, 0.782, 0.8453, 0.9085, 0.9775, 1.0465, 1.1155, 1.1845, 1.2535, 1.3225}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.59, 0.638, 0.686, 0.7546, 0.8026, 0.8575, 0.933, 1.0084, 1.0839, 1.1662, 1.2485, 1.3308, 1.4132, 1.4955, 1.5778}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{1.072, 1.1524, 1.2328, 1.34, 1.4204, 1.5008, 1.608, 1.7152, 1.8224, 1.9296, 2.0368, 2.144, 2.278, 2.412, 2.546}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.9822, 1.0558, 1.1295, 1.2277, 1.3014, 1.375, 1.4732, 1.5715, 1.6697, 1.7679, 1.8661, 1.9643, 2.0871, 2.2099, 2.3326}, TalentGroup::Burst};

// Rows are chosen by position, so new ones must not shift the existing order. E1 has just an ATK
// term here; its DEF part depends on the second passive and is added in damage_entry. Q2 takes
// kBurstP2 from gorou.h, where other code can use the same numbers.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {kGeo, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged2
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kGeo, SkillType::ElementalBurst, {def(kBurstP1)}},  // Q1
    {kGeo, SkillType::ElementalBurst, {def(kBurstP2)}},  // Q2
};

// Applies the chosen row first, then adds the second passive to the same builder. The row's
// element and skill type are returned unchanged.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  if (c.has_talent2) {
    // Gives the skill a stat it lacks in the table: in the first column E1 goes from 107.2% ATK to
    // 107.2% ATK plus 156% DEF.
    if (hit.skill == SkillType::ElementalSkill) b.add_def_ratio("天赋2：报恩之守", kSkillDefBonus);
    // The burst rows scale on DEF already, so here the passive raises an existing ratio: in the
    // first column Q1 goes from 0.9822 to 1.1382 and Q2 from 0.613 to 0.769. The two conditions
    // exclude each other, as a hit has one skill type.
    if (hit.skill == SkillType::ElementalBurst) b.add_def_ratio("天赋2：报恩之守", kBurstDefBonus);
  }
  return hit;
}

// The null first member means that Gorou registers no effect of his own; just his damage entries
// are provided.
const bool registered = register_character(CharacterName::Gorou, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
