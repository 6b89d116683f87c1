/*
 * Decodes a configuration value against the option descriptors of the static tables.
 * decode_config_value finds the variant whose id equals the tag, decode_option_record walks that
 * variant's descriptors, and decode_option turns each field into doubles, with checked_number
 * testing the numeric ones. The variant lists are built once and only read afterwards. New options
 * in the tables are therefore decoded without a change here, as long as their kind is one that
 * decode_option handles.
 */
#include "api/decode_config.h"

#include <fmt/format.h>

#include "api/validate.h"

namespace zelo {

namespace {

// The id is a view, so the table it comes from must outlive the Variant.
struct Variant {
  std::string_view id;
  OptionList options;
};

// Members without options are left out, so their id is not a valid tag and a request has to send
// "NoConfig" for them.
template <class Span, class Get>
std::vector<Variant> variants_of(const Span& members, Get&& get) {
  std::vector<Variant> out;
  for (const auto& m : members)
    if (!get(m).empty()) out.push_back({m.id, get(m)});
  return out;
}

// The lists are function-local statics: the first call builds all five, whichever family it asks
// for, and the language makes that initialisation safe across threads. The returned reference
// stays valid until the program ends.
const std::vector<Variant>& variants(ConfigFamily f) {
  static const std::vector<Variant> character =
      variants_of(all_characters(), [](const CharacterStatic& c) { return c.config; });
  static const std::vector<Variant> skill =
      variants_of(all_characters(), [](const CharacterStatic& c) { return c.skill_config; });
  static const std::vector<Variant> weapon = variants_of(all_weapons(), [](const WeaponStatic& w) { return w.config; });
  static const std::vector<Variant> buff = variants_of(all_buffs(), [](const BuffStatic& b) { return b.config; });
  static const std::vector<Variant> tf =
      variants_of(all_target_functions(), [](const TargetFunctionStatic& t) { return t.config; });
  switch (f) {
    case ConfigFamily::Character: return character;
    case ConfigFamily::CharacterSkill: return skill;
    case ConfigFamily::Weapon: return weapon;
    case ConfigFamily::Buff: return buff;
    case ConfigFamily::TargetFunction: return tf;
  }
  // Reached only for a value outside the enumerators.
  return character;
}

// These names serve the error messages only; no lookup depends on them.
std::string_view family_name(ConfigFamily f) {
  switch (f) {
    case ConfigFamily::Character: return "CharacterConfig";
    case ConfigFamily::CharacterSkill: return "CharacterSkillConfig";
    case ConfigFamily::Weapon: return "WeaponConfig";
    case ConfigFamily::Buff: return "BuffConfig";
    case ConfigFamily::TargetFunction: return "TargetFunctionConfig";
  }
  return "";
}

// A number option within the catalogue's range (a choice: one of its
// labels), so that a set-up is one the interface could have made.
double checked_number(double v, std::string_view struct_name, const OptionDescriptor& d) {
  const std::string field = fmt::format("{}.{}", struct_name, d.name);
  // A range takes precedence over choices. Without one, a choice is a position among the labels,
  // so three labels give the limits 0 and 2. An option with neither only has to be finite.
  if (d.has_range) check_number_range(field, v, d.min, d.max);
  else if (!d.choices.empty()) check_number_range(field, v, 0, static_cast<double>(d.choices.size() - 1));
  else check_finite(field, v);
  return v;
}

// Whatever its kind, an option ends up as a list of doubles: a boolean as 1.0 or 0.0, an enum as
// its position in the name table, and eight entries for Elements8 where the others give one.
std::vector<double> decode_option(const Json& j, std::string_view struct_name, const OptionDescriptor& d) {
  switch (d.kind) {
    case OptionKind::Float: return {checked_number(decode_f64(j), struct_name, d)};
    case OptionKind::Int: return {checked_number(decode_i32(j), struct_name, d)};
    case OptionKind::UInt: return {checked_number(decode_u32(j), struct_name, d)};
    case OptionKind::Bool: return {decode_bool(j) ? 1.0 : 0.0};
    case OptionKind::Element:
      return {static_cast<double>(decode_unit_variant(j, kElementNames, "Element"))};
    case OptionKind::Skill:
      return {static_cast<double>(decode_unit_variant(j, kSkillTypeNames, "SkillType"))};
    case OptionKind::Elements8: {
      if (!j.is_array()) fail_type(j, "an array of length 8");
      // Tested apart from the type so that an array of seven is reported by its length and not as
      // a wrong type.
      if (j.size() != 8) throw DecodeError(fmt::format("invalid length {}, expected an array of length 8", j.size()));
      std::vector<double> out;
      for (const Json& b : j) out.push_back(decode_bool(b) ? 1.0 : 0.0);
      return out;
    }
  }
  return {0.0};
}

}  // namespace

// Each descriptor's field must be present, even where the catalogue has a default. The lists share
// one flat record and one set of values, so a name found in two lists is read from the same field.
// Keys that no descriptor names are not looked at.
OptionValues decode_option_record(const Json& j, std::string_view struct_name, std::span<const OptionList> lists) {
  FieldReader r(j, struct_name);
  OptionValues values;
  for (const OptionList& list : lists)
    for (const OptionDescriptor& d : list) values.set(d.name, decode_option(r.required(d.name), struct_name, d));
  return values;
}

ConfigValue decode_config_value(const Json& j, ConfigFamily family) {
  const TaggedVariant tag = decode_tagged(j, family_name(family));
  const std::vector<Variant>& all = variants(family);
  // Handled before the variant search because it is valid for every family and stands in none of
  // the lists. {"NoConfig": null} is accepted like the bare name; any other data fails.
  if (tag.name == "NoConfig") {
    if (tag.data != nullptr && !tag.data->is_null())
      throw DecodeError("invalid type: newtype variant, expected unit variant NoConfig");
    return {};
  }
  for (const Variant& v : all) {
    if (v.id != tag.name) continue;
    // A listed variant has at least one option, and options are required, so its bare name cannot
    // be enough.
    if (tag.data == nullptr)
      throw DecodeError(fmt::format("invalid type: unit variant, expected struct variant {}::{}", family_name(family), v.id));
    const OptionList lists[] = {v.options};
    return {tag.name, decode_option_record(*tag.data, fmt::format("variant {}::{}", family_name(family), v.id), lists)};
  }
  // Built only after the search has failed: "NoConfig" first, then the members of this family that
  // have options.
  std::vector<std::string> expected{"NoConfig"};
  for (const Variant& v : all) expected.emplace_back(v.id);
  fail_unknown_variant(tag.name, expected);
}

}  // namespace zelo
