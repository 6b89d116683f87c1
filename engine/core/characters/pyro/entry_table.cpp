/*
 * Turns a damage entry stored as data into calls on a DamageBuilder. A caller fetches a row with
 * row_at and passes it to apply_row, which sends each used term through term_value and
 * add_scaling. scale_row walks the same terms again under another label, for bonuses that multiply
 * the hit's own ratios.
 */
#include "core/characters/pyro/entry_table.h"

#include <fmt/format.h>

#include "core/common/error.h"

namespace zelo::table {

int level_of(const CharacterCommon& c, TalentGroup t) {
  return t == TalentGroup::Normal ? c.skill1 : t == TalentGroup::Skill ? c.skill2 : c.skill3;
}

double value(const Param& p, const CharacterCommon& c) { return talent_value(p.values, level_of(c, p.talent)); }

double term_value(const Term& t, const CharacterCommon& c) {
  // A term without a parameter ignores talent levels: atk_const(0.8) yields 0.8 at each level.
  return t.param == nullptr ? t.factor : t.factor * value(*t.param, c);
}

void add_scaling(DamageBuilder& b, Scale s, Label label, double v) {
  switch (s) {
    case Scale::Atk: b.add_atk_ratio(label, v); break;
    case Scale::Hp: b.add_hp_ratio(label, v); break;
    case Scale::Def: b.add_def_ratio(label, v); break;
    case Scale::Em: b.add_em_ratio(label, v); break;
    case Scale::Flat: b.add_extra_damage(label, v); break;
    case Scale::None: break;
  }
}

HitSpec apply_row(const Row& row, const CharacterCommon& c, DamageBuilder& b) {
  for (const Term& t : row.terms)
    if (t.scale != Scale::None) add_scaling(b, t.scale, kMultiplierLabel, term_value(t, c));
  return HitSpec{row.element, row.skill, row.kind};
}

// Flat terms are left out, so only stat ratios grow by f.
void scale_row(const Row& row, const CharacterCommon& c, DamageBuilder& b, Label label, double f) {
  for (const Term& t : row.terms)
    if (t.scale != Scale::None && t.scale != Scale::Flat) add_scaling(b, t.scale, label, f * term_value(t, c));
}

const Row& row_at(std::span<const Row> rows, int index) {
  // The sign is tested before the cast, since a negative int becomes a huge size_t.
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
    internal_error(fmt::format("damage entry {} outside a table of {}", index, rows.size()));
  return rows[static_cast<std::size_t>(index)];
}

}  // namespace zelo::table
