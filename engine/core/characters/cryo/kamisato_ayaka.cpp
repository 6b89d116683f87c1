// Kamisato Ayaka: Cryo sword. Her dash infuses her blade with Cryo; her
// passives raise normal and charged attacks and Cryo damage; her sixth
// constellation powers up a charged attack now and then.
#include "core/characters/cryo/kamisato_ayaka_tables.h"

namespace zelo {

namespace {

using namespace kamisato_ayaka;
using A = AttributeName;

struct Options {
  double attacks, cryo;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Options v{};
  if (c.has_talent1) v.attacks = 0.3 * o.number("talent1_rate");
  if (c.has_talent2) v.cryo = 0.18 * o.number("talent2_rate");
  return make_effect(v, [](const Options& v, Attribute& g) {
    if (v.attacks > 0) {
      g.add_value(A::BonusNormalAttack, "神里绫华天赋1：天罪国罪镇词", v.attacks);
      g.add_value(A::BonusChargedAttack, "神里绫华天赋1：天罪国罪镇词", v.attacks);
    }
    if (v.cryo > 0) g.add_value(A::BonusCryo, "神里绫华天赋2：寒天宣命祝词", v.cryo);
  });
}

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  HitSpec h = apply_row(row, talent_levels(c), b);
  if (o.flag("after_dash")) infuse(h, Element::Cryo);
  if ((index == Charged || index == ChargedTimes3) && o.flag("use_c6") && c.constellation >= 6)
    b.add_bonus("六命：间水月", 2.98);
  return h;
}

const bool registered = register_character(CharacterName::KamisatoAyaka, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
