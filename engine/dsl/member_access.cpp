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

ZeloObjectDamageNumber figures(const DamageResult& r) { return {r.expectation, r.critical, r.non_critical}; }

ZeloObject from_normal_damage(const DamageOutput& d, const ZeloObject& key) {
  const std::string_view k = key_text(key, "Damage");
  auto reaction = [&](const std::optional<DamageResult>& r, std::string_view name) {
    if (!r) fail_run(RuntimeErrorKind::DamageNotFound, fmt::format("damage `{}` not exist", name));
    return ZeloObject::damage_number(figures(*r));
  };
  if (k == "normal" || k == "n") return ZeloObject::damage_number(figures(d.normal));
  if (k == "melt" || k == "m") return reaction(d.melt, "melt");
  if (k == "vaporize" || k == "v") return reaction(d.vaporize, "vaporize");
  if (k == "spread") return reaction(d.spread, "spread");
  if (k == "aggravate") return reaction(d.aggravate, "aggravate");
  fail_run(RuntimeErrorKind::DamageNotFound, fmt::format("damage `{}` not exist", k));
}

ZeloObject from_damage_number(const ZeloObjectDamageNumber& d, const ZeloObject& key) {
  const std::string_view k = key_text(key, "DamageNumber");
  if (k == "expectation" || k == "expect" || k == "e") return ZeloObject::number(d.expectation);
  if (k == "critical" || k == "crit" || k == "c") return ZeloObject::number(d.critical);
  if (k == "non_critical" || k == "non_crit" || k == "n") return ZeloObject::number(d.non_critical);
  fail_run(RuntimeErrorKind::DamageNotFound, fmt::format("damage value `{}` not exist", k));
}

ZeloObject from_transformative(const TransformativeDamage& t, const ZeloObject& key) {
  const std::string_view k = key_text(key, "TransformativeDamage");
  const std::array<std::pair<std::string_view, double>, 18> kMembers = {{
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
  for (const auto& [name, value] : kMembers)
    if (k == name) return ZeloObject::number(value);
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
    default:
      fail_run(RuntimeErrorKind::NotSupported, "not yet implemented");
  }
}

}  // namespace zelo::dsl
