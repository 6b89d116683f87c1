/*
 * Builds the engine's request records from JSON, from single stats up to whole optimisation
 * requests. Each record decoder opens a FieldReader, reads its fields through smaller decoders
 * and, where a rule spans several fields, checks the finished record before returning it. Checks
 * that need two records, such as a skill index against its character, sit in the decoder that
 * holds both. FieldReader looks up only the keys it is asked for, so extra keys in those records
 * pass unnoticed.
 */
#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "api/decode_config.h"
#include "api/echo_text.h"
#include "api/records.h"
#include "api/prepare.h"
#include "api/validate.h"
#include "app/common/entry_expectation.h"
#include "app/common/run_control.h"

namespace zelo {

namespace {
// The position in `names` is cast straight to the enum, so the enum must count from 0 in the order
// of its name table.
template <class Enum, std::size_t N>
Enum unit(const Json& j, const std::array<std::string_view, N>& names, std::string_view enum_name) {
  return static_cast<Enum>(decode_unit_variant(j, names, enum_name));
}

// An absent field and an explicit null both give nullopt. A field that is present but wrong still
// throws from its decoder.
template <class T, class F>
std::optional<T> opt(const FieldReader& r, std::string_view key, F&& decode) {
  if (const Json* v = r.optional(key)) return decode(*v);
  return std::nullopt;
}

// An optional number, finite when given.
std::optional<double> opt_f64(const FieldReader& r, std::string_view record, std::string_view key) {
  const std::optional<double> v = opt<double>(r, key, decode_f64);
  // The label joins record and key, as in "ConstraintConfig.hp_min", so the failure names the
  // field.
  if (v) check_finite(fmt::format("{}.{}", record, key), *v);
  return v;
}

// A stat travels as a two-item array, name first and number second.
StatValue decode_stat_pair(const Json& j) {
  if (!j.is_array()) fail_type(j, "a tuple of size 2");
  // The length must be settled before j[0] and j[1], since indexing a const array past its end is
  // undefined in the JSON library.
  if (j.size() != 2) throw DecodeError(fmt::format("invalid length {}, expected a tuple of size 2", j.size()));
  return {decode_stat_name(j[0]), decode_f64(j[1])};
}

// Order and repeats are kept, and an empty array gives an empty list.
std::vector<StatName> decode_stat_list(const Json& j) { return decode_array<StatName>(j, decode_stat_name); }
}  // namespace

StatName decode_stat_name(const Json& j) { return unit<StatName>(j, kStatNames, "StatName"); }
Element decode_element(const Json& j) { return unit<Element>(j, kElementNames, "Element"); }
ArtifactSetName decode_artifact_set_name(const Json& j) {
  return unit<ArtifactSetName>(j, kArtifactSetNames, "ArtifactSetName");
}

// Accepts a null pointer as well as a JSON null, and both mean no infusion. Anything else must be
// an element's name.
std::optional<Element> decode_infusion(const Json* j) {
  if (j == nullptr || j->is_null()) return std::nullopt;
  return decode_element(*j);
}

namespace {
// All four fields are required: a contributor has no defaults to fall back on.
LunarContributor decode_lunar_contributor(const Json& j) {
  FieldReader r(j, "LunarContributor");
  LunarContributor c;
  c.reaction = unit<LunarReaction>(r.required("reaction"), kLunarReactionNames, "LunarReaction");
  c.damage = decode_f64(r.required("damage"));
  c.crit_rate = decode_f64(r.required("crit_rate"));
  c.crit_damage = decode_f64(r.required("crit_damage"));
  return c;
}
}  // namespace

// Every field is optional, and one left out keeps the default PartyState gives it. An empty object
// is therefore a valid party.
PartyState decode_party(const Json& j) {
  FieldReader r(j, "PartyInterface");
  PartyState p;
  if (const Json* m = r.optional("moonsign")) p.moonsign = unit<Moonsign>(*m, kMoonsignNames, "Moonsign");
  if (const Json* b = r.optional("secret_rite")) p.secret_rite = decode_bool(*b);
  if (const Json* b = r.optional("witch_homework")) p.witch_homework = decode_bool(*b);
  if (const Json* c = r.optional("contributors"))
    p.contributors = decode_array<LunarContributor>(*c, decode_lunar_contributor);
  // Runs last so that it sees the contributors together with the flags.
  validate_party(p);
  return p;
}

// Fields are read in a fixed order, so of several mistakes the first in this order is reported.
// The party is the only field that may be left out.
CharacterInterface decode_character_interface(const Json& j) {
  FieldReader r(j, "CharacterInterface");
  CharacterInterface c;
  c.name = unit<CharacterName>(r.required("name"), kCharacterNames, "CharacterName");
  c.level = decode_i32(r.required("level"));
  c.ascend = decode_bool(r.required("ascend"));
  c.constellation = decode_i32(r.required("constellation"));
  c.skill1 = decode_i32(r.required("skill1"));
  c.skill2 = decode_i32(r.required("skill2"));
  c.skill3 = decode_i32(r.required("skill3"));
  // The options are decoded by family alone; the character name read above is not passed in.
  c.params = decode_config_value(r.required("params"), ConfigFamily::Character);
  if (const Json* p = r.optional("party")) c.party = decode_party(*p);
  // Checked once the record is complete, because the validator receives the whole character.
  validate_character(c);
  return c;
}

// Follows the character's pattern: `refine` is required along with the level and options, and the
// finished weapon is validated before it is returned.
WeaponInterface decode_weapon_interface(const Json& j) {
  FieldReader r(j, "WeaponInterface");
  WeaponInterface w;
  w.name = unit<WeaponName>(r.required("name"), kWeaponNames, "WeaponName");
  w.level = decode_i32(r.required("level"));
  w.ascend = decode_bool(r.required("ascend"));
  w.refine = decode_i32(r.required("refine"));
  w.params = decode_config_value(r.required("params"), ConfigFamily::Weapon);
  validate_weapon(w);
  return w;
}

// Name and options are both required, even for a buff without options, which sends "NoConfig".
BuffRequest decode_buff_interface(const Json& j) {
  FieldReader r(j, "BuffInterface");
  BuffRequest b;
  b.name = unit<BuffName>(r.required("name"), kBuffNames, "BuffName");
  b.config = decode_config_value(r.required("config"), ConfigFamily::Buff);
  return b;
}

std::vector<BuffRequest> decode_buffs(const Json& j) { return decode_array<BuffRequest>(j, decode_buff_interface); }

TargetFunctionInterface decode_target_function_interface(const Json& j) {
  FieldReader r(j, "TargetFunctionInterface");
  TargetFunctionInterface t;
  t.name = unit<TargetFunctionName>(r.required("name"), kTargetFunctionNames, "TargetFunctionName");
  t.params = decode_config_value(r.required("params"), ConfigFamily::TargetFunction);
  // `use_dsl` and `dsl_source` are read independently: a missing flag means false, and a source
  // given without the flag is still kept.
  t.use_dsl = opt<bool>(r, "use_dsl", decode_bool).value_or(false);
  t.dsl_source = opt<std::string>(r, "dsl_source", decode_string);
  return t;
}

// The index is only decoded here. Its range depends on the character, so
// decode_calculator_config_interface checks it with validate_skill_index.
SkillInterface decode_skill_interface(const Json& j) {
  FieldReader r(j, "SkillInterface");
  SkillInterface s;
  s.index = decode_i32(r.required("index"));
  s.config = decode_config_value(r.required("config"), ConfigFamily::CharacterSkill);
  return s;
}

Enemy decode_enemy(const Json& j) {
  FieldReader r(j, "EnemyInterface");
  Enemy e;
  e.level = decode_i32(r.required("level"));
  // Ties each field name to its element, so a resistance is stored at the element's own enum index
  // whatever the order of this list. All eight fields are required.
  const std::pair<const char*, Element> res[] = {
      {"electro_res", Element::Electro}, {"pyro_res", Element::Pyro},     {"hydro_res", Element::Hydro},
      {"cryo_res", Element::Cryo},       {"geo_res", Element::Geo},       {"anemo_res", Element::Anemo},
      {"dendro_res", Element::Dendro},   {"physical_res", Element::Physical}};
  for (const auto& [key, element] : res) e.res[static_cast<int>(element)] = decode_f64(r.required(key));
  validate_enemy(e);
  return e;
}

// The piece is validated only after every field is read, because the limits on one field depend on
// others such as star and slot.
Artifact decode_artifact(const Json& j) {
  FieldReader r(j, "Artifact");
  Artifact a;
  a.set_name = decode_artifact_set_name(r.required("set_name"));
  a.slot = unit<ArtifactSlotName>(r.required("slot"), kArtifactSlotNames, "ArtifactSlotName");
  a.level = decode_i32(r.required("level"));
  a.star = decode_i32(r.required("star"));
  a.main_stat = decode_stat_pair(r.required("main_stat"));
  a.sub_stats = decode_array<StatValue>(r.required("sub_stats"), decode_stat_pair);
  // Read with decode_u64, so an identifier written as an integral float, such as 12.0, is accepted
  // as 12.
  a.id = decode_u64(r.required("id"));
  validate_artifact(a);
  return a;
}

std::vector<Artifact> decode_artifacts(const Json& j) {
  std::vector<Artifact> artifacts = decode_array<Artifact>(j, decode_artifact);
  // Needs the whole list, so it runs after the pieces have each passed their own check.
  validate_artifact_ids(artifacts);
  return artifacts;
}

// Adds the rules for pieces worn together on top of the checks for a plain list. Use it where the
// array is one character's equipment, and decode_artifacts where it is a pool to choose from.
std::vector<Artifact> decode_worn_artifacts(const Json& j) {
  std::vector<Artifact> artifacts = decode_artifacts(j);
  validate_worn_artifacts(artifacts);
  return artifacts;
}

namespace {
// Serves both forms of the set options. With every_key_required, a set that has options must be
// present; without it, a missing or null set keeps its defaults. The flag also chooses the record
// name used in the type error.
ArtifactEffectConfig decode_set_configs(const Json& j, bool every_key_required) {
  FieldReader r(j, every_key_required ? "ArtifactEffectConfig" : "ArtifactConfigInterface");
  // Starting from the defaults is what gives sets skipped by the loop usable values.
  ArtifactEffectConfig config = ArtifactEffectConfig::all_default();
  for (const ArtifactSetStatic& set : all_artifact_sets()) {
    // A set without a key has no options to read, so it is not demanded even in the strict form.
    if (set.config_key.empty()) continue;
    const Json* v = every_key_required ? &r.required(set.config_key) : r.optional(set.config_key);
    if (v == nullptr) continue;
    // Options of the two-piece and four-piece bonuses share one flat JSON record, so both lists
    // are decoded together.
    const OptionList lists[] = {set.config2, set.config4};
    // A set that is given must be given in full: decode_option_record requires every descriptor's
    // field, even in the lenient form.
    config.of(set.name) = decode_option_record(*v, set.config_key, lists);
  }
  return config;
}
}  // namespace

// The strict form, used where a calculation receives a ready configuration.
ArtifactEffectConfig decode_artifact_effect_config(const Json& j) { return decode_set_configs(j, true); }
// The lenient form, used by the optimisation and best-set requests, which may name just the sets
// they want to change.
ArtifactEffectConfig decode_artifact_config_interface(const Json& j) { return decode_set_configs(j, false); }

// Accepts "Any", {"Set2": name}, {"Set4": name} or {"Set22": [name, name]}. decode_tagged has
// already split the tag from its data.
ConstraintSetMode decode_constraint_set_mode(const Json& j) {
  const TaggedVariant tag = decode_tagged(j, "ConstraintSetMode");
  const std::vector<std::string> expected{"Any", "Set2", "Set4", "Set22"};
  ConstraintSetMode m;
  // Returns the mode as default-constructed, so its default kind has to mean no constraint.
  if (tag.name == "Any") return m;
  if (tag.name == "Set2" || tag.name == "Set4") {
    // A bare "Set2" has no data node to blame, so the failure points at the whole value.
    if (tag.data == nullptr) fail_type(j, fmt::format("newtype variant ConstraintSetMode::{}", tag.name));
    m.kind = tag.name == "Set2" ? SetModeKind::Set2 : SetModeKind::Set4;
    m.first = decode_artifact_set_name(*tag.data);
    return m;
  }
  if (tag.name == "Set22") {
    if (tag.data == nullptr || !tag.data->is_array())
      fail_type(tag.data ? *tag.data : j, "tuple variant ConstraintSetMode::Set22");
    // Checked before the two items are indexed. One name or three are refused with the length
    // found.
    if (tag.data->size() != 2)
      throw DecodeError(fmt::format("invalid length {}, expected tuple variant ConstraintSetMode::Set22 with 2 elements",
                                    tag.data->size()));
    m.kind = SetModeKind::Set22;
    m.first = decode_artifact_set_name((*tag.data)[0]);
    m.second = decode_artifact_set_name((*tag.data)[1]);
    return m;
  }
  // Does not return, so the function needs no value here. `expected` must list the same tags the
  // branches above handle.
  fail_unknown_variant(tag.name, expected);
}

namespace {

SetBonusPick decode_set_bonus_pick(const Json& j) {
  FieldReader r(j, "SetBonusPick");
  SetBonusPick p;
  // The reference is kept, not just the decoded name, so that the failure below can point at this
  // node in the request.
  const Json& name = r.required("name");
  p.name = decode_artifact_set_name(name);
  // Empty is a member of the enum and so decodes without error; it has to be refused separately.
  if (p.name == ArtifactSetName::Empty) throw DecodeError("invalid value: set Empty, expected a set with bonuses", &name);
  const Json& pieces = r.required("pieces");
  const std::uint32_t n = decode_u32(pieces);
  // Only these counts carry bonuses; 3 or 5 would read as a bonus no set has.
  if (n != 2 && n != 4) throw DecodeError(fmt::format("invalid value: pieces {}, expected 2 or 4", n), &pieces);
  p.pieces = static_cast<int>(n);
  return p;
}

PanelMinimum decode_panel_minimum(const Json& j) {
  FieldReader r(j, "PanelMinimum");
  PanelMinimum m;
  const Json& stat = r.required("stat");
  if (!stat.is_string()) fail_type(stat, "a panel field name");
  const std::string name = stat.get<std::string>();
  // Comparing a std::string with a const char* compares text. Comparing two char pointers would
  // compare addresses instead.
  const auto at = std::find_if(kPanelStatNames.begin(), kPanelStatNames.end(), [&](const char* n) { return name == n; });
  if (at == kPanelStatNames.end()) {
    std::string known;
    for (const char* n : kPanelStatNames) known += fmt::format("{}`{}`", known.empty() ? "" : ", ", n);
    throw DecodeError(fmt::format("unknown panel field `{}`, expected one of {}", echo_text(name), known), &stat);
  }
  // The stat is stored as its position in kPanelStatNames, so that table's order gives the number
  // its meaning.
  m.stat = static_cast<int>(at - kPanelStatNames.begin());
  m.min = check_finite("PanelMinimum.min", decode_f64(r.required("min")));
  return m;
}

EntryMinimum decode_entry_minimum(const Json& j) {
  FieldReader r(j, "EntryMinimum");
  EntryMinimum m;
  const Json& entry = r.required("entry");
  // Refuses floats, so 2.0 is not taken as entry 2.
  if (!entry.is_number_integer()) fail_type(entry, "a damage entry index");
  // Read wide, so that any integer gets the range message.
  const std::int64_t index = entry.is_number_unsigned() && entry.get<std::uint64_t>() > std::uint64_t{INT64_MAX}
                                 ? INT64_MAX
                                 : entry.get<std::int64_t>();
  // The character is not known here, so this only ensures the index fits an int. An index of
  // 3000000000 fails now, while 500 waits for check_entry_minimums to compare it with the
  // character's list.
  if (index < 0 || index > INT32_MAX)
    throw DecodeError(fmt::format("invalid value: damage entry {}, expected an index from 0", index), &entry);
  m.entry = static_cast<int>(index);
  m.min = check_finite("EntryMinimum.min", decode_f64(r.required("min")));
  // Without a reaction the member stays unset, and check_entry_minimums then checks the index
  // alone.
  if (const Json* reaction = r.optional("reaction")) {
    if (!reaction->is_string()) fail_type(*reaction, "a reaction name");
    const std::string name = reaction->get<std::string>();
    const auto at = std::find(kHitReactionNames.begin(), kHitReactionNames.end(), name);
    if (at == kHitReactionNames.end()) {
      std::string known;
      for (std::string_view n : kHitReactionNames) known += fmt::format("{}`{}`", known.empty() ? "" : ", ", n);
      throw DecodeError(fmt::format("unknown reaction `{}`, expected one of {}", echo_text(name), known), reaction);
    }
    // The position in kHitReactionNames becomes the enum value, so the two must keep the same
    // order.
    m.reaction = static_cast<HitReaction>(at - kHitReactionNames.begin());
  }
  return m;
}

// An item of `extra_minimums` is a panel field's minimum or a damage entry's,
// told apart by the key it names.
void decode_extra_minimum(const Json& j, ConstraintConfig& c) {
  // Checked ahead of FieldReader so that the message names both kinds of minimum instead of a
  // struct.
  if (!j.is_object()) fail_type(j, "a panel field's or a damage entry's minimum");
  FieldReader r(j, "ExtraMinimum");
  // A null counts as absent, so {"entry": null, "stat": ...} is a panel minimum. entry_items must
  // apply the same test.
  const bool entry = r.optional("entry") != nullptr;
  if (entry && r.optional("stat") != nullptr)
    throw DecodeError("an extra minimum names a panel field (`stat`) or a damage entry (`entry`), not both", &j);
  // An item with neither key falls to the panel branch and fails there with missing field `stat`.
  if (entry) c.entry_minimums.push_back(decode_entry_minimum(j));
  else c.extra_minimums.push_back(decode_panel_minimum(j));
}

}  // namespace

SetFilterConfig decode_set_filter_config(const Json& j) {
  FieldReader r(j, "SetFilterConfig");
  SetFilterConfig f;
  // A missing list and an empty one come out the same, so later code needs no separate case for
  // either filter list.
  f.include = opt<std::vector<SetBonusPick>>(r, "include", [](const Json& a) {
                return decode_array<SetBonusPick>(a, decode_set_bonus_pick);
              }).value_or(std::vector<SetBonusPick>{});
  f.exclude = opt<std::vector<SetBonusPick>>(r, "exclude", [](const Json& a) {
                return decode_array<SetBonusPick>(a, decode_set_bonus_pick);
              }).value_or(std::vector<SetBonusPick>{});
  f.exclude_rainbow = opt<bool>(r, "exclude_rainbow", decode_bool).value_or(false);
  return f;
}

ConstraintConfig decode_constraint_config(const Json& j) {
  FieldReader r(j, "ConstraintConfig");
  ConstraintConfig c;
  c.set_mode = opt<ConstraintSetMode>(r, "set_mode", decode_constraint_set_mode);
  c.set_filter = opt<SetFilterConfig>(r, "set_filter", decode_set_filter_config);
  // Each minimum stays optional, which keeps "not asked for" distinct from a minimum of 0.
  c.hp_min = opt_f64(r, "ConstraintConfig", "hp_min");
  c.atk_min = opt_f64(r, "ConstraintConfig", "atk_min");
  c.def_min = opt_f64(r, "ConstraintConfig", "def_min");
  c.recharge_min = opt_f64(r, "ConstraintConfig", "recharge_min");
  c.em_min = opt_f64(r, "ConstraintConfig", "em_min");
  c.crit_min = opt_f64(r, "ConstraintConfig", "crit_min");
  c.crit_dmg_min = opt_f64(r, "ConstraintConfig", "crit_dmg_min");
  if (const Json* items = r.optional("extra_minimums")) {
    if (!items->is_array()) fail_type(*items, "a sequence");
    // One JSON array is split into two lists, each keeping the order of its items.
    // check_entry_minimums relies on that to match minimums with their JSON.
    for (const Json& item : *items) decode_extra_minimum(item, c);
  }
  return c;
}

// A filter left out stays nullopt, while an empty array gives an empty list, so the two remain
// distinguishable afterwards.
ArtifactFilterConfig decode_artifact_filter_config(const Json& j) {
  FieldReader r(j, "ArtifactFilterConfig");
  ArtifactFilterConfig f;
  f.sand_main_stat = opt<std::vector<StatName>>(r, "sand_main_stat", decode_stat_list);
  f.goblet_main_stat = opt<std::vector<StatName>>(r, "goblet_main_stat", decode_stat_list);
  f.head_main_stat = opt<std::vector<StatName>>(r, "head_main_stat", decode_stat_list);
  return f;
}

namespace {

// The entry items of `constraint.extra_minimums`, in order.
std::vector<const Json*> entry_items(const Json& constraint) {
  // Picks items by the same test as decode_extra_minimum, so out[i] is the JSON behind
  // entry_minimums[i]. The pointers lead into the request, which lets an error be placed.
  std::vector<const Json*> out;
  // at() throws when the key is missing. The caller gets here only with at least one entry
  // minimum, which proves that the array exists.
  for (const Json& item : constraint.at("extra_minimums"))
    if (item.contains("entry") && !item.at("entry").is_null()) out.push_back(&item);
  return out;
}

// Entry minimums name entries of the character's list, and reactions their
// hits carry (with the entry options at their defaults).
void check_entry_minimums(const std::vector<EntryMinimum>& minimums, const CharacterInterface& character,
                          const Json& constraint) {
  // Besides saving the work of building the character, this guards entry_items, which needs
  // `extra_minimums` to be present.
  if (minimums.empty()) return;
  const std::vector<const Json*> items = entry_items(constraint);
  const CharacterStatic& data = static_data(character.name);
  const std::int64_t count = static_cast<std::int64_t>(data.entries.size());
  // Reactions are judged for the character as requested, so the full character is built and not
  // just its static data.
  const CharacterCommon c = build_character(character);
  const ConfigValue skill = default_skill_options(c);
  for (std::size_t i = 0; i < minimums.size(); ++i) {
    const EntryMinimum& m = minimums[i];
    // Must come before the reaction test, which uses the entry as an index. With five entries, 4
    // passes and 5 is refused with "0 to 4".
    if (m.entry >= count)
      throw DecodeError(fmt::format("damage entry {} out of range: {} has entries 0 to {}", m.entry, data.id, count - 1),
                        &items[i]->at("entry"));
    // An entry minimum without a reaction is skipped here. When there is one, the key is known to
    // be in the item, so at("reaction") finds it.
    if (m.reaction && !entry_has_reaction(c, m.entry, skill, *m.reaction))
      throw DecodeError(reaction_refusal(c, m.entry, *m.reaction), &items[i]->at("reaction"));
  }
}

int decode_thread_count(const Json& j) {
  // decode_u32 has already refused negative numbers and fractions, so only 0 and counts above
  // kMaxThreads remain to be caught.
  const std::uint32_t n = decode_u32(j);
  if (n < 1 || n > static_cast<std::uint32_t>(kMaxThreads))
    throw DecodeError(fmt::format("threads must be from 1 to {}, got {}", kMaxThreads, n));
  return static_cast<int>(n);
}

}  // namespace

// The character is decoded before the constraint because entry minimums are checked against it.
// Character, weapon, target function and buffs are required; the rest may be left out.
OptimizeArtifactInterface decode_optimize_artifact_interface(const Json& j) {
  FieldReader r(j, "OptimizeArtifactInterface");
  OptimizeArtifactInterface o;
  o.character = decode_character_interface(r.required("character"));
  o.weapon = decode_weapon_interface(r.required("weapon"));
  o.target_function = decode_target_function_interface(r.required("target_function"));
  o.buffs = decode_buffs(r.required("buffs"));
  o.artifact_config = opt<ArtifactEffectConfig>(r, "artifact_config", decode_artifact_config_interface);
  o.constraint = opt<ConstraintConfig>(r, "constraint", decode_constraint_config);
  // Gets the constraint's JSON as well as the decoded record, so that a bad entry can be reported
  // at its place. The dereference holds because o.constraint is set only when the field is there.
  if (o.constraint) check_entry_minimums(o.constraint->entry_minimums, o.character, *r.optional("constraint"));
  o.filter = opt<ArtifactFilterConfig>(r, "filter", decode_artifact_filter_config);
  // When absent, the record's default algorithm stays. The three names must follow the order of
  // SingleOptimizeAlgorithm, as the position is cast to it.
  if (const Json* a = r.optional("algorithm"))
    o.algorithm = static_cast<SingleOptimizeAlgorithm>(decode_unit_variant(
        *a, std::array<std::string_view, 3>{"AStar", "Naive", "Heuristic"}, "SingleOptimizeAlgorithmName"));
  // Left out, the thread count stays at the record's default; it is assigned only after passing
  // the range check.
  if (const Json* t = r.optional("threads")) o.threads = decode_thread_count(*t);
  o.part = opt<RunPart>(r, "part", decode_run_part);
  return o;
}

CalculatorConfigInterface decode_calculator_config_interface(const Json& j) {
  FieldReader r(j, "CalculatorConfigInterface");
  CalculatorConfigInterface c;
  c.character = decode_character_interface(r.required("character"));
  c.weapon = decode_weapon_interface(r.required("weapon"));
  c.buffs = decode_buffs(r.required("buffs"));
  // These pieces are worn together, so the stricter list decoder applies.
  c.artifacts = decode_worn_artifacts(r.required("artifacts"));
  c.artifact_config = opt<ArtifactEffectConfig>(r, "artifact_config", decode_artifact_effect_config);
  c.skill = decode_skill_interface(r.required("skill"));
  // Needs both the skill and the character's name, so it cannot run inside decode_skill_interface.
  validate_skill_index(c.skill, c.character.name);
  c.enemy = opt<Enemy>(r, "enemy", decode_enemy);
  return c;
}

// The same inputs as the damage calculation minus skill and enemy, which the attribute panel does
// not take.
GetAttributeInterface decode_get_attribute_interface(const Json& j) {
  FieldReader r(j, "GetAttributeInterface");
  GetAttributeInterface g;
  g.character = decode_character_interface(r.required("character"));
  g.weapon = decode_weapon_interface(r.required("weapon"));
  g.buffs = decode_buffs(r.required("buffs"));
  g.artifacts = decode_worn_artifacts(r.required("artifacts"));
  g.artifact_config = opt<ArtifactEffectConfig>(r, "artifact_config", decode_artifact_effect_config);
  return g;
}

RunPart decode_run_part(const Json& j) {
  FieldReader r(j, "RunPart");
  RunPart p;
  // Indexes count from 0: with a count of 4, index 3 is the last accepted and 4 is refused. A
  // count of 0 is refused too, as no index could lie below it.
  p.index = decode_u32(r.required("index"));
  p.count = decode_u32(r.required("count"));
  // A share per runner: more shares than the most threads split nothing further.
  if (p.count < 1 || p.count > static_cast<std::uint32_t>(kMaxThreads) || p.index >= p.count)
    throw DecodeError(fmt::format("part index {} of count {}: the count must be from 1 to {} and the index below it",
                                  p.index, p.count, kMaxThreads));
  return p;
}

CalcArtifactBestSetInterface decode_calc_artifact_best_set_interface(const Json& j) {
  FieldReader r(j, "CalcArtifactBestSetInterface");
  CalcArtifactBestSetInterface c;
  c.character = decode_character_interface(r.required("character"));
  c.weapon = decode_weapon_interface(r.required("weapon"));
  c.target_function = decode_target_function_interface(r.required("target_function"));
  // Optional here, unlike in the other requests: leaving the buffs out equals sending an empty
  // list.
  c.buffs = opt<std::vector<BuffRequest>>(r, "buffs", decode_buffs).value_or(std::vector<BuffRequest>{});
  c.artifact_config = opt<ArtifactEffectConfig>(r, "artifact_config", decode_artifact_config_interface);
  c.enemy = opt<Enemy>(r, "enemy", decode_enemy);
  // May arrive as an integral float, like the identifiers. When absent it stays unset, so the
  // receiver can tell that no seed was given.
  c.seed = opt<std::uint64_t>(r, "seed", decode_u64);
  c.part = opt<RunPart>(r, "part", decode_run_part);
  // Only the u32 range is applied at this point; the kMaxThreads limit of decode_thread_count is
  // not.
  c.threads = opt<std::uint32_t>(r, "threads", decode_u32);
  return c;
}

OptimizeTeamInterface2 decode_optimize_team_interface2(const Json& j) {
  FieldReader r(j, "OptimizeTeamInterface2");
  OptimizeTeamInterface2 t;
  // Each member is a complete single request and passes the same checks, its entry minimums
  // included.
  t.single_interfaces =
      decode_array<OptimizeArtifactInterface>(r.required("single_interfaces"), decode_optimize_artifact_interface);
  t.weights = decode_array<double>(r.required("weights"),
                                   [](const Json& w) { return check_finite("OptimizeTeamInterface2.weights", decode_f64(w)); });
  // Optional as a whole but not in parts: once given, all five numbers are required.
  t.hyper_param = opt<TeamOptimizeHyperParam>(r, "hyper_param", [](const Json& h) {
    FieldReader hr(h, "TeamOptimizeHyperParam");
    TeamOptimizeHyperParam p;
    p.mva_step = decode_u32(hr.required("mva_step"));
    p.work_space = decode_u32(hr.required("work_space"));
    p.max_re_optimize = decode_u32(hr.required("max_re_optimize"));
    p.max_search = decode_u32(hr.required("max_search"));
    p.count = decode_u32(hr.required("count"));
    return p;
  });
  t.threads = opt<std::uint32_t>(r, "threads", decode_u32);
  return t;
}

WasmInput decode_wasm_input(const Json& j) {
  FieldReader r(j, "WasmInput");
  WasmInput w;
  w.character = decode_character_interface(r.required("character"));
  w.weapon = decode_weapon_interface(r.required("weapon"));
  w.buffs = decode_buffs(r.required("buffs"));
  w.artifacts = decode_worn_artifacts(r.required("artifacts"));
  // The keys here are `tf` and `artifacts_config`, unlike `target_function` and `artifact_config`
  // in the other requests.
  w.tf = decode_target_function_interface(r.required("tf"));
  w.artifacts_config = opt<ArtifactEffectConfig>(r, "artifacts_config", decode_artifact_effect_config);
  return w;
}

// Carries no artifacts, so nothing is checked about worn pieces. The set options, if given, must
// be in the strict form, and the enemy may be left out.
RunInput decode_run_input(const Json& j) {
  FieldReader r(j, "RunInput");
  RunInput in;
  in.character = decode_character_interface(r.required("character"));
  in.weapon = decode_weapon_interface(r.required("weapon"));
  in.buffs = decode_buffs(r.required("buffs"));
  in.artifact_config = opt<ArtifactEffectConfig>(r, "artifact_config", decode_artifact_effect_config);
  in.enemy = opt<Enemy>(r, "enemy", decode_enemy);
  return in;
}

}  // namespace zelo
