// Baizhu: Dendro catalyst and healer. His sixth constellation adds a share of
// his max HP to the Spiritveins.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kDendro = Element::Dendro;

// Attack parameters are fractions of ATK, one value per talent level. The healing parameters
// further down use other units.
constexpr Param kNormalP1 = {{0.3737, 0.4017, 0.4298, 0.4671, 0.4952, 0.5232, 0.5606, 0.5979, 0.6353, 0.6727, 0.71, 0.7474, 0.7941, 0.8408, 0.8875}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.3642, 0.3916, 0.4189, 0.4553, 0.4826, 0.5099, 0.5464, 0.5828, 0.6192, 0.6556, 0.6921, 0.7285, 0.774, 0.8196, 0.8651}, TalentGroup::Normal};
// Both hits of the third normal attack read this single array, so they cannot be tuned apart
// without adding a second one.
constexpr Param kNormalP3 = {{0.2254, 0.2423, 0.2592, 0.2818, 0.2987, 0.3156, 0.3381, 0.3607, 0.3832, 0.4057, 0.4283, 0.4508, 0.479, 0.5072, 0.5354}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.5414, 0.582, 0.6226, 0.6767, 0.7173, 0.7579, 0.8121, 0.8662, 0.9203, 0.9745, 1.0286, 1.0828, 1.1504, 1.2181, 1.2858}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{1.2104, 1.3012, 1.392, 1.513, 1.6038, 1.6946, 1.8156, 1.9366, 2.0577, 2.1787, 2.2998, 2.4208, 2.5721, 2.7234, 2.8747}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.792, 0.8514, 0.9108, 0.99, 1.0494, 1.1088, 1.188, 1.2672, 1.3464, 1.4256, 1.5048, 1.584, 1.683, 1.782, 1.881}, TalentGroup::Skill};
// This is a share of max HP, and the next array is a flat amount in HP, which explains the jump in
// size. With 40000 max HP at level 1 the skill heals 0.08 * 40000 + 770.3755 = 3970.3755 before
// bonuses.
constexpr Param kSkillP2 = {{0.08, 0.086, 0.092, 0.1, 0.106, 0.112, 0.12, 0.128, 0.136, 0.144, 0.152, 0.16, 0.17, 0.18, 0.19}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{770.3755, 847.4238, 930.8927, 1020.7824, 1117.0927, 1219.8236, 1328.9753, 1444.5477, 1566.5408, 1694.9546, 1829.7891, 1971.0442, 2118.72, 2272.8164, 2433.3337}, TalentGroup::Skill};
// The burst's healing has the same two-part form: 0.052 * 40000 + 500.7441 = 2580.7441 at level 1.
// The third burst parameter is the ATK multiplier of its damage.
constexpr Param kBurstP5 = {{0.052, 0.0559, 0.0598, 0.065, 0.0689, 0.0728, 0.078, 0.0832, 0.0884, 0.0936, 0.0988, 0.104, 0.1105, 0.117, 0.1235}, TalentGroup::Burst};
constexpr Param kBurstP6 = {{500.7441, 550.8254, 605.0803, 663.5085, 726.1102, 792.8854, 863.834, 938.9561, 1018.2515, 1101.7205, 1189.3629, 1281.1787, 1377.168, 1477.3307, 1581.6669}, TalentGroup::Burst};
constexpr Param kBurstP7 = {{0.9706, 1.0434, 1.1162, 1.2133, 1.2861, 1.3589, 1.456, 1.553, 1.6501, 1.7472, 1.8442, 1.9413, 2.0626, 2.1839, 2.3053}, TalentGroup::Burst};

// Position is the entry index, so keep the order. The two heal rows carry HitKind::Heal and
// SkillType::NoneType; that type keeps QHeal1 out of the burst test in damage_entry, although its
// numbers follow the burst level. Rows without a fourth value take EntryRow's default kind.
constexpr EntryRow kRows[] = {
    {kDendro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kDendro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kDendro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kDendro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal32
    {kDendro, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kDendro, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {kDendro, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {kDendro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {kDendro, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {Element::Physical, SkillType::NoneType, {hp(kSkillP2), flat_part(kSkillP3)}, HitKind::Heal},  // EHeal1
    {Element::Physical, SkillType::NoneType, {hp(kBurstP5), flat_part(kBurstP6)}, HitKind::Heal},  // QHeal1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP7)}},  // Q1
};

// The attributes and options are unnamed because no hit of his depends on them here, but the
// parameters stay so that the signature fits register_character. The hit itself is never altered
// after the row is applied, hence const.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Q1 is the one row typed as burst, so neither heal receives this. The 0.08 is a fraction of HP:
  // 40000 HP adds 3200 to the hit's base, on top of the ATK part.
  if (hit.skill == SkillType::ElementalBurst && c.constellation >= 6) b.add_hp_ratio("六命：真邪合离", 0.08);
  return hit;
}

// Five Fortunes Forever: healing below half HP of the active character
// (option hp_below_50), Dendro damage otherwise.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // Without the passive there is nothing to contribute, so no effect object is made and the option
  // is not read.
  if (!c.has_talent1) return nullptr;
  // The flag is read once, when the effect is created, and travels as a bool. Switching the option
  // later therefore needs a new effect.
  return make_effect(o.flag("hp_below_50"), [](const bool& low, Attribute& g) {
    // The two bonuses exclude each other: exactly one is added, 20% healing when the flag is set
    // and 25% Dendro damage when it is not.
    if (low)
      g.add_value(AttributeName::HealingBonus, "白术天赋1：五运终天", 0.2);
    else
      g.add_value(AttributeName::BonusDendro, "白术天赋1：五运终天", 0.25);
  });
}

// Registration happens while this constant is initialised, so the object file has to be part of
// the final link for the character to be found.
const bool registered = register_character(CharacterName::Baizhu, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
