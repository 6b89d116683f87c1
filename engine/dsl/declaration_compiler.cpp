/*
 * Checks damage and property declarations against the catalog and appends one record for each to
 * the program. Each compile function fills a local record and pushes it last, so a thrown failure
 * leaves the program's lists as they were. Skill options travel as JSON text: constants are
 * written out, wrapped under the character's name and decoded by the catalog.
 */
#include "dsl/declaration_compiler.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "dsl/compile_failure.h"
#include "dsl/number_format.h"

namespace zelo::dsl {
namespace {

CharacterName find_character(const Expr& id, const FormulaCatalog& catalog) {
  const std::string& name = identifier_name(id);
  auto c = catalog.character(name);
  if (!c) fail_at(fmt::format("character name `{}` not found", name), id.span);
  return *c;
}

// A string literal's text (a JSON string literal, quotes included) read as
// an element name.
std::optional<Element> element_of(const std::string& text) {
  // With exceptions off, malformed text parses to a discarded value, which is not a string and so
  // ends as no element.
  auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_string()) return std::nullopt;
  return enum_from_name<Element>(kElementNames, j.get_ref<const std::string&>());
}

}  // namespace

std::string config_value_text(const ConstantValue& c) {
  if (const bool* b = std::get_if<bool>(&c)) return *b ? "true" : "false";
  if (const double* d = std::get_if<double>(&c)) return format_number(*d);
  // std::get throws on an empty constant, so callers must check has_constant first, as the damage
  // compiler does.
  return std::get<std::string>(c);
}

void compile_damage_declaration(const DamageDeclaration& d, SourceSpan where, const FormulaCatalog& catalog,
                                CompiledProgram& program) {
  DamageConfig out;
  out.name = identifier_name(*d.name);
  const std::string& character_id = identifier_name(*d.character);
  out.character = find_character(*d.character, catalog);

  const std::string& skill = identifier_name(*d.skill);
  auto index = catalog.skill_index(out.character, skill);
  out.transformative = skill == "transformative";
  // The name "transformative" needs no damage entry; any other name must have one, which makes the
  // dereference of index below valid.
  if (!index && !out.transformative)
    fail_at(fmt::format("character `{}` skill `{}` not found", character_id, skill), d.skill->span);
  out.skill = out.transformative ? 0 : *index;

  if (d.config) {
    std::string fields;
    for (const ObjectItem& item : std::get<ObjectLiteral>(d.config->node).items) {
      const Expr& value = *item.value;
      if (identifier_name(*item.key) == "fumo") {
        // A later "fumo" replaces an earlier one; it adds nothing to the JSON.
        const auto* s = value.as<StringLiteral>();
        if (!s) fail_at("fumo have to be a string", value.span);
        auto element = element_of(s->text);
        if (!element) fail_at(fmt::format("fumo have to be an element, got `{}`", s->text), value.span);
        out.infusion = element;
        continue;
      }
      // A folded comparison passes this check as a number: 1 < 2 is written as 1, not true.
      if (!has_constant(value.constant)) fail_at("skill config value not constant", value.span);
      fields += "\"" + identifier_name(*item.key) + "\": " + config_value_text(value.constant) + ",";
    }
    if (!fields.empty()) {
      // Each field ends in a comma and JSON allows none at the end. For HuTao with a: true and b:
      // 2, the text becomes { "HuTao": { "a": true,"b": 2 } }.
      fields.pop_back();
      std::string json = "{ \"" + character_id + "\": { " + fields + " } }";
      auto config = catalog.skill_config(json);
      if (!config) fail_at("skill config not exist", where);
      out.skill_config = std::move(*config);
    }
  }

  auto same_name = [&](const DamageConfig& other) { return other.name == out.name; };
  // Names are compared within damages only; properties have their own check against their own
  // list.
  if (std::any_of(program.damages.begin(), program.damages.end(), same_name))
    fail_at("damage name must be unique", d.name->span);
  program.damages.push_back(std::move(out));
}

void compile_prop_declaration(const PropDeclaration& p, const FormulaCatalog& catalog, CompiledProgram& program) {
  PropConfig out;
  out.name = identifier_name(*p.name);
  out.character = find_character(*p.character, catalog);
  const std::string& property = identifier_name(*p.property);
  auto kind = prop_kind_from_name(property);
  if (!kind) fail_at(fmt::format("prop name `{}` not found", property), p.property->span);
  out.property = *kind;
  auto same_name = [&](const PropConfig& other) { return other.name == out.name; };
  if (std::any_of(program.props.begin(), program.props.end(), same_name))
    fail_at("prop name must be unique", p.name->span);
  program.props.push_back(std::move(out));
}

}  // namespace zelo::dsl
