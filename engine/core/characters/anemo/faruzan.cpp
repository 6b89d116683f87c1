// Faruzan: Anemo bow. Her second passive (Hurricane Guard) adds a share of her
// base ATK to Anemo hits; the share of hits it reaches is a skill option.
#include "core/characters/anemo/faruzan.h"

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
using namespace faruzan;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.4473, 0.4837, 0.5201, 0.5721, 0.6085, 0.6501, 0.7074, 0.7646, 0.8218, 0.8842, 0.9466, 1.009, 1.0714, 1.1338, 1.1963}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4219, 0.4562, 0.4905, 0.5396, 0.5739, 0.6132, 0.6671, 0.7211, 0.7751, 0.8339, 0.8928, 0.9516, 1.0105, 1.0694, 1.1282}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.5316, 0.5749, 0.6182, 0.68, 0.7233, 0.7727, 0.8407, 0.9087, 0.9767, 1.0509, 1.1251, 1.1993, 1.2735, 1.3476, 1.4218}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.7062, 0.7637, 0.8212, 0.9033, 0.9608, 1.0265, 1.1168, 1.2071, 1.2974, 1.396, 1.4945, 1.5931, 1.6916, 1.7902, 1.8887}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.4386, 0.4743, 0.51, 0.561, 0.5967, 0.6375, 0.6936, 0.7497, 0.8058, 0.867, 0.9282, 0.9894, 1.0506, 1.1118, 1.173}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{1.24, 1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984, 2.108, 2.232, 2.356, 2.48, 2.635, 2.79, 2.945}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{1.488, 1.5996, 1.7112, 1.86, 1.9716, 2.0832, 2.232, 2.3808, 2.5296, 2.6784, 2.8272, 2.976, 3.162, 3.348, 3.534}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{1.08, 1.161, 1.242, 1.35, 1.431, 1.512, 1.62, 1.728, 1.836, 1.944, 2.052, 2.16, 2.295, 2.43, 2.565}, TalentGroup::Skill};
// The burst's second parameter, kBurstP2, comes from faruzan.h as a bare TalentTable without a
// talent group. It therefore cannot be used in a row, and create_effect picks the burst level for
// it by hand.
constexpr Param kBurstP1 = {{3.776, 4.0592, 4.3424, 4.72, 5.0032, 5.2864, 5.664, 6.0416, 6.4192, 6.7968, 7.1744, 7.552, 8.024, 8.496, 8.968}, TalentGroup::Burst};

// Charged2 at index 5 is the one Anemo row among the bow attacks, so it is the only one of them
// that can receive the second passive's damage.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged2
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // The share scales the added damage linearly, giving an average over hits instead of the value
  // of one boosted hit.
  const double guard = o.number("talent2_ratio");
  // The element comes from the hit that apply_row returned, so Charged2, E1, E2 and Q1 qualify and
  // the Physical rows do not. The amount uses base ATK, not total ATK: with 700 base ATK and a
  // share of 0.5 it is 0.32 * 700 * 0.5 = 112.
  if (c.has_talent2 && hit.element == kAnemo && guard > 0.0)
    b.add_extra_damage("天赋2：七窟遗智", kHurricaneGuard * g.get_value(AttributeName::ATKBase) * guard);
  return hit;
}

// Prayerful Wind's Benefit and Perfidious Wind's Bale on herself, for the
// share of the time given by q_ratio.
struct WindsBenefit {
  // All three values already include the q_ratio weight, so the effect must not scale them again.
  // crit_damage stays 0 below the sixth constellation.
  double bonus, res_minus, crit_damage;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double q = o.number("q_ratio");
  // With no uptime every value would be zero or negative, so no effect is created.
  if (q <= 0.0) return nullptr;
  // At burst level index 9 and q_ratio 0.5 the Anemo bonus is 0.324 * 0.5 = 0.162, the resistance
  // reduction 0.15 and, at the sixth constellation, the critical damage 0.2.
  const WindsBenefit w{talent_value(kBurstP2, c.skill3) * q, kBaleResMinus * q,
                       c.constellation >= 6 ? kC6CritDamage * q : 0.0};
  // The lambda captures nothing and gets its numbers through its own parameter w, which hides the
  // local of the same name. The effect therefore holds no reference to c or o after this function
  // returns.
  return make_effect(w, [](const WindsBenefit& w, Attribute& g) {
    g.add_value(AttributeName::BonusAnemo, "珐露珊：祈风之赐", w.bonus);
    g.add_value(AttributeName::ResMinusAnemo, "珐露珊：诡风之祸", w.res_minus);
    // Skips the line below the sixth constellation, where the value is zero.
    if (w.crit_damage > 0.0) g.add_value(AttributeName::CriticalDamageAnemo, "珐露珊六命：妙道合真", w.crit_damage);
  });
}

// Unlike a character whose extras all sit on single hits, both slots are filled: the burst changes
// attributes, while the second passive works per hit.
const bool registered = register_character(CharacterName::Faruzan, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
