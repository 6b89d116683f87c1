/*
 * Evaluates table-driven damage entries. Each row lists terms, a term's value is resolved at the
 * character's talent levels, and add_scaling routes it to the matching builder call.
 */
#include "core/character/entry_rows.h"

#include <fmt/format.h>

#include "core/common/error.h"

namespace zelo::rows {

TalentLevels talent_levels(const CharacterCommon& c) { return {c.skill1, c.skill2, c.skill3}; }

double value(const Param& p, const TalentLevels& l) { return talent_value(p.values, l.of(p.talent)); }
double value(const Param& p, const CharacterCommon& c) { return value(p, talent_levels(c)); }

// Without a parameter the factor is the whole value and the second parameter is not looked at.
// Otherwise a table value of 1.5, factor 2 and second value 3 give 9.
double term_value(const Term& t, const TalentLevels& l) {
  if (t.param == nullptr) return t.factor;
  double v = value(*t.param, l) * t.factor;
  if (t.times != nullptr) v *= value(*t.times, l);
  return v;
}

void add_scaling(DamageBuilder& b, Scale s, Label label, double v) {
  switch (s) {
    case Scale::Atk: b.add_atk_ratio(label, v); break;
    case Scale::Hp: b.add_hp_ratio(label, v); break;
    case Scale::Def: b.add_def_ratio(label, v); break;
    case Scale::Em: b.add_em_ratio(label, v); break;
    case Scale::Flat: b.add_extra_damage(label, v); break;
    // This case uses the fixed flat label and ignores the one passed in.
    case Scale::FlatPart: b.add_extra_damage(kFlatLabel, v); break;
    case Scale::None: break;
  }
}

// Terms accumulate in the builder; the returned hit says only what to compute.
HitSpec apply_row(const EntryRow& row, const TalentLevels& l, DamageBuilder& b) {
  for (const Term& t : row.terms)
    if (t.scale != Scale::None) add_scaling(b, t.scale, kMultiplierLabel, term_value(t, l));
  return HitSpec{row.element, row.skill, row.kind};
}

// Adds a further share of the row's ratios and leaves flat amounts out: with f at 0.5, an ATK term
// of 1.2 adds 0.6.
void scale_row(const EntryRow& row, const TalentLevels& l, DamageBuilder& b, Label label, double f) {
  for (const Term& t : row.terms)
    if (t.scale != Scale::None && t.scale != Scale::Flat && t.scale != Scale::FlatPart)
      add_scaling(b, t.scale, label, f * term_value(t, l));
}

const EntryRow& row_at(std::span<const EntryRow> rows, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
    internal_error(fmt::format("damage entry {} outside a table of {}", index, rows.size()));
  return rows[static_cast<std::size_t>(index)];
}

}  // namespace zelo::rows
