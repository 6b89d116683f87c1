/*
 * Resolves one member step at a time. A damage value and a reaction key give a damage number, and
 * that value and a figure key give a plain number, while transformative damage gives a number in a
 * single step. Key texts are first turned into an enum value or a table index, and the value is
 * then fetched through it. The lookups report a miss as nullopt or a null pointer, and the access
 * functions turn that miss into a runtime failure.
 */
#include "dsl/member_access.h"

#include <array>

#include <fmt/format.h>

#include "dsl/runtime_error.h"

namespace zelo::dsl {
namespace {

// The key's text; member syntax gives the bare name, while an index with a
// string literal keeps its quotes and so never matches these keys.
// A view, so that each comparison below starts with the lengths.
std::string_view key_text(const ZeloObject& key, std::string_view object_name) {
  if (key.kind() != ValueKind::String)
    fail_run(RuntimeErrorKind::NotSupported,
             fmt::format("cannot access `{}` object with type `{}`", object_name, key.type()));
  return key.as_string();
}

// Positional initialisation: the order must stay expectation, critical, non-critical, the order in
// which the readers below name the fields.
ZeloObjectDamageNumber figures(const DamageResult& r) { return {r.expectation, r.critical, r.non_critical}; }

ZeloObject from_normal_damage(const DamageOutput& d, const ZeloObject& key) {
  const std::string_view k = key_text(key, "Damage");
  const auto reaction = damage_reaction_of(k);
  // Two different misses share one error kind. An unknown key is quoted as written, while a known
  // reaction this hit lacks is reported by its full name, so "m" on a hit without melt reads
  // "damage `melt` not exist".
  if (!reaction) fail_run(RuntimeErrorKind::DamageNotFound, fmt::format("damage `{}` not exist", k));
  const DamageResult* r = reaction_result(d, *reaction);
  if (!r) fail_run(RuntimeErrorKind::DamageNotFound, fmt::format("damage `{}` not exist", reaction_name(*reaction)));
  return ZeloObject::damage_number(figures(*r));
}

ZeloObject from_damage_number(const ZeloObjectDamageNumber& d, const ZeloObject& key) {
  const std::string_view k = key_text(key, "DamageNumber");
  const auto figure = damage_figure_of(k);
  if (!figure) fail_run(RuntimeErrorKind::DamageNotFound, fmt::format("damage value `{}` not exist", k));
  return ZeloObject::number(*figure == DamageFigure::Expectation ? d.expectation
                            : *figure == DamageFigure::Critical  ? d.critical
                                                                 : d.non_critical);
}

ZeloObject from_transformative(const TransformativeDamage& t, const ZeloObject& key) {
  const std::string_view k = key_text(key, "TransformativeDamage");
  // The index comes from a table built over default values, which works because the row order
  // never depends on the damage.
  if (const auto i = transformative_member_of(k)) return ZeloObject::number(transformative_members(t)[*i].second);
  fail_run(RuntimeErrorKind::NotSupported, fmt::format("`TransformativeDamage` doesn't have prop name `{}`", k));
}

}  // namespace

ZeloObject access_member(const ZeloObject& object, const ZeloObject& key) {
  switch (object.kind()) {
    case ValueKind::NormalDamage:
      return from_normal_damage(object.as_normal_damage(), key);
    case ValueKind::DamageNumber:
      return from_damage_number(object.as_damage_number(), key);
    case ValueKind::TransformativeDamage:
      return from_transformative(object.as_transformative(), key);
    // Every other kind fails here before its key is looked at.
    default:
      fail_run(RuntimeErrorKind::NotSupported, "not yet implemented");
  }
}

std::optional<DamageReaction> damage_reaction_of(std::string_view k) {
  if (k == "normal" || k == "n") return DamageReaction::Normal;
  if (k == "melt" || k == "m") return DamageReaction::Melt;
  if (k == "vaporize" || k == "v") return DamageReaction::Vaporize;
  if (k == "spread") return DamageReaction::Spread;
  if (k == "aggravate") return DamageReaction::Aggravate;
  return std::nullopt;
}

// "n" depends on the step: it means normal on a damage but non-critical on a damage number, so
// `d.n.n` is the non-critical figure of the normal result.
std::optional<DamageFigure> damage_figure_of(std::string_view k) {
  if (k == "expectation" || k == "expect" || k == "e") return DamageFigure::Expectation;
  if (k == "critical" || k == "crit" || k == "c") return DamageFigure::Critical;
  if (k == "non_critical" || k == "non_crit" || k == "n") return DamageFigure::NonCritical;
  return std::nullopt;
}

std::string_view reaction_name(DamageReaction r) {
  // Indexed by the enum's value, so the names must follow the order of DamageReaction.
  constexpr std::string_view kNames[] = {"normal", "melt", "vaporize", "spread", "aggravate"};
  return kNames[static_cast<int>(r)];
}

const DamageResult* reaction_result(const DamageOutput& d, DamageReaction r) {
  // Also in enum order. The null entry only holds the place of Normal, whose result is not
  // optional and is returned before the table is read.
  const std::optional<DamageResult>* reactions[] = {nullptr, &d.melt, &d.vaporize, &d.spread, &d.aggravate};
  if (r == DamageReaction::Normal) return &d.normal;
  const auto& found = *reactions[static_cast<int>(r)];
  // The pointer leads into `d` and is valid only while `d` lives.
  return found ? &*found : nullptr;
}

// Must pick the same field per figure as from_damage_number. The last branch takes whatever is
// neither Expectation nor Critical.
double figure_value(const DamageResult& r, DamageFigure f) {
  return f == DamageFigure::Expectation ? r.expectation : f == DamageFigure::Critical ? r.critical : r.non_critical;
}

std::array<std::pair<std::string_view, double>, kTransformativeMemberCount> transformative_members(
    const TransformativeDamage& t) {
  // Superconduct has two spellings, so 18 rows carry 17 values. Fewer rows than the declared count
  // would still compile, leaving rows with an empty key and 0.
  return {{
      {"swirl_cryo", t.swirl_cryo},
      {"swirl_hydro", t.swirl_hydro},
      {"swirl_pyro", t.swirl_pyro},
      {"swirl_electro", t.swirl_electro},
      {"overload", t.overload},
      {"electro_charged", t.electro_charged},
      {"shatter", t.shatter},
      {"superconduct", t.superconduct},
      {"super_conduct", t.superconduct},
      {"bloom", t.bloom},
      {"hyperbloom", t.hyperbloom},
      {"burgeon", t.burgeon},
      {"burning", t.burning},
      {"crystallize", t.crystallize},
      {"lunar_charged", t.lunar_charged.expectation},
      {"lunar_charged_strike", t.lunar_charged_strike},
      {"lunar_crystallize", t.lunar_crystallize.expectation},
      {"lunar_crystallize_strike", t.lunar_crystallize_strike},
  }};
}

std::optional<std::size_t> transformative_member_of(std::string_view key) {
  // Only the keys matter here, so default damage will do: "bloom" gives 9 for any damage.
  const auto members = transformative_members(TransformativeDamage{});
  for (std::size_t i = 0; i < members.size(); ++i)
    if (members[i].first == key) return i;
  return std::nullopt;
}

}  // namespace zelo::dsl
