// Lauma: Dendro catalyst. The second hit of her held skill (E3, skill option
// verdant_dew: the Verdant Dew it spends, at most 3) and her sixth
// constellation's Frostgrove hit (E4_C6) and converted Normal Attack
// (Normal_C6) are Lunar-Bloom DMG. Her own effects: Moonsign Benediction's
// Base DMG from her mastery, the first passive by the party's Moonsign
// (talent1), her skill's Dendro and Hydro RES decrease (skill_res_minus), Pale
// Hymn's flat additions from her mastery (pale_hymn) with the second
// constellation's (c2, also +40% Lunar-Bloom DMG at Ascendant Gleam), and the
// sixth constellation's elevation at Ascendant Gleam (c6). Her second passive
// raises her skill's ordinary hits by her mastery.
#include "core/characters/dendro/lauma.h"

#include <algorithm>

#include "core/characters/dendro/benediction.h"

namespace zelo {

namespace {

using namespace rows;
using namespace lauma;
using A = AttributeName;
constexpr Element kDendro = Element::Dendro;

constexpr Param kNormalP1 = {{0.337, 0.3623, 0.3876, 0.4213, 0.4466, 0.4718, 0.5055, 0.5392, 0.5729, 0.6066, 0.6403, 0.674, 0.7162, 0.7583, 0.8004}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.318, 0.3419, 0.3658, 0.3976, 0.4214, 0.4453, 0.4771, 0.5089, 0.5407, 0.5725, 0.6043, 0.6361, 0.6759, 0.7156, 0.7554}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.445, 0.4783, 0.5117, 0.5562, 0.5896, 0.623, 0.6675, 0.7119, 0.7564, 0.8009, 0.8454, 0.8899, 0.9456, 1.0012, 1.0568}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.2904, 1.3872, 1.484, 1.613, 1.7098, 1.8066, 1.9356, 2.0646, 2.1937, 2.3227, 2.4518, 2.5808, 2.7421, 2.9034, 3.0647}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP12 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{1.216, 1.3072, 1.3984, 1.52, 1.6112, 1.7024, 1.824, 1.9456, 2.0672, 2.1888, 2.3104, 2.432, 2.584, 2.736, 2.888}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{1.5808, 1.6994, 1.8179, 1.976, 2.0946, 2.2131, 2.3712, 2.5293, 2.6874, 2.8454, 3.0035, 3.1616, 3.3592, 3.5568, 3.7544}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{1.52, 1.634, 1.748, 1.9, 2.014, 2.128, 2.28, 2.432, 2.584, 2.736, 2.888, 3.04, 3.23, 3.42, 3.61}, TalentGroup::Skill};
constexpr Param kSkillP4 = {{0.96, 1.032, 1.104, 1.2, 1.272, 1.344, 1.44, 1.536, 1.632, 1.728, 1.824, 1.92, 2.04, 2.16, 2.28}, TalentGroup::Skill};
constexpr Param kSkillP5 = {{1.92, 2.064, 2.208, 2.4, 2.544, 2.688, 2.88, 3.072, 3.264, 3.456, 3.648, 3.84, 4.08, 4.32, 4.56}, TalentGroup::Skill};

constexpr EntryRow kRows[] = {
    {kDendro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kDendro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kDendro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kDendro, SkillType::ChargedAttack, {atk(kNormalP9)}},  // Charged: Spiritcall Prayer
    {kDendro, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},  // Plunging1
    {kDendro, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging2
    {kDendro, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1: press
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2: hold, first hit
    {kDendro, SkillType::ElementalSkill, {em(kSkillP3)}, HitKind::LunarBloom},  // E3: hold, second hit, per Verdant Dew
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP4), em(kSkillP5)}},  // E4: Frostgrove Sanctuary attack
    {kDendro, SkillType::ElementalSkill, {em_const(1.85)}, HitKind::LunarBloom},  // E4_C6
    {kDendro, SkillType::NormalAttack, {em_const(1.5)}, HitKind::LunarBloom},  // Normal_C6
};
constexpr int kHoldLunarBloom = 9;
constexpr int kMaxVerdantDew = 3;

