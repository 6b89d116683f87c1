// Jahoda: Anemo bow, a Moonsign character (she raises the party's Moonsign
// level, which is the request's party input). Her flask's Meowballs (E4) fire
// at Ascendant Gleam and deal the stored element's damage (skill option
// flask_element). The first passive tracks the party's most common element
// among Pyro, Hydro, Electro and Cryo (skill option robot_element): Pyro makes
// the Assistance Robots deal 130% of their damage (Q2), Hydro heal 120%
// (QHeal1, QHeal2); Electro's extra robot and Cryo's shorter interval change
// no single hit. The second constellation tracks a second element at
// Ascendant Gleam (skill option c2_element). The second passive's mastery is
// hers when she is the healed active member (option talent2) and the buff
// JahodaTalent2 for the others; the sixth constellation's CRIT for Moonsign
// characters at Ascendant Gleam is hers (option c6) and the buff JahodaC6.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.4167, 0.4507, 0.4846, 0.533, 0.567, 0.6057, 0.659, 0.7123, 0.7656, 0.8238, 0.8819, 0.9401, 0.9982, 1.0564, 1.1145}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.1923, 0.208, 0.2236, 0.246, 0.2616, 0.2795, 0.3041, 0.3287, 0.3533, 0.3802, 0.407, 0.4338, 0.4607, 0.4875, 0.5143}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.512, 0.5536, 0.5953, 0.6549, 0.6965, 0.7442, 0.8096, 0.8751, 0.9406, 1.012, 1.0835, 1.1549, 1.2264, 1.2978, 1.3692}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{1.59, 1.7093, 1.8285, 1.9875, 2.1068, 2.226, 2.385, 2.544, 2.703, 2.862, 3.021, 3.18, 3.3788, 3.5775, 3.7763}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{1.908, 2.0511, 2.1942, 2.385, 2.5281, 2.6712, 2.862, 3.0528, 3.2436, 3.4344, 3.6252, 3.816, 4.0545, 4.293, 4.5315}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{2.12, 2.279, 2.438, 2.65, 2.809, 2.968, 3.18, 3.392, 3.604, 3.816, 4.028, 4.24, 4.505, 4.77, 5.035}, TalentGroup::Skill};
constexpr Param kSkillP5 = {{1.28, 1.376, 1.472, 1.6, 1.696, 1.792, 1.92, 2.048, 2.176, 2.304, 2.432, 2.56, 2.72, 2.88, 3.04}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{2.072, 2.2274, 2.3828, 2.59, 2.7454, 2.9008, 3.108, 3.3152, 3.5224, 3.7296, 3.9368, 4.144, 4.403, 4.662, 4.921}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.1727, 0.1856, 0.1986, 0.2158, 0.2288, 0.2417, 0.259, 0.2763, 0.2935, 0.3108, 0.3281, 0.3453, 0.3669, 0.3885, 0.4101}, TalentGroup::Burst};
constexpr Param kBurstP4 = {{0.7987, 0.8586, 0.9185, 0.9984, 1.0583, 1.1182, 1.1981, 1.278, 1.3578, 1.4377, 1.5176, 1.5974, 1.6973, 1.7971, 1.897}, TalentGroup::Burst};
constexpr Param kBurstP5 = {{500.7376, 550.8184, 605.0725, 663.5, 726.1009, 792.8752, 863.8229, 938.944, 1018.2385, 1101.7063, 1189.3477, 1281.1622, 1377.1503, 1477.3118, 1581.6466}, TalentGroup::Burst};
constexpr Param kBurstP6 = {{0.3072, 0.3302, 0.3533, 0.384, 0.407, 0.4301, 0.4608, 0.4915, 0.5222, 0.553, 0.5837, 0.6144, 0.6528, 0.6912, 0.7296}, TalentGroup::Burst};
constexpr Param kBurstP7 = {{192.5972, 211.8596, 232.7272, 255.2, 279.278, 304.9612, 332.2496, 361.1432, 391.642, 423.746, 457.4552, 492.7696, 529.6892, 568.214, 608.3439}, TalentGroup::Burst};

constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2 (one of two arrows)
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged1
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged2
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1: Smoke Bomb
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2: unfilled flask
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E3: filled flask
    {Element::Pyro, SkillType::ElementalSkill, {atk(kSkillP5)}},  // E4: Meowball, in the flask's element
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2: Assistance Robot
    {kPhysical, SkillType::NoneType, {atk(kBurstP4), flat_part(kBurstP5)}, HitKind::Heal},  // QHeal1
    {kPhysical, SkillType::NoneType, {atk(kBurstP6), flat_part(kBurstP7)}, HitKind::Heal},  // QHeal2
};
constexpr int kMeowball = 11;
constexpr int kRobot = 13;
constexpr int kRobotHeal = 14;
constexpr int kLowestHpHeal = 15;

// The choices of robot_element and c2_element, in their lists' order.
enum Tracked : int { kNone, kPyro, kHydro, kElectro, kCryo };

// The elements the first passive (and, at Ascendant Gleam, the second
// constellation) tracks; a second choice equal to the first adds nothing.
bool tracks(const CharacterCommon& c, const OptionValues& o, Tracked e) {
  if (!c.has_talent1) return false;
  if (o.integer("robot_element") == e) return true;
  return c.constellation >= 2 && at_least(c.party.moonsign, Moonsign::AscendantGleam) && o.integer("c2_element") == e;
}

// A heal of `f` times its original amount, flat part included.
void scale_heal(const EntryRow& row, const TalentLevels& l, DamageBuilder& b, Label label, double f) {
  for (const Term& t : row.terms)
    if (t.scale != Scale::None) add_scaling(b, t.scale == Scale::FlatPart ? Scale::Flat : t.scale, label, f * term_value(t, l));
}

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  const TalentLevels l = talent_levels(c);
  HitSpec h = apply_row(row, l, b);
  if (index == kMeowball) h.element = o.element("flask_element", Element::Pyro);
  if (index == kRobot && tracks(c, o, kPyro)) scale_row(row, l, b, "天赋1：索酬的巧计（火）", 0.3);
  if ((index == kRobotHeal || index == kLowestHpHeal) && tracks(c, o, kHydro))
    scale_heal(row, l, b, "天赋1：索酬的巧计（水）", 0.2);
  return h;
}

struct Own {
  bool mastery, crit;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const Own v{c.has_talent2 && o.flag("talent2"),
              c.constellation >= 6 && o.flag("c6") && at_least(c.party.moonsign, Moonsign::AscendantGleam)};
  if (!v.mastery && !v.crit) return nullptr;
  return make_effect(v, [](const Own& v, Attribute& g) {
    if (v.mastery) g.add_value(AttributeName::ElementalMastery, "雅珂达天赋2：蜜莓的嘉赏", 100);
    if (v.crit) {
      g.add_value(AttributeName::CriticalBase, "雅珂达六命：最渺小的幸运", 0.05);
      g.add_value(AttributeName::CriticalDamageBase, "雅珂达六命：最渺小的幸运", 0.4);
    }
  });
}

const bool registered = register_character(CharacterName::Jahoda, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
