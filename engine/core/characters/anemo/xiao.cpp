// Xiao: Anemo polearm. Bane of All Evil turns his attacks Anemo and raises
// them; his passives raise all his damage during it and his repeated skill.
#include "core/characters/anemo/xiao.h"

#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
using namespace xiao;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.2754, 0.2942, 0.313, 0.338, 0.3568, 0.3787, 0.4069, 0.4351, 0.4632, 0.4914, 0.5196, 0.5478, 0.5759, 0.6041, 0.6323}, TalentGroup::Normal};
// The same values as kNormalP1: the first attack strikes twice, and each strike has its own table
// and row.
constexpr Param kNormalP2 = {{0.2754, 0.2942, 0.313, 0.338, 0.3568, 0.3787, 0.4069, 0.4351, 0.4632, 0.4914, 0.5196, 0.5478, 0.5759, 0.6041, 0.6323}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.5694, 0.6082, 0.647, 0.6988, 0.7376, 0.7829, 0.8411, 0.8993, 0.9576, 1.0158, 1.074, 1.1323, 1.1905, 1.2487, 1.3069}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.6855, 0.7323, 0.779, 0.8413, 0.8881, 0.9426, 1.0127, 1.0828, 1.1529, 1.223, 1.2931, 1.3633, 1.4334, 1.5035, 1.5736}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.3766, 0.4023, 0.428, 0.4622, 0.4879, 0.5179, 0.5564, 0.5949, 0.6334, 0.672, 0.7105, 0.749, 0.7875, 0.826, 0.8646}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.3766, 0.4023, 0.428, 0.4622, 0.4879, 0.5179, 0.5564, 0.5949, 0.6334, 0.672, 0.7105, 0.749, 0.7875, 0.826, 0.8646}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.7154, 0.7642, 0.813, 0.878, 0.9268, 0.9837, 1.0569, 1.1301, 1.2032, 1.2764, 1.3496, 1.4228, 1.4959, 1.5691, 1.6423}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{0.9583, 1.0237, 1.089, 1.1761, 1.2415, 1.3177, 1.4157, 1.5137, 1.6117, 1.7097, 1.8077, 1.9058, 2.0038, 2.1018, 2.1998}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.2109, 1.2934, 1.376, 1.4861, 1.5686, 1.665, 1.7888, 1.9126, 2.0365, 2.1603, 2.2842, 2.408, 2.5318, 2.6557, 2.7795}, TalentGroup::Normal};
constexpr Param kNormalP12 = {{1.6363, 1.7695, 1.9027, 2.093, 2.2262, 2.3784, 2.5877, 2.797, 3.0063, 3.2346, 3.4629, 3.6912, 3.9196, 4.1479, 4.3762}, TalentGroup::Normal};
constexpr Param kNormalP13 = {{2.0439, 2.2102, 2.3766, 2.6142, 2.7806, 2.9707, 3.2321, 3.4936, 3.755, 4.0402, 4.3254, 4.6106, 4.8957, 5.1809, 5.4661}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{2.528, 2.7176, 2.9072, 3.16, 3.3496, 3.5392, 3.792, 4.0448, 4.2976, 4.5504, 4.8032, 5.056, 5.372, 5.688, 6.004}, TalentGroup::Skill};
// The two strikes as one hit, added level by level: 0.2754 + 0.2754 = 0.5508 at the first level.
constexpr Param kNormalP1P2 = {table_sum(kNormalP1.values, kNormalP2.values), TalentGroup::Normal};
// The fourth attack's pair, summed the same way: 0.3766 + 0.3766 = 0.7532 at the first level.
constexpr Param kNormalP5P6 = {table_sum(kNormalP5.values, kNormalP6.values), TalentGroup::Normal};

// Indices run from 0 for Normal11 to 14 for E1. Normal1 and Normal4 are the totals of the two rows
// before them, so they are alternatives to those rows and not further hits. The attacks are listed
// as Physical because the table describes them outside the burst; damage_entry changes the element
// when the burst is active, so no second set of rows is needed.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal11
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal12
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1P2)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal41
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP6)}},  // Normal42
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5P6)}},  // Normal4
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP7)}},  // Normal5
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP8)}},  // Normal6
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP9)}},  // Charged
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP11)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP13)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
};

// Applies the plain row, then the burst's changes, then the repeated-skill passive. The hit is not
// const here, since the burst may rewrite its element before it is returned.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Two separate things depend on the burst. The element change and the burst's own bonus go only
  // to infusable hits, while the first passive is outside that test and so raises the skill too.
  // With 2 stacks it gives 0.05 + 0.05 * 2 = 0.15; with 0 it still gives 5%, and from 4 on it
  // stays at 25%.
  if (o.flag("after_q")) {
    // One test guards both the conversion and the bonus, so a hit cannot receive one without the
    // other.
    if (is_infusable(hit.skill)) {
      // Changes the hit that is returned, so the caller must take the element from that result and
      // not from the table row.
      infuse(hit, kAnemo);
      b.add_bonus("魈：靖妖傩舞", value(kBurstP1, c));
    }
    // 5% at once, 5% more every 3 s, at most 25%.
    if (c.has_talent1)
      b.add_bonus("天赋1：降魔·平妖大圣", 0.05 + 0.05 * std::clamp(o.number("talent1_stack"), 0.0, 4.0));
  }
  // Limited to three stacks, and fractions are kept, so an average of 1.5 stacks gives 0.15 * 1.5
  // = 0.225.
  const double heaven_fall = std::clamp(o.number("talent2_stack"), 0.0, 3.0);
  // Independent of after_q: the passive raises the skill with or without the burst, and two stacks
  // give 0.30. The check for more than zero stacks keeps an empty bonus out of the builder.
  if (hit.skill == SkillType::ElementalSkill && c.has_talent2 && heaven_fall > 0.0)
    b.add_bonus("天赋2：坏劫·国土碾尘", 0.15 * heaven_fall);
  return hit;
}

// No effect factory: the burst and both passives are handled per hit in damage_entry, so they do
// not show up in his attributes. A bonus that should appear there would need an effect in the
// first slot.
const bool registered = register_character(CharacterName::Xiao, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
