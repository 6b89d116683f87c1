// The Dendro Traveler (Aether): Dendro sword. The Lea Lotus Lamp's
// Overflowing Lotuslight (first passive, option talent1_stack) raises the
// mastery of the character in it, the Traveler too; the party's share is the
// buff AetherDendroTalent1, and the sixth constellation's bonus AetherDendroC6.
// The second passive turns the Traveler's own mastery into skill and burst
// damage.
#include <algorithm>

#include "core/character/entry_rows.h"
#include "core/characters/traveller_attack.h"

namespace zelo {

namespace {

using namespace rows;
using namespace traveller;
constexpr Element kDendro = Element::Dendro;
constexpr Element kPhysical = Element::Physical;

constexpr Param kSkillP1 = {{2.304, 2.4768, 2.6496, 2.88, 3.0528, 3.2256, 3.456, 3.6864, 3.9168, 4.1472, 4.3776, 4.608, 4.896, 5.184, 5.472}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.8016, 0.8617, 0.9218, 1.002, 1.0621, 1.1222, 1.2024, 1.2826, 1.3627, 1.4429, 1.523, 1.6032, 1.7034, 1.8036, 1.9038}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{4.008, 4.3086, 4.6092, 5.01, 5.3106, 5.6112, 6.012, 6.4128, 6.8136, 7.2144, 7.6152, 8.016, 8.517, 9.018, 9.519}, TalentGroup::Burst};

constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal5
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged11
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged12
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1: a lamp attack
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2: the explosion after Pyro
};

// Second passive: 0.15% skill damage and 0.1% burst damage per point of mastery.
constexpr double kSkillBonusPerMastery = 0.0015;
constexpr double kBurstBonusPerMastery = 0.001;

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  if (!c.has_talent2) return hit;
  if (hit.skill == SkillType::ElementalSkill)
    b.add_bonus("天赋2：繁庑的丛草", kSkillBonusPerMastery * own_mastery(g));
  if (hit.skill == SkillType::ElementalBurst)
    b.add_bonus("天赋2：繁庑的丛草", kBurstBonusPerMastery * own_mastery(g));
  return hit;
}

struct Lamp {
  double mastery;
  bool c6;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double stacks = c.has_talent1 ? std::clamp(o.number("talent1_stack"), 0.0, 10.0) : 0.0;
  const Lamp v{6.0 * stacks, c.constellation >= 6 && o.flag("c6")};
  if (v.mastery <= 0 && !v.c6) return nullptr;
  return make_effect(v, [](const Lamp& v, Attribute& g) {
    if (v.mastery > 0) g.add_value(AttributeName::ElementalMastery, "草主天赋1：蔓生的埜草", v.mastery);
    if (v.c6) g.add_value(AttributeName::BonusDendro, "草主六命：蕴思的霜草", 0.12);
  });
}

const bool registered = register_character(CharacterName::AetherDendro, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