// Second passive: her skill's DMG +0.04% per point of mastery, at most 32%.
// Lunar hits take no skill DMG bonus.
double skill_bonus(double em) { return std::clamp(em * 0.0004, 0.0, 0.32); }

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  const HitSpec hit = apply_row(row, c, b);
  if (index == kHoldLunarBloom) {
    const int dew = std::clamp(o.integer("verdant_dew", kMaxVerdantDew), 1, kMaxVerdantDew);
    if (dew > 1) scale_row(row, c, b, "草露", dew - 1.0);
  }
  if (c.has_talent2 && hit.kind == HitKind::Damage && hit.skill == SkillType::ElementalSkill)
    b.add_bonus("天赋2：奉向甘泉的沐濯", skill_bonus(own_mastery(g)));
  return hit;
}

struct Options {
  bool talent1_nascent, talent1_ascendant;
  double res_minus;
  double hymn_bloom, hymn_lunar_bloom;  // per point of mastery
  bool c2_bonus, c6;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const bool ascendant = at_least(c.party.moonsign, Moonsign::AscendantGleam);
  const bool talent1 = c.has_talent1 && o.flag("talent1");
  const bool hymn = o.flag("pale_hymn");
  const bool c2 = c.constellation >= 2 && o.flag("c2");
  const int q = c.skill3;
  Options v{talent1 && !ascendant && at_least(c.party.moonsign, Moonsign::NascentGleam), talent1 && ascendant,
            o.flag("skill_res_minus") ? value(kSkillResMinus, c) : 0.0,
            hymn ? talent_value(kPaleHymnBloom, q) + (c2 ? kC2PaleHymnBloom : 0.0) : 0.0,
            hymn ? talent_value(kPaleHymnLunarBloom, q) + (c2 ? kC2PaleHymnLunarBloom : 0.0) : 0.0,
            c2 && ascendant, c.constellation >= 6 && o.flag("c6") && ascendant};
  return make_effect(v, [](const Options& v, Attribute& g) {
    benediction::add_own(g, "菈乌玛：月兆祝赐·千籁恩宠");
    if (v.talent1_nascent)
      for (A a : {A::BloomCritical, A::HyperbloomCritical, A::BurgeonCritical})
        g.add_value(a, "天赋1：奉向霜夜的明光", kNascentReactionCritical);
    if (v.talent1_ascendant) {
      g.add_value(A::LunarBloomCritical, "天赋1：奉向霜夜的明光", kAscendantCritical);
      g.add_value(A::LunarBloomCriticalDamage, "天赋1：奉向霜夜的明光", kAscendantCriticalDamage);
    }
    if (v.res_minus > 0) {
      g.add_value(A::ResMinusDendro, "菈乌玛：圣言述咏·终宵永眠", v.res_minus);
      g.add_value(A::ResMinusHydro, "菈乌玛：圣言述咏·终宵永眠", v.res_minus);
    }
    if (v.hymn_bloom > 0) {
      const double k = v.hymn_bloom;
      for (A a : {A::ExtraDmgBloom, A::ExtraDmgHyperbloom, A::ExtraDmgBurgeon})
        g.add_edge1(A::ElementalMastery, a, [k](double em) { return k * em; }, "菈乌玛：苍色祷歌");
    }
    if (v.hymn_lunar_bloom > 0) {
      const double k = v.hymn_lunar_bloom;
      g.add_edge1(A::ElementalMastery, A::LunarBloomExtra, [k](double em) { return k * em; }, "菈乌玛：苍色祷歌");
    }
    if (v.c2_bonus) g.add_value(A::LunarBloomBonus, "二命：纺出那终北的告诫与述说", kC2LunarBloomBonus);
    if (v.c6) g.add_value(A::LunarBloomElevate, "六命：我愿将这血与泪奉予月明", kC6Elevate);
  });
}

const bool registered = register_character(CharacterName::Lauma, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
