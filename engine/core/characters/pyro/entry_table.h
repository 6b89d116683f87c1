// Damage entries as data, shared by the Pyro and Hydro members: each entry is a
// row of up to three terms, a talent parameter (or a constant from a passive's
// text) times a factor on one scaling. A member's file keeps only the extras
// its passives and constellations add on top of its rows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "core/character/character.h"

namespace zelo::table {

// One talent parameter of the game: 15 levels and the talent whose level reads it.
struct Param {
  TalentTable values;
  TalentGroup talent;
};

enum class Scale : std::uint8_t { None, Atk, Hp, Def, Em, Flat };

// factor times the parameter's value; without a parameter, the constant factor.
struct Term {
  const Param* param = nullptr;
  double factor = 1.0;
  Scale scale = Scale::None;
};

constexpr Term atk(const Param& p, double f = 1.0) { return {&p, f, Scale::Atk}; }
constexpr Term hp(const Param& p, double f = 1.0) { return {&p, f, Scale::Hp}; }
constexpr Term def(const Param& p, double f = 1.0) { return {&p, f, Scale::Def}; }
constexpr Term em(const Param& p, double f = 1.0) { return {&p, f, Scale::Em}; }
constexpr Term flat(const Param& p, double f = 1.0) { return {&p, f, Scale::Flat}; }
constexpr Term atk_const(double f) { return {nullptr, f, Scale::Atk}; }

struct Row {
  SkillType skill;
  Element element;
  std::array<Term, 3> terms;
  HitKind kind = HitKind::Damage;
};

inline constexpr Label kMultiplierLabel = "技能倍率";

// The zero-based level of a talent group.
int level_of(const CharacterCommon& c, TalentGroup t);
// A parameter at its talent's level; fails outside levels 1 to 15.
double value(const Param& p, const CharacterCommon& c);
double term_value(const Term& t, const CharacterCommon& c);

// Adds v to the builder's factor for scaling s.
void add_scaling(DamageBuilder& b, Scale s, Label label, double v);

// Adds the row's terms as "技能倍率" and returns its hit.
HitSpec apply_row(const Row& row, const CharacterCommon& c, DamageBuilder& b);
// Adds f times the row's scaling terms under `label`: an increase that
// multiplies the hit's own multiplier ("deals 160% of its original DMG").
void scale_row(const Row& row, const CharacterCommon& c, DamageBuilder& b, Label label, double f);

// The row at a position, checked against the table's length.
const Row& row_at(std::span<const Row> rows, int index);

// Normal, charged and plunging attacks take an infusion's element; other hits keep theirs.
inline Element infused(const Row& row, Element e) { return is_infusable(row.skill) ? e : row.element; }

// The damage routine of a member whose rows are all there is.
template <const auto& Rows>
HitSpec plain_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  return apply_row(row_at(Rows, index), c, b);
}

// A character effect whose whole behaviour is one function of its captured options.
template <class Options>
class SimpleEffect final : public CharacterEffect {
 public:
  using Apply = void (*)(const Options&, Attribute&);
  SimpleEffect(Options o, Apply apply) : options_(o), apply_(apply) {}
  void change_attribute(Attribute& g) const override { apply_(options_, g); }

 private:
  Options options_;
  Apply apply_;
};

template <class Options>
std::unique_ptr<CharacterEffect> make_effect(Options o, typename SimpleEffect<Options>::Apply apply) {
  return std::make_unique<SimpleEffect<Options>>(o, apply);
}

}  // namespace zelo::table
