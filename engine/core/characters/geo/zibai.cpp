// Zibai: Geo sword. Heaven and Earth Made Manifest puts her in Lunar Phase
// Shift, whose attack string (ENormal..., ECharged...) deals Geo DMG on DEF.
// Spirit Steed's Stride's second hit (E2), her burst's second hit (Q2) and,
// at Ascendant Gleam, an additional hit after the fourth attack
// (ENormal4Extra) are Lunar-Crystallize DMG. Skill options: the first
// passive's Selenic Descent (selenic_descent, 60% DEF on E2, 550% more at C2
// with Ascendant Gleam), the first Stride of a Phase Shift at C1
// (first_stride, +220%) and the fourth constellation's Scattermoon Splendor
// (scattermoon, the additional hit at 250%).
#include <algorithm>

#include "core/character/moonsign_benediction.h"
#include "core/characters/geo/zibai_tables.h"

namespace zelo {

namespace {

using namespace rows;
using namespace zibai;
using A = AttributeName;
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;
constexpr HitKind kLunar = HitKind::LunarCrystallize;

constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged11
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged12
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {kGeo, SkillType::NormalAttack, {def(kSkillP6)}},  // ENormal1
    {kGeo, SkillType::NormalAttack, {def(kSkillP7)}},  // ENormal2
    {kGeo, SkillType::NormalAttack, {def(kSkillP8)}},  // ENormal31
    {kGeo, SkillType::NormalAttack, {def(kSkillP9)}},  // ENormal32
    {kGeo, SkillType::NormalAttack, {def(kSkillP10)}},  // ENormal4
    {kGeo, SkillType::ChargedAttack, {def(kSkillP11)}},  // ECharged11
    {kGeo, SkillType::ChargedAttack, {def(kSkillP12)}},  // ECharged12
    {kGeo, SkillType::ElementalSkill, {def(kSkillP1)}},  // E1
    {kGeo, SkillType::ElementalSkill, {def(kSkillP2)}, kLunar},  // E2
    {kGeo, SkillType::NormalAttack, {def(kSkillP3)}, kLunar},  // ENormal4Extra
    {kGeo, SkillType::ElementalBurst, {def(kBurstP1)}},  // Q1
    {kGeo, SkillType::ElementalBurst, {def(kBurstP2)}, kLunar},  // Q2
};
constexpr int kStride2 = 18, kNormal4Extra = 19;

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  const HitSpec hit = apply_row(row, c, b);
  if (index == kStride2) {
    if (c.has_talent1 && o.flag("selenic_descent")) {
      const double def = g.get_value(A::DEF);
      b.add_extra_damage("天赋1：月下素娥降仙", 0.6 * def);
      if (c.constellation >= 2 && at_least(c.party.moonsign, Moonsign::AscendantGleam))
        b.add_extra_damage("二命：化于生而死于尸", 5.5 * def);
    }
    if (c.constellation >= 1 && o.flag("first_stride")) b.add_bonus("一命：出勃然而入寥然", 2.2);
  }
  // "250% of the original damage": the hit's own scaling once and a half more.
  if (index == kNormal4Extra && c.constellation >= 4 && o.flag("scattermoon"))
    scale_row(row, c, b, "四命：魂魄往而身从之", 1.5);
  return hit;
}

struct Options {
  int geo_members, hydro_members;
  bool c2, c6;
  double c6_points;
};

// Her Moonsign Benediction on herself (the party's other members take it as
// the buff ZibaiTalent3), the second passive per other Geo and Hydro member,
// the second constellation's bonus while in Lunar Phase Shift and the sixth's
// elevation per point of Phase Shift Radiance spent above 70.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Options opts{c.has_talent2 ? std::clamp(o.integer("geo_count"), 0, 3) : 0,
               c.has_talent2 ? std::clamp(o.integer("hydro_count"), 0, 3) : 0,
               c.constellation >= 2 && o.flag("phase_shift"), c.constellation >= 6,
               std::clamp(o.number("c6_points"), 0.0, 100.0)};
  return make_effect(opts, [](const Options& p, Attribute& g) {
    g.add_edge1(A::DEF, A::LunarCrystallizeBase, [](double def) { return benediction_base(kBenedictionDef, def); },
                "兹白天赋3：月兆祝赐·浮明若流");
    if (p.geo_members > 0) g.add_def_percentage("兹白天赋2：叠嶂峦岫出云", 0.15 * p.geo_members);
    if (p.hydro_members > 0) g.add_value(A::ElementalMastery, "兹白天赋2：叠嶂峦岫出云", 60.0 * p.hydro_members);
    if (p.c2) g.add_value(A::LunarCrystallizeBonus, "二命：化于生而死于尸", 0.3);
    if (p.c6 && p.c6_points > 0) g.add_value(A::LunarCrystallizeElevate, "六命：天地忽如一远行", 0.016 * p.c6_points);
  });
}

const bool registered = register_character(CharacterName::Zibai, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
