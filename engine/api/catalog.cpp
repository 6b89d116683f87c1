/*
 * Builds one JSON tree out of the static tables of characters, weapons, buffs, target functions
 * and artifact sets. export_catalog calls one builder for each family; a builder walks its table
 * in order, turns enum values into names by index and passes option lists through descriptors().
 * The option names, ranges and choices written here come from the same descriptors that
 * decode_config.cpp checks requests against. Nothing is cached, so each call builds the tree
 * again.
 */
#include "api/catalog.h"

#include "core/buff/buff.h"
#include "core/catalog/static_data.h"
#include "core/character/character.h"
#include "core/target_function/target_function.h"
#include "core/weapon/weapon.h"

namespace zelo {

namespace {

Json text3(const Text3& t) { return Json{{"zh", t.zh}, {"en", t.en}, {"ja", t.ja}}; }

// A descriptor stores its default as a double whatever the option's kind, and this turns it back
// into the JSON type a request would carry. For Bool 0.0 becomes false, for Int 2.0 becomes the
// integer 2, and for Element or Skill the number is an index into the name table and must lie
// within it.
Json default_of(const OptionDescriptor& d) {
  switch (d.kind) {
    case OptionKind::Bool: return d.default_value != 0.0;
    case OptionKind::Element: return kElementNames[static_cast<int>(d.default_value)];
    case OptionKind::Skill: return kSkillTypeNames[static_cast<int>(d.default_value)];
    // default_value is not read for this kind: the default is eight times false, the length
    // decode_option demands.
    case OptionKind::Elements8: return Json::array({false, false, false, false, false, false, false, false});
    case OptionKind::Int:
    case OptionKind::UInt: return static_cast<std::int64_t>(d.default_value);
    case OptionKind::Float: return d.default_value;
  }
  // Reached only when the kind is none of the enumerators above.
  return nullptr;
}

// Turns an option list into JSON. "min" and "max" are present on each option and null without a
// range, while "options" and "hidden" appear only where they apply.
Json descriptors(OptionList list) {
  Json out = Json::array();
  for (const OptionDescriptor& d : list) {
    Json o{{"name", d.name}, {"type", d.client_type}, {"default", default_of(d)}};
    o["min"] = d.has_range ? Json(d.min) : Json(nullptr);
    o["max"] = d.has_range ? Json(d.max) : Json(nullptr);
    // The labels are for display; the value sent back is a label's position. With three labels
    // checked_number takes 0 to 2 as the limits, unless the descriptor also has a range of its
    // own.
    if (!d.choices.empty()) {
      Json choices = Json::array();
      for (std::string_view c : d.choices) choices.push_back(c);
      o["options"] = choices;
    }
    if (d.client_hidden) o["hidden"] = true;
    out.push_back(o);
  }
  return out;
}

// Indexed by the entry's group value, so the order must follow that enum.
constexpr const char* kTalentGroups[] = {"normal", "skill", "burst"};

// Characters that are not implemented are listed too, and the "implemented" flag tells them apart.
// The other families work the same way, except artifact sets, which carry no such flag.
Json characters() {
  Json out = Json::array();
  for (const CharacterStatic& c : all_characters()) {
    Json entries = Json::array();
    // "index" is the entry's position in the table, so inserting or reordering entries renumbers
    // the skills that follow.
    for (std::size_t i = 0; i < c.entries.size(); ++i)
      entries.push_back(Json{{"index", i}, {"id", c.entries[i].id},
                             {"group", kTalentGroups[static_cast<int>(c.entries[i].group)]}});
    Json talents = Json::array();
    for (const Text3& t : c.talent_names) talents.push_back(text3(t));
    out.push_back(Json{{"name", c.id},
                       {"element", kElementNames[static_cast<int>(c.element)]},
                       {"weapon", kWeaponTypeNames[static_cast<int>(c.weapon_type)]},
                       {"star", c.star},
                       {"display_name", text3(c.display_name)},
                       {"talent_names", talents},
                       {"skills", entries},
                       {"config", descriptors(c.config)},
                       {"skill_config", descriptors(c.skill_config)},
                       {"implemented", character_implemented(c.name)}});
  }
  return out;
}

Json weapons() {
  Json out = Json::array();
  for (const WeaponStatic& w : all_weapons())
    out.push_back(Json{{"name", w.id},
                       {"type", kWeaponTypeNames[static_cast<int>(w.weapon_type)]},
                       {"star", w.star},
                       {"display_name", text3(w.display_name)},
                       {"passive_name", text3(w.passive_name)},
                       {"passive_description", text3(w.passive_description)},
                       {"config", descriptors(w.config)},
                       {"implemented", weapon_implemented(w.name)}});
  return out;
}

Json buffs() {
  Json out = Json::array();
  for (const BuffStatic& b : all_buffs())
    out.push_back(Json{{"name", b.id},
                       {"genre", kBuffGenreNames[static_cast<int>(b.genre)]},
                       {"config", descriptors(b.config)},
                       {"implemented", buff_implemented(b.name)}});
  return out;
}

// A target function with an owner carries that character's name under "for"; one without an owner
// is marked "common".
Json target_functions() {
  Json out = Json::array();
  for (const TargetFunctionStatic& t : all_target_functions())
    out.push_back(Json{{"name", t.id},
                       {"for", t.owner ? Json(kCharacterNames[static_cast<int>(*t.owner)]) : Json("common")},
                       {"config", descriptors(t.config)},
                       {"implemented", target_function_implemented(t.name)}});
  return out;
}

// An empty config_key is written as null and means the set takes no options in a request. The two
// option lists are shown apart here, yet decode_set_configs reads both from one flat record under
// config_key.
Json artifact_sets() {
  Json out = Json::array();
  for (const ArtifactSetStatic& s : all_artifact_sets())
    out.push_back(Json{{"name", s.id},
                       {"display_name", text3(s.display_name)},
                       {"config_key", s.config_key.empty() ? Json(nullptr) : Json(s.config_key)},
                       {"config2", descriptors(s.config2)},
                       {"config4", descriptors(s.config4)}});
  return out;
}

}  // namespace

Json export_catalog() {
  return Json{{"characters", characters()},
              {"weapons", weapons()},
              {"buffs", buffs()},
              {"target_functions", target_functions()},
              {"artifact_sets", artifact_sets()}};
}

}  // namespace zelo
