// HuTao: Pyro polearm. Her skill turns her attacks Pyro and converts max HP
// into flat ATK (capped at four times base ATK).
#include <algorithm>
#include <memory>

#include "core/characters/pyro/hu_tao.h"

namespace zelo {

namespace {

using A = AttributeName;

// Each table runs from talent level 1 to 15. damage_entry reaches it through the pointer in
// kEntries and picks the value with talent_value.
const TalentTable kNormal1 = {0.4689, 0.5008, 0.5328, 0.5754, 0.6074, 0.6447, 0.6926, 0.7406,
                              0.7885, 0.8365, 0.8844, 0.9324, 0.9804, 1.0283, 1.0763};
const TalentTable kNormal2 = {0.4825, 0.5154, 0.5483, 0.5922, 0.6251, 0.6635, 0.7128, 0.7622,
                              0.8115, 0.8609, 0.9102, 0.9596, 1.0089, 1.0583, 1.1076};
const TalentTable kNormal3 = {0.6105, 0.6521, 0.6937, 0.7492, 0.7909, 0.8394, 0.9019, 0.9643,
                              1.0268, 1.0892, 1.1516, 1.2141, 1.2765, 1.3389, 1.4014};
const TalentTable kNormal4 = {0.6564, 0.7012, 0.7459, 0.8056, 0.8503, 0.9026, 0.9697, 1.0368,
                              1.104,  1.1711, 1.2382, 1.3054, 1.3725, 1.4396, 1.5068};
// The fifth normal attack strikes twice with different multipliers, so it has two tables and two
// entries, at positions 4 and 5.
const TalentTable kNormal51 = {0.3327, 0.3554, 0.3781, 0.4084, 0.431,  0.4575, 0.4915, 0.5256,
                               0.5596, 0.5936, 0.6277, 0.6617, 0.6957, 0.7298, 0.7638};
const TalentTable kNormal52 = {0.352, 0.376, 0.4,   0.432, 0.456, 0.484, 0.52, 0.556,
                               0.592, 0.628, 0.664, 0.7,   0.736, 0.772, 0.808};
const TalentTable kNormal6 = {0.8596, 0.9182, 0.9768, 1.0549, 1.1136, 1.1819, 1.2698, 1.3578,
                              1.4457, 1.5336, 1.6215, 1.7094, 1.7973, 1.8852, 1.9731};
const TalentTable kPlunging1 = {0.6542, 0.6988, 0.7434, 0.8029, 0.8475, 0.8995, 0.9664, 1.0333,
                                1.1002, 1.1671, 1.234,  1.301,  1.3679, 1.4348, 1.5017};
const TalentTable kPlunging2 = {1.3081, 1.3973, 1.4865, 1.6054, 1.6946, 1.7986, 1.9324, 2.0662,
                                2.2,    2.3338, 2.4676, 2.6013, 2.7351, 2.8689, 3.0027};
const TalentTable kPlunging3 = {1.6339, 1.7453, 1.8567, 2.0052, 2.1166, 2.2466, 2.4137, 2.5808,
                                2.7479, 2.915,  3.0821, 3.2492, 3.4163, 3.5834, 3.7505};
// Grows with the skill talent. From the second constellation damage_entry adds an HP ratio on top
// of this ATK ratio.
const TalentTable kBloodBlossom = {0.64,  0.688, 0.736, 0.8,  0.848, 0.896, 0.96, 1.024,
                                   1.088, 1.152, 1.216, 1.28, 1.36,  1.44,  1.52};
const TalentTable kBurst = {3.0327, 3.2143, 3.3959, 3.632,  3.8136, 3.9952, 4.2313, 4.4674,
                            4.7034, 4.9395, 5.1756, 5.4117, 5.6478, 5.8838, 6.1199};
// About 1.25 times kBurst at equal level, for example 3.7909 against 3.0327 at level 1. The entry
// index chooses between the two; the `le_50` option does not.
const TalentTable kBurstLow = {3.7909, 4.0179, 4.2449, 4.54,   4.767,  4.994,  5.2891, 5.5842,
                               5.8793, 6.1744, 6.4695, 6.7646, 7.0597, 7.3548, 7.6499};

// Tells damage_entry which of the character's three talent levels reads an entry's table.
enum class Talent { Normal, Skill, Burst };

struct Entry {
  // Points at a table with static storage, so it stays valid for the whole run. Building kEntries
  // takes just the addresses and does not read the tables' values.
  const TalentTable* table;
  Talent talent;
  SkillType skill;
  // The element without her skill's state; `after_e` replaces it with Pyro.
  Element element;
};

// The position in this array is the entry index that damage_entry receives, so reordering changes
// which hit a caller gets. There are 14 entries, 0 to 13.
const Entry kEntries[] = {
    {&kNormal1, Talent::Normal, SkillType::NormalAttack, Element::Physical},
    {&kNormal2, Talent::Normal, SkillType::NormalAttack, Element::Physical},
    {&kNormal3, Talent::Normal, SkillType::NormalAttack, Element::Physical},
    {&kNormal4, Talent::Normal, SkillType::NormalAttack, Element::Physical},
    {&kNormal51, Talent::Normal, SkillType::NormalAttack, Element::Physical},
    {&kNormal52, Talent::Normal, SkillType::NormalAttack, Element::Physical},
    {&kNormal6, Talent::Normal, SkillType::NormalAttack, Element::Physical},
    {&hu_tao::kCharged, Talent::Normal, SkillType::ChargedAttack, Element::Physical},
    {&kPlunging1, Talent::Normal, SkillType::PlungingAttackInAction, Element::Physical},
    {&kPlunging2, Talent::Normal, SkillType::PlungingAttackOnGround, Element::Physical},
    {&kPlunging3, Talent::Normal, SkillType::PlungingAttackOnGround, Element::Physical},
    {&kBloodBlossom, Talent::Skill, SkillType::ElementalSkill, Element::Pyro},
    {&kBurst, Talent::Burst, SkillType::ElementalBurst, Element::Pyro},
    {&kBurstLow, Talent::Burst, SkillType::ElementalBurst, Element::Pyro},
};
// Must be kept in step with kEntries: seven normal hits (0 to 6), one charged (7) and three
// plunges (8 to 10) come before it. A new row above it needs this number raised.
constexpr int kBloodBlossomIndex = 11;

// Carries the second passive's Pyro bonus. The condition is settled when the effect is created, so
// change_attribute just tests a flag and leaves the attributes alone when it is off.
class HuTaoEffect final : public CharacterEffect {
 public:
  explicit HuTaoEffect(bool active) : active_(active) {}
  void change_attribute(Attribute& g) const override {
    if (active_) g.add_value(A::BonusPyro, "胡桃天赋2：血之灶火", 0.33);
  }

