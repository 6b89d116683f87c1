// Linnea: Geo bow. Lumi's Pound-Pound Pummeler (E1, one of its two hits) is
// Geo DMG; Heavy Overdrive Hammer (E2, struck only with Moondrifts nearby)
// and Million Ton Crush (E3) are Lunar-Crystallize DMG, all on her DEF. Her
// burst heals (QHeal1 on casting, QHeal2 continuously). Million Ton Crush
// spends up to five Field Catalog stacks at C1 (skill option crush_stacks)
// and has 150% more CRIT DMG at C2.
#include <algorithm>

#include "core/characters/geo/linnea_tables.h"
#include "core/character/moonsign_benediction.h"

namespace zelo {

namespace {

using namespace rows;
using namespace linnea;
using A = AttributeName;
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;
constexpr HitKind kLunar = HitKind::LunarCrystallize;

constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged1
    {kGeo, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged2
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging3
    {kGeo, SkillType::ElementalSkill, {def(kSkillP1)}},  // E1
    {kGeo, SkillType::ElementalSkill, {def(kSkillP2)}, kLunar},  // E2
    {kGeo, SkillType::ElementalSkill, {def(kSkillP3)}, kLunar},  // E3
    {kPhysical, SkillType::NoneType, {def(kBurstP2), flat_part(kBurstP1)}, HitKind::Heal},  // QHeal1
    {kPhysical, SkillType::NoneType, {def(kBurstP4), flat_part(kBurstP3)}, HitKind::Heal},  // QHeal2
};
constexpr int kCrush = 10;

double c6_factor(const CharacterCommon& c) { return c.constellation >= 6 ? kC6FieldCatalogFactor : 1.0; }

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  if (index != kCrush) return hit;
  const int stacks = std::clamp(o.integer("crush_stacks"), 0, kCrushStacks);
  if (c.constellation >= 1 && stacks > 0)
    b.add_extra_damage("一命：未完成的分类", stacks * kCrushStackDef * c6_factor(c) * g.get_value(A::DEF));
  if (c.constellation >= 2) b.add_critical_damage("二命：喜或悲的谕告", 1.5);
  return hit;
}

struct Options {
  double res_minus;
  bool own_mastery;
  double field_catalog;  // share of her DEF each Lunar-Crystallize hit gains
  bool harmony;
  int c4_stacks;
  bool c6;
};

// Her Moonsign Benediction on herself (LinneaTalent3 for the others), the
// first passive's Geo RES while Lumi is out (doubled at Ascendant Gleam), the
// second passive's mastery when it is hers (she or a member who is not a
// Moonsign character is on the field), and her constellations: Field Catalog
// on each of her Lunar-Crystallize hits, CRIT DMG after Moondrift Harmony,
// DEF after it (two stacks while she is on the field) and, at Ascendant
// Gleam, Lunar-Crystallize elevated.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const bool ascendant = at_least(c.party.moonsign, Moonsign::AscendantGleam);
  Options opts{c.has_talent1 && o.flag("lumi") ? (ascendant ? 0.3 : 0.15) : 0.0,
               c.has_talent2 && o.flag("talent2_own"),
               c.constellation >= 1 && o.flag("field_catalog") ? kFieldCatalogDef * c6_factor(c) : 0.0,
               c.constellation >= 2 && o.flag("harmony"),
               c.constellation >= 4 ? std::clamp(o.integer("c4_stack"), 0, 2) : 0,
               c.constellation >= 6 && ascendant};
  return make_effect(opts, [](const Options& p, Attribute& g) {
    g.add_edge1(A::DEF, A::LunarCrystallizeBase, [](double def) { return benediction_base(kBenedictionDef, def); },
                "莉奈娅天赋3：月兆祝赐·栖地考察");
    if (p.res_minus > 0) g.add_value(A::ResMinusGeo, "莉奈娅天赋1：野外观察手记", p.res_minus);
    if (p.own_mastery)
      g.add_edge1(A::DEF, A::ElementalMasteryExtra, EdgeFn::scale(0.05), "莉奈娅天赋2：万类博物图鉴");
    if (p.field_catalog > 0)
      g.add_edge1(A::DEF, A::LunarCrystallizeExtra, EdgeFn::scale(p.field_catalog), "一命：未完成的分类");
    if (p.harmony) g.add_value(A::CriticalDamageBase, "二命：喜或悲的谕告", 0.4);
    if (p.c4_stacks > 0) g.add_def_percentage("四命：专家的直感觉", 0.25 * p.c4_stacks);
    if (p.c6) g.add_value(A::LunarCrystallizeElevate, "六命：黄金猎犬之梦", 0.25);
  });
}

const bool registered = register_character(CharacterName::Linnea, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
