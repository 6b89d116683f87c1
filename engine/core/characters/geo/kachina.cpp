// Kachina: Geo polearm. Turbo Twirly (E1 mounted, E2 on its own) and her burst
// scale on DEF; her second passive adds DEF to Turbo Twirly.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// The element follows the talent: weapon rows are Physical, Turbo Twirly and the burst are Geo,
// and damage_entry does not change it.
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

// Fractions of a stat by talent level, tagged with the talent whose level is read. The tables do
// not say which stat they scale; kRows wraps the weapon tables in atk() and the skill and burst
// tables in def().
constexpr Param kNormalP1 = {{0.494, 0.5342, 0.5744, 0.6318, 0.672, 0.718, 0.7812, 0.8444, 0.9076, 0.9765, 1.0454, 1.1143, 1.1833, 1.2522, 1.3211}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.2757, 0.2981, 0.3206, 0.3526, 0.3751, 0.4007, 0.436, 0.4712, 0.5065, 0.545, 0.5834, 0.6219, 0.6604, 0.6988, 0.7373}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.3063, 0.3313, 0.3562, 0.3918, 0.4167, 0.4452, 0.4844, 0.5236, 0.5628, 0.6055, 0.6483, 0.691, 0.7338, 0.7765, 0.8192}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.7043, 0.7616, 0.8189, 0.9008, 0.9581, 1.0237, 1.1137, 1.2038, 1.2939, 1.3922, 1.4904, 1.5887, 1.687, 1.7852, 1.8835}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.7744, 0.8374, 0.9004, 0.9905, 1.0535, 1.1255, 1.2246, 1.3236, 1.4227, 1.5307, 1.6388, 1.7468, 1.8549, 1.9629, 2.071}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{1.1266, 1.2183, 1.31, 1.441, 1.5327, 1.6375, 1.7816, 1.9257, 2.0698, 2.227, 2.3842, 2.5414, 2.6986, 2.8558, 3.013}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.8776, 0.9434, 1.0092, 1.097, 1.1628, 1.2286, 1.3164, 1.4042, 1.4919, 1.5797, 1.6674, 1.7552, 1.8649, 1.9746, 2.0843}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{0.6376, 0.6854, 0.7332, 0.797, 0.8448, 0.8926, 0.9564, 1.0202, 1.0839, 1.1477, 1.2114, 1.2752, 1.3549, 1.4346, 1.5143}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{3.8057, 4.1366, 4.4252, 4.81, 5.0986, 5.3872, 5.772, 6.1568, 6.5416, 6.9264, 7.3112, 7.696, 8.177, 8.658, 9.139}, TalentGroup::Burst};

// An entry's index is its position in this array, so reordering would make existing indices yield
// other hits. The second normal attack is listed as two separate strikes, with no combined row.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal21
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal22
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {kGeo, SkillType::ElementalSkill, {def(kSkillP1)}},  // E1
    {kGeo, SkillType::ElementalSkill, {def(kSkillP2)}},  // E2
    {kGeo, SkillType::ElementalBurst, {def(kBurstP1)}},  // Q1
};

// The passive is added after the row has been applied, to the same builder, so both DEF terms
// count for one hit.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Matches both Turbo Twirly rows but not the burst, though that scales on DEF as well. In the
  // first column E1 rises from 0.8776 to 1.0776 of DEF and E2 from 0.6376 to 0.8376.
  if (hit.skill == SkillType::ElementalSkill && c.has_talent2) b.add_def_ratio("天赋2：坚岩之重", 0.2);
  return hit;
}

// Mountain Echoes after a Nightsoul Burst, for the share of the time given by talent1_rate.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // The rate is a fraction of time, meant to lie between 0 and 1. There is no upper limit here: a
  // value above 1 would give more than the full 20%.
  const double rate = o.number("talent1_rate");
  // A zero or negative rate yields no effect, so the callback below never has to deal with an
  // empty or negative bonus.
  if (!c.has_talent1 || rate <= 0.0) return nullptr;
  // The average bonus is worked out once and passed along as the effect's state, because the
  // callback captures nothing. At half uptime it is 0.2 * 0.5 = 0.1, or 10% Geo damage.
  return make_effect(0.2 * rate, [](const double& bonus, Attribute& g) {
    g.add_value(AttributeName::BonusGeo, "卡齐娜天赋1：山的回声", bonus);
  });
}

// Runs during static initialization, which puts both functions in the registry under this
// character's name.
const bool registered = register_character(CharacterName::Kachina, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
