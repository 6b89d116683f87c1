// Illuga: Geo polearm. His skill and burst scale on mastery and DEF; Q_C2 is
// Aedon's strike of his second constellation (400% mastery, 200% DEF, burst
// DMG). He raises the party's Moonsign and strengthens others' Geo and
// Lunar-Crystallize DMG (buffs IllugaTalent1, IllugaQ, IllugaC4); option
// q_active gives him his own Nightingale's Song (and the fourth
// constellation's DEF) while he is the active member.
#include <algorithm>

#include "core/characters/geo/illuga_tables.h"

namespace zelo {

namespace {

using namespace rows;
using namespace illuga;
using A = AttributeName;
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

constexpr Term em_const(double f) { return {nullptr, nullptr, f, Scale::Em}; }
constexpr Term def_const(double f) { return {nullptr, nullptr, f, Scale::Def}; }

constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged1
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {kGeo, SkillType::ElementalSkill, {em(kSkillP1), def(kSkillP2)}},  // E1
    {kGeo, SkillType::ElementalSkill, {em(kSkillP3), def(kSkillP4)}},  // E2
    {kGeo, SkillType::ElementalBurst, {em(kBurstP1), def(kBurstP2)}},  // Q1
    {kGeo, SkillType::ElementalBurst, {em_const(4.0), def_const(2.0)}},  // Q_C2
};

struct Options {
  SongShare song;
  bool c4;
};

// Nightingale's Song on his own Geo and Lunar-Crystallize DMG, from his whole
// mastery, while he is the active member.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  if (!o.flag("q_active")) return nullptr;
  const int members = c.has_talent2 ? std::clamp(o.integer("hydro_geo_count"), 1, 3) : 0;
  return make_effect(Options{song_share(c.skill3, members), c.constellation >= 4}, [](const Options& p, Attribute& g) {
    const double geo = p.song.geo, crystallize = p.song.crystallize;
    g.add_edge2(A::ElementalMastery, A::ElementalMasteryExtra, A::ExtraDmgGeo,
                [geo](double em, double extra) { return geo * (em + extra); }, "叶洛亚：夜莺之歌");
    g.add_edge2(A::ElementalMastery, A::ElementalMasteryExtra, A::LunarCrystallizeExtra,
                [crystallize](double em, double extra) { return crystallize * (em + extra); }, "叶洛亚：夜莺之歌");
    if (p.c4) g.add_value(A::DEFFixed, "四命：逐日之狼", 200);
  });
}

const bool registered = register_character(CharacterName::Illuga, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