 private:
  bool active_;
};

// An effect is returned even when the passive is locked or `le_50` is off; it is then inactive
// instead of null.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& config) {
  return std::make_unique<HuTaoEffect>(c.has_talent2 && config.flag("le_50"));
}

// Adds the talent multiplier first, then the extras that depend on the skill's state and the
// constellation, and returns the hit's element and type. Unlike the passive's bonus, the converted
// ATK is added here per hit and not written to the attributes.
HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& skill_config,
                     DamageBuilder& b) {
  const Entry& e = kEntries[index];
  const int level = e.talent == Talent::Normal ? c.skill1 : e.talent == Talent::Skill ? c.skill2 : c.skill3;
  b.add_atk_ratio("技能倍率", talent_value(*e.table, level));
  Element element = e.element;
  if (skill_config.flag("after_e")) {
    // With a conversion of 0.0626 and 800 base ATK, 30000 HP gives 1878 ATK. At 60000 HP the
    // product is 3756, so the cap of 3200 applies.
    b.add_atk("胡桃：彼岸蝶舞", hu_tao::paramita_extra_atk(c, g));
    // Covers each entry, so normal, charged and plunging hits lose their Physical element; the
    // skill and burst entries are Pyro already.
    element = Element::Pyro;
  }
  // The 0.1 is a ratio of HP, not a percentage bonus: 30000 HP adds 3000 to the hit's base.
  if (index == kBloodBlossomIndex && c.constellation >= 2) b.add_hp_ratio("二命：最不安神晴又复雨", 0.1);
  return HitSpec{element, e.skill, HitKind::Damage};
}

// The variable exists for its initializer, which registers both functions during static
// initialization.
const bool registered = register_character(CharacterName::HuTao, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
