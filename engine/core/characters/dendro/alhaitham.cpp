// Alhaitham: Dendro sword. His skill's Chisel-Light Mirrors (skill option
// under_e) turn his attacks Dendro; his second passive raises the Projection
// Attacks (E2 to E4) and his burst by his own mastery.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// Short names keep the table rows on one line; the Dendro one is also the element handed to
// infuse.
constexpr Element kDendro = Element::Dendro;
constexpr Element kPhysical = Element::Physical;

// The P numbers name parameters, not rows, and they have gaps, so match a row to its array through
// the table below and not by counting.
constexpr Param kNormalP1 = {{0.4953, 0.5356, 0.5759, 0.6335, 0.6738, 0.7199, 0.7832, 0.8465, 0.9099, 0.979, 1.0481, 1.1172, 1.1863, 1.2554, 1.3245}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.5075, 0.5488, 0.5901, 0.6491, 0.6904, 0.7376, 0.8026, 0.8675, 0.9324, 1.0032, 1.074, 1.1448, 1.2156, 1.2864, 1.3573}, TalentGroup::Normal};
// This array and the next are equal, yet the two hits of the third normal attack each read their
// own, so a change to one hit leaves the other alone.
constexpr Param kNormalP3 = {{0.3418, 0.3696, 0.3974, 0.4372, 0.465, 0.4968, 0.5405, 0.5842, 0.6279, 0.6756, 0.7233, 0.771, 0.8187, 0.8664, 0.9141}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.3418, 0.3696, 0.3974, 0.4372, 0.465, 0.4968, 0.5405, 0.5842, 0.6279, 0.6756, 0.7233, 0.771, 0.8187, 0.8664, 0.9141}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.6677, 0.722, 0.7764, 0.854, 0.9084, 0.9705, 1.0559, 1.1413, 1.2267, 1.3198, 1.413, 1.5062, 1.5993, 1.6925, 1.7857}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.8385, 0.9068, 0.975, 1.0725, 1.1408, 1.2188, 1.326, 1.4333, 1.5405, 1.6575, 1.7745, 1.8915, 2.0085, 2.1255, 2.2425}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.5526, 0.5975, 0.6425, 0.7068, 0.7517, 0.8031, 0.8738, 0.9445, 1.0152, 1.0923, 1.1694, 1.2465, 1.3236, 1.4007, 1.4778}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{0.5526, 0.5975, 0.6425, 0.7068, 0.7517, 0.8031, 0.8738, 0.9445, 1.0152, 1.0923, 1.1694, 1.2465, 1.3236, 1.4007, 1.4778}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP12 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{1.936, 2.0812, 2.2264, 2.42, 2.5652, 2.7104, 2.904, 3.0976, 3.2912, 3.4848, 3.6784, 3.872, 4.114, 4.356, 4.598}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{1.5488, 1.665, 1.7811, 1.936, 2.0522, 2.1683, 2.3232, 2.4781, 2.633, 2.7878, 2.9427, 3.0976, 3.2912, 3.4848, 3.6784}, TalentGroup::Skill};
// The three pairs from here to kSkillP9 repeat the same numbers for E2, E3 and E4. In each pair
// the mastery value is twice the ATK value, for instance 1.344 against 0.672.
constexpr Param kSkillP4 = {{0.672, 0.7224, 0.7728, 0.84, 0.8904, 0.9408, 1.008, 1.0752, 1.1424, 1.2096, 1.2768, 1.344, 1.428, 1.512, 1.596}, TalentGroup::Skill};
constexpr Param kSkillP5 = {{1.344, 1.4448, 1.5456, 1.68, 1.7808, 1.8816, 2.016, 2.1504, 2.2848, 2.4192, 2.5536, 2.688, 2.856, 3.024, 3.192}, TalentGroup::Skill};
constexpr Param kSkillP6 = {{0.672, 0.7224, 0.7728, 0.84, 0.8904, 0.9408, 1.008, 1.0752, 1.1424, 1.2096, 1.2768, 1.344, 1.428, 1.512, 1.596}, TalentGroup::Skill};
constexpr Param kSkillP7 = {{1.344, 1.4448, 1.5456, 1.68, 1.7808, 1.8816, 2.016, 2.1504, 2.2848, 2.4192, 2.5536, 2.688, 2.856, 3.024, 3.192}, TalentGroup::Skill};
constexpr Param kSkillP8 = {{0.672, 0.7224, 0.7728, 0.84, 0.8904, 0.9408, 1.008, 1.0752, 1.1424, 1.2096, 1.2768, 1.344, 1.428, 1.512, 1.596}, TalentGroup::Skill};
constexpr Param kSkillP9 = {{1.344, 1.4448, 1.5456, 1.68, 1.7808, 1.8816, 2.016, 2.1504, 2.2848, 2.4192, 2.5536, 2.688, 2.856, 3.024, 3.192}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{1.216, 1.3072, 1.3984, 1.52, 1.6112, 1.7024, 1.824, 1.9456, 2.0672, 2.1888, 2.3104, 2.432, 2.584, 2.736, 2.888}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.9728, 1.0458, 1.1187, 1.216, 1.289, 1.3619, 1.4592, 1.5565, 1.6538, 1.751, 1.8483, 1.9456, 2.0672, 2.1888, 2.3104}, TalentGroup::Burst};

