// Arataki Itto: Geo claymore. His burst (Raging Oni King) turns his attacks
// Geo and adds ATK from his DEF; his second passive adds DEF to Arataki
// Kesagiri.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// Defines Itto's hits and his constellation 6 effect, and registers both under his name.
// damage_entry applies the row for an index, then layers on the burst state and the second
// passive, which can act on the same hit. The burst has no row of its own: it appears as an option
// that changes the other entries. The critical damage from constellation 6 goes through the
// attributes instead.
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

constexpr Param kNormalP1 = {{0.7923, 0.8568, 0.9213, 1.0134, 1.0779, 1.1516, 1.253, 1.3543, 1.4557, 1.5662, 1.6929, 1.8419, 1.9908, 2.1398, 2.3023}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.7637, 0.8258, 0.888, 0.9768, 1.039, 1.11, 1.2077, 1.3054, 1.403, 1.5096, 1.6317, 1.7753, 1.9189, 2.0625, 2.2191}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.9164, 0.991, 1.0656, 1.1722, 1.2468, 1.332, 1.4492, 1.5664, 1.6836, 1.8115, 1.958, 2.1303, 2.3027, 2.475, 2.6629}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{1.1722, 1.2677, 1.3631, 1.4994, 1.5948, 1.7039, 1.8538, 2.0037, 2.1537, 2.3172, 2.5047, 2.7251, 2.9455, 3.1659, 3.4063}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.9116, 0.9858, 1.06, 1.166, 1.2402, 1.325, 1.4416, 1.5582, 1.6748, 1.802, 1.9478, 2.1192, 2.2906, 2.462, 2.6489}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{1.9092, 2.0646, 2.22, 2.442, 2.5974, 2.775, 3.0192, 3.2634, 3.5076, 3.774, 4.0793, 4.4382, 4.7972, 5.1562, 5.5478}, TalentGroup::Normal};
// Placed after P7 to follow the row order, where Saichimonji comes after both Kesagiri entries.
constexpr Param kNormalP5 = {{0.9047, 0.9784, 1.052, 1.1572, 1.2308, 1.315, 1.4307, 1.5464, 1.6622, 1.7884, 1.9331, 2.1032, 2.2733, 2.4434, 2.6289}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.8183, 0.8849, 0.9516, 1.0467, 1.1133, 1.1894, 1.2941, 1.3988, 1.5035, 1.6176, 1.7318, 1.846, 1.9602, 2.0744, 2.1886}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.6363, 1.7695, 1.9027, 2.093, 2.2262, 2.3784, 2.5877, 2.797, 3.0063, 3.2346, 3.4629, 3.6912, 3.9196, 4.1479, 4.3762}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{2.0439, 2.2102, 2.3766, 2.6142, 2.7806, 2.9707, 3.2321, 3.4936, 3.755, 4.0402, 4.3254, 4.6106, 4.8957, 5.1809, 5.4661}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{3.072, 3.3024, 3.5328, 3.84, 4.0704, 4.3008, 4.608, 4.9152, 5.2224, 5.5296, 5.8368, 6.144, 6.528, 6.912, 7.296}, TalentGroup::Skill};

// Positions are the entry indices, and the trailing names are unchecked labels. The elements
// listed are those outside the burst state.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // KesagiriCombo
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // KesagiriFinal
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Saichimonji
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP9)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging3
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
};
// Not a hit multiplier: it is the share of DEF turned into ATK during the burst. In the tenth
// column, 2000 DEF gives 2000 * 1.0368 = 2073.6 ATK.
constexpr Param kBurstP2 = {{0.576, 0.6192, 0.6624, 0.72, 0.7632, 0.8064, 0.864, 0.9216, 0.9792, 1.0368, 1.0944, 1.152, 1.224, 1.296, 1.368}, TalentGroup::Burst};
// Must equal the positions of the two Kesagiri rows in kRows. Adding a row above them without
// changing these numbers would move the passive to other hits.
constexpr int kKesagiriCombo = 4, kKesagiriFinal = 5;

// The two bonuses are independent, so a Kesagiri hit in the burst state gets both the converted
// ATK and the extra DEF ratio.
HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  // Kept non-const, unlike in Albedo's routine, because infuse changes the hit before it is
  // returned.
  HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Applies to whichever entry is asked for, with no check on the index, so the skill hit E1 also
  // gains the converted ATK.
  if (o.flag("after_q")) {
    infuse(hit, kGeo);
    b.add_atk("荒泷一斗：怒目鬼王", g.get_value(AttributeName::DEF) * value(kBurstP2, c));
  }
  // Tests the index rather than the skill type because Saichimonji, index 6, is a charged attack
  // too and must not get the 0.35 of DEF.
  if ((index == kKesagiriCombo || index == kKesagiriFinal) && c.has_talent2) b.add_def_ratio("天赋2：赤鬼之血", 0.35);
  return hit;
}

// Returns null below constellation 6, as there is nothing to add. The 0 is a placeholder state,
// since the bonus is a fixed 0.7 and the lambda ignores its first argument.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues&) {
  if (c.constellation < 6) return nullptr;
  return make_effect(0, [](const int&, Attribute& g) {
    g.add_value(AttributeName::CriticalDamageChargedAttack, "荒泷一斗六命：在下荒泷一斗是也", 0.7);
  });
}

// Its initializer performs the registration during static initialization, handing over both
// functions.
const bool registered = register_character(CharacterName::AratakiItto, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
