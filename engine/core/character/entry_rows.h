// Damage entries as data: every entry of a member is a row of terms, each a
// talent parameter (or a constant) times a factor on one scaling. A member's
// file keeps only the extras its passives and constellations add on top of
// its rows.
#pragma once

#include <array>
#include <span>

#include "core/character/character.h"
#include "core/character/simple_effect.h"

namespace zelo::rows {

// One talent parameter of the game: 15 levels and the talent it belongs to,
// which decides the talent level it is read at.
struct Param {
  TalentTable values;
  TalentGroup talent;
};

// FlatPart is the flat part of a heal or shield, shown under its own label
// ("技能固定值") in breakdowns; Flat adds the same way under the row's label.
enum class Scale : std::uint8_t { None, Atk, Hp, Def, Em, Flat, FlatPart };

// param (times `times`, a parameter of another talent, when set) times factor.
// Without a parameter the term is the constant `factor`.
struct Term {
  const Param* param = nullptr;
  const Param* times = nullptr;
  double factor = 1.0;
  Scale scale = Scale::None;
};

constexpr Term atk(const Param& p, double f = 1.0) { return {&p, nullptr, f, Scale::Atk}; }
constexpr Term hp(const Param& p, double f = 1.0) { return {&p, nullptr, f, Scale::Hp}; }
constexpr Term def(const Param& p, double f = 1.0) { return {&p, nullptr, f, Scale::Def}; }
constexpr Term em(const Param& p, double f = 1.0) { return {&p, nullptr, f, Scale::Em}; }
constexpr Term flat(const Param& p, double f = 1.0) { return {&p, nullptr, f, Scale::Flat}; }
constexpr Term flat_part(const Param& p) { return {&p, nullptr, 1.0, Scale::FlatPart}; }
constexpr Term atk_times(const Param& p, const Param& q) { return {&p, &q, 1.0, Scale::Atk}; }
constexpr Term atk_const(double f) { return {nullptr, nullptr, f, Scale::Atk}; }
constexpr Term em_const(double f) { return {nullptr, nullptr, f, Scale::Em}; }

struct EntryRow {
  Element element;
  SkillType skill;
  std::array<Term, 3> terms;
  HitKind kind = HitKind::Damage;
};

// The zero-based talent levels the rows are read at; a member whose passive
// raises a talent level shifts them.
struct TalentLevels {
  int normal = 0, skill = 0, burst = 0;
  int of(TalentGroup t) const { return t == TalentGroup::Normal ? normal : t == TalentGroup::Skill ? skill : burst; }
};
TalentLevels talent_levels(const CharacterCommon& c);

double value(const Param& p, const TalentLevels& l);
double value(const Param& p, const CharacterCommon& c);
double term_value(const Term& t, const TalentLevels& l);

// Adds v to the builder's scaling factor s.
void add_scaling(DamageBuilder& b, Scale s, Label label, double v);

inline constexpr Label kMultiplierLabel = "技能倍率";
inline constexpr Label kFlatLabel = "技能固定值";

// Adds the row's terms ("技能倍率") and returns its hit.
HitSpec apply_row(const EntryRow& row, const TalentLevels& l, DamageBuilder& b);
// Adds f times the row's terms under `label`: a bonus that multiplies the
// hit's base damage rather than adding a damage bonus.
void scale_row(const EntryRow& row, const TalentLevels& l, DamageBuilder& b, Label label, double f);

// The same at the character's own talent levels.
inline HitSpec apply_row(const EntryRow& row, const CharacterCommon& c, DamageBuilder& b) {
  return apply_row(row, talent_levels(c), b);
}
inline void scale_row(const EntryRow& row, const CharacterCommon& c, DamageBuilder& b, Label label, double f) {
  scale_row(row, talent_levels(c), b, label, f);
}

// The row at `index`, checked against the table's length.
const EntryRow& row_at(std::span<const EntryRow> rows, int index);

using ::zelo::make_effect;

// The damage routine of a member whose entries have no extras.
template <const auto& Rows>
HitSpec plain_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  return apply_row(row_at(Rows, index), talent_levels(c), b);
}

// An infusion turns a damage hit of a normal, charged or plunging attack
// (as apply_row returned it) into the element.
inline void infuse(HitSpec& h, Element e) {
  if (h.kind == HitKind::Damage && is_infusable(h.skill)) h.element = e;
}

// Parameter arithmetic for entries that are sums or multiples of the game's
// parameters, precomputed so the row adds one multiplier.
constexpr TalentTable table_sum(const TalentTable& a, const TalentTable& b) {
  TalentTable out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = a[i] + b[i];
  return out;
}
constexpr TalentTable table_times(const TalentTable& a, double k) {
  TalentTable out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = a[i] * k;
  return out;
}

// Elemental mastery as an input of an effect: the member's own, without
// mastery shared to it by others.
inline double own_mastery(Attribute& g) { return g.get_value(AttributeName::ElementalMastery); }

}  // namespace zelo::rows