// A row's position is the entry index that damage_entry receives, so the order is part of the
// interface. The names at the line ends are only comments, and the compiler checks neither them
// nor the order.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP6)}},  // Normal5
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged11
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged12
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1), em(kSkillP2)}},  // E1
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP4), em(kSkillP5)}},  // E2
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP6), em(kSkillP7)}},  // E3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP8), em(kSkillP9)}},  // E4
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP1), em(kBurstP2)}},  // Q1
};
// Counting from zero, E1 is row 11 and E2 is row 12. A row inserted above E2 shifts this boundary,
// and the constant must then be changed by hand or the second passive's bonus reaches the wrong
// hits.
constexpr int kFirstProjection = 12;  // E2

// The row comes first because it produces the hit that the later steps alter or inspect. The hit
// is returned by value after any infusion, while bonuses go into the builder.
HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // There is no test on index or skill here, so which hits really change element is left to
  // infuse.
  if (o.flag("under_e")) infuse(hit, kDendro);
  // Each point of mastery gives 0.1%, capped at 100%: 600 mastery yields 0.6, and from 1000 upward
  // it stays at 1.0. E1 gets nothing, since its index 11 lies below the boundary and its skill
  // type is not the burst.
  if (c.has_talent2 && (index >= kFirstProjection || hit.skill == SkillType::ElementalBurst))
    b.add_bonus("天赋2：谜林道破", std::min(0.001 * own_mastery(g), 1.0));
  return hit;
}

// His constellations' stacks and shares of the time, as options.
struct Constellations {
  // Zero means the bonus is absent. These are finished amounts, already multiplied by stacks or
  // time share, so the effect only has to add them.
  double mastery, dendro_bonus, crit, crit_damage;
};

// Options and constellation are read once, here, and reduced to four numbers that the effect
// carries. Value-initialising k matters: a constellation he lacks leaves its fields at zero, which
// the effect then skips.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Constellations k{};
  // The clamp keeps the option between 0 and 4 stacks, so 3 stacks give 150 mastery and a request
  // for 10 still gives 200.
  if (c.constellation >= 2) k.mastery = 50.0 * std::clamp(o.number("c2_stack"), 0.0, 4.0);
  // Up to three stacks at 10% each, so the bonus tops out at 0.3.
  if (c.constellation >= 4) k.dendro_bonus = 0.1 * std::clamp(o.number("c4_stack"), 0.0, 3.0);
  // The rate is a share of the time, which turns both bonuses into averages: 0.5 gives 0.05
  // critical rate and 0.35 critical damage.
  if (c.constellation >= 6) {
    k.crit = 0.1 * o.number("c6_rate");
    k.crit_damage = 0.7 * o.number("c6_rate");
  }
  // The lambda captures nothing and gets its numbers through k, so whatever the effect needs must
  // be a field of Constellations.
  return make_effect(k, [](const Constellations& k, Attribute& g) {
    using A = AttributeName;
    if (k.mastery > 0.0) g.add_value(A::ElementalMastery, "艾尔海森二命：辩章", k.mastery);
    if (k.dendro_bonus > 0.0) g.add_value(A::BonusDendro, "艾尔海森四命：义贯", k.dendro_bonus);
    // One test covers both additions because both come from the same rate and are positive
    // together.
    if (k.crit > 0.0) {
      g.add_value(A::CriticalBase, "艾尔海森六命：正理", k.crit);
      g.add_value(A::CriticalDamageBase, "艾尔海森六命：正理", k.crit_damage);
    }
  });
}

// The initialiser does the registering as a side effect, so no caller names this constant. The
// effect factory comes first in the braces and the damage function second.
const bool registered = register_character(CharacterName::Alhaitham, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
