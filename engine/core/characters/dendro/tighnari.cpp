// Tighnari: Dendro bow. Charged2 to Charged4 are his Level 1 shot, Wreath
// Arrow and Clusterbloom Arrow; ChargedC6 the extra Clusterbloom Arrow of his
// sixth constellation. His passives are part of his effect.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// Used from the Level 1 shot onward; the uncharged aimed shot in Charged1 stays physical.
constexpr Element kDendro = Element::Dendro;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.4463, 0.4827, 0.519, 0.5709, 0.6072, 0.6488, 0.7058, 0.7629, 0.82, 0.8823, 0.9446, 1.0069, 1.0691, 1.1314, 1.1937}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4197, 0.4538, 0.488, 0.5368, 0.571, 0.61, 0.6637, 0.7174, 0.771, 0.8296, 0.8882, 0.9467, 1.0053, 1.0638, 1.1224}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.2645, 0.286, 0.3075, 0.3383, 0.3598, 0.3844, 0.4182, 0.452, 0.4859, 0.5228, 0.5597, 0.5966, 0.6335, 0.6704, 0.7073}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.6863, 0.7421, 0.798, 0.8778, 0.9337, 0.9975, 1.0853, 1.1731, 1.2608, 1.3566, 1.4524, 1.5481, 1.6439, 1.7396, 1.8354}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.872, 0.9374, 1.0028, 1.09, 1.1554, 1.2208, 1.308, 1.3952, 1.4824, 1.5696, 1.6568, 1.744, 1.853, 1.962, 2.071}, TalentGroup::Normal};
// Clusterbloom multiplier for Charged4. The extra arrow of the sixth constellation does not use
// it: that row has a constant 1.5 and so does not grow with talent level.
constexpr Param kNormalP8 = {{0.386, 0.415, 0.4439, 0.4825, 0.5115, 0.5404, 0.579, 0.6176, 0.6562, 0.6948, 0.7334, 0.772, 0.8203, 0.8685, 0.9168}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{1.496, 1.6082, 1.7204, 1.87, 1.9822, 2.0944, 2.244, 2.3936, 2.5432, 2.6928, 2.8424, 2.992, 3.179, 3.366, 3.553}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.5562, 0.5979, 0.6396, 0.6953, 0.737, 0.7787, 0.8343, 0.8899, 0.9455, 1.0012, 1.0568, 1.1124, 1.1819, 1.2515, 1.321}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.6798, 0.7308, 0.7818, 0.8498, 0.9007, 0.9517, 1.0197, 1.0877, 1.1557, 1.2236, 1.2916, 1.3596, 1.4446, 1.5296, 1.6145}, TalentGroup::Burst};

// The row order is the entry order, 0 for Normal1 to 14 for Q2, with ChargedC6 at 8 between the
// other charged rows and the plunges. The array is also a template argument in the registration
// below, so there is no separate damage routine to keep in step with it.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {kDendro, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged2
    {kDendro, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged3
    {kDendro, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged4
    {kDendro, SkillType::ChargedAttack, {atk_const(1.5)}},  // ChargedC6
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};

// Keen Sight after a Wreath Arrow (talent1_ratio: the share of the time),
// Scholarly Blade from his own mastery, and his first two constellations.
struct Passives {
  // Already weighted by the share of the time, and zero when the passive is locked, so the effect
  // needs no second check of the talent.
  double mastery;
  bool scholarly_blade, c1;
  // Weighted like mastery: zero below constellation 2, otherwise 0.2 times its ratio.
  double c2_bonus;
};

// Settles every condition on talents, constellations and options up front and packs the outcome
// into Passives. The lambda then works from that alone, without needing the character or the
// options. An effect is returned even when every field is empty.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // A talent1_ratio of 0.6 turns the 50 mastery into an average of 30. The braces fill the fields
  // in declaration order, so reordering the struct means reordering this list.
  const Passives p{c.has_talent1 ? 50.0 * o.number("talent1_ratio") : 0.0, c.has_talent2, c.constellation >= 1,
                   c.constellation >= 2 ? 0.2 * o.number("c2_ratio") : 0.0};
  return make_effect(p, [](const Passives& p, Attribute& g) {
    using A = AttributeName;
    // Zero or a negative product adds no line.
    if (p.mastery > 0.0) g.add_value(A::ElementalMastery, "提纳里天赋1：眼识殊明", p.mastery);
    // The bonus is given as a function of mastery, not as a number worked out here, because it has
    // to follow the mastery total instead of a value fixed at this point.
    if (p.scholarly_blade) {
      // 0.06% per point of mastery, at most 60%.
      const auto blade = [](double em) { return std::min(0.0006 * em, 0.6); };
      // At 300 mastery the bonus is 0.18; the 0.6 cap is reached at 1,000.
      g.add_edge1(A::ElementalMastery, A::BonusChargedAttack, blade, "提纳里天赋2：诸叶辨通");
      // Charged attacks and the burst have separate bonus attributes, so the same curve is
      // attached twice. Each edge has its own cap, and the skill gets nothing from this passive.
      g.add_edge1(A::ElementalMastery, A::BonusElementalBurst, blade, "提纳里天赋2：诸叶辨通");
    }
    // A flat 15% crit rate tied to charged attacks, so normal attacks, skill and burst do not see
    // it.
    if (p.c1) g.add_value(A::CriticalChargedAttack, "提纳里一命：由根须断定肇始", 0.15);
    // Stored as a Dendro bonus, not a charged attack bonus, so it is not limited to the arrows. A
    // c2_ratio of 0.5 gives 0.1.
    if (p.c2_bonus > 0.0) g.add_value(A::BonusDendro, "提纳里二命：由茎干剖析来缘", p.c2_bonus);
  });
}

// Damage goes through the plain row routine since all of Tighnari's extras are attributes set by
// create_effect and none depends on the entry index.
const bool registered = register_character(CharacterName::Tighnari, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
