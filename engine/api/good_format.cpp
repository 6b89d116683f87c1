/*
 * Converts artifact files between the GOOD format and the program's own per-slot lists, in both
 * directions. Both look their keys up in one table, parsed once from embedded JSON, and check an
 * entry's fields before deciding whether its set is known. A malformed entry throws an
 * `EngineError` that names it and ends the whole conversion, while a well-formed entry that cannot
 * be carried over is recorded in the result and the rest goes on. Percentages change scale on the
 * way: 46.6 in GOOD is 0.466 in the program. Import also looks up the main stat's value and runs
 * each piece through the artifact check.
 */
#include "api/good_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "api/artifact_check.h"
#include "core/common/error.h"

namespace zelo {

// The table's text, embedded at build time from engine/data/good_format.json.
extern const char* const kGoodFormatTable;

namespace {

// One set's key in both formats. `slots` holds GOOD slot keys, compared with `slotKey` as the file
// writes it, and limits the import alone.
struct SetRow {
  std::string good;
  std::string program;
  std::vector<std::string> slots;  // empty: all five
};

// The paired maps are filled from the same rows and undo each other as long as keys are unique on
// both sides; for a repeated key the last row wins.
struct Table {
  std::map<std::string, SetRow, std::less<>> set_by_good;
  std::map<std::string, std::string, std::less<>> set_by_program;  // program key -> format key
  std::map<std::string, std::string, std::less<>> slot_by_good, slot_by_program;
  std::map<std::string, std::string, std::less<>> stat_by_good, stat_by_program;
  // Program keys to the engine's names, for the artifact check.
  std::map<std::string, StatName, std::less<>> engine_stat;
  std::map<std::string, ArtifactSlotName, std::less<>> engine_slot;
  // Highest level for each rarity, at index rarity - 1.
  std::vector<int> max_level;
  // Nested by rarity as text, then GOOD stat key, then an array indexed by level.
  Json main_values;
};

// Built on the first call, and the language makes that safe across threads. If parsing throws, the
// error reaches that caller and the next call tries again. Nothing changes the table afterwards,
// so pointers into it stay valid.
const Table& table() {
  static const Table t = [] {
    const Json j = Json::parse(kGoodFormatTable);
    Table out;
    for (const Json& s : j.at("sets")) {
      SetRow row{s.at("good").get<std::string>(), s.at("program").get<std::string>(), {}};
      if (s.contains("slots")) row.slots = s.at("slots").get<std::vector<std::string>>();
      // This map is filled first because the next line moves `row` away. There `row.good` is still
      // intact when it serves as the key, as the move happens only in the assignment itself.
      out.set_by_program[row.program] = row.good;
      out.set_by_good[row.good] = std::move(row);
    }
    for (const Json& s : j.at("slots")) {
      out.slot_by_good[s.at("good").get<std::string>()] = s.at("program").get<std::string>();
      out.slot_by_program[s.at("program").get<std::string>()] = s.at("good").get<std::string>();
      // The name's place in `kArtifactSlotNames` becomes the enum value, so that list must follow
      // the enum's order and contain each engine name the table uses. The stats below are resolved
      // the same way.
      out.engine_slot[s.at("program").get<std::string>()] = static_cast<ArtifactSlotName>(
          std::find(kArtifactSlotNames.begin(), kArtifactSlotNames.end(), s.at("engine").get<std::string>()) -
          kArtifactSlotNames.begin());
    }
    for (const Json& s : j.at("stats")) {
      out.stat_by_good[s.at("good").get<std::string>()] = s.at("program").get<std::string>();
      out.stat_by_program[s.at("program").get<std::string>()] = s.at("good").get<std::string>();
      out.engine_stat[s.at("program").get<std::string>()] = static_cast<StatName>(
          std::find(kStatNames.begin(), kStatNames.end(), s.at("engine").get<std::string>()) - kStatNames.begin());
    }
    out.max_level = j.at("maxLevel").get<std::vector<int>>();
    out.main_values = j.at("mainStatValues");
    return out;
  }();
  return t;
}

// By pointer: a file's value is never copied (a copy of a deeply nested one
// would recurse as deep).
template <typename Map>
const typename Map::mapped_type* find(const Map& m, const Json* key) {
  // A missing field, a value that is not text and an unknown key all give null, so callers need a
  // single check for the three.
  if (key == nullptr || !key->is_string()) return nullptr;
  const auto it = m.find(key->get_ref<const std::string&>());
  return it == m.end() ? nullptr : &it->second;
}

// A trailing underscore marks a percentage in GOOD keys: `hp_` is a percentage, `hp` a flat
// amount. Pass the GOOD key here, not the program's.
bool is_percent(std::string_view good_key) { return !good_key.empty() && good_key.back() == '_'; }

// Percent to fraction and back, rounded so that 5.8 gives 0.058 and a value
// survives the trip to six decimals of a fraction (as the interface does).
double to_fraction(double percent) { return std::round(percent * 1e4) / 1e6; }
// Rounding removes binary noise: 0.07 * 100 gives 7.000000000000001, while 0.07 * 1e6 rounds to
// 70000 and then gives exactly 7.
double to_percent(double fraction) { return std::round(fraction * 1e6) / 1e4; }

// Whole numbers are written without a fraction, as the interface writes them.
OrderedJson number(double v) {
  // The bound keeps the cast within the integer's range and also turns infinity away, which equals
  // its own floor. So 311.0 is written as 311, and 46.6 stays as it is.
  if (std::floor(v) == v && std::fabs(v) < 1e15) return OrderedJson(static_cast<std::int64_t>(v));
  return OrderedJson(v);
}

// A value's compact JSON text, written only as far as `limit` bytes: iterative,
// so that a value nested a hundred thousand deep neither overflows the stack
// nor is written out whole.
std::string short_dump(const Json& v, std::size_t limit) {
  // One array or object still being written: `at` is the next child, and `first` holds back the
  // comma before the first one. The stack of frames takes the place of recursion.
  struct Frame {
    Json::const_iterator at, end;
    bool object, first;
  };
  std::string out;
  std::vector<Frame> open;
  const auto write = [&](const Json& n) {
    if (!n.is_structured()) {
      out += n.dump();
      return;
    }
    out += n.is_array() ? '[' : '{';
    open.push_back({n.cbegin(), n.cend(), n.is_object(), true});
  };
  write(v);
  // The limit is tested between items, so the text can run past it by a whole key and value. Text
  // stopped this way lacks its closing brackets and is fit for messages, not for parsing.
  while (!open.empty() && out.size() <= limit) {
    Frame& f = open.back();
    if (f.at == f.end) {
      out += f.object ? '}' : ']';
      open.pop_back();
      continue;
    }
    if (!f.first) out += ',';
    f.first = false;
    // The parent steps past this child before going down into it, so once the child's frame is
    // popped the loop resumes at the next sibling.
    const auto item = f.at++;
    // Dumping the key as a Json value adds the quotes and escapes. Asking an array's iterator for
    // a key would throw, hence the test.
    if (f.object) out += Json(item.key()).dump() + ':';
    write(*item);  // may grow `open`: `f` is not used after this
  }
  return out;
}

// A value as a message quotes it: its JSON text, kept to 40 characters (cut
// between characters, counted as the interface counts them: code points).
std::string quoted(const Json* v) {
  // A missing field reads "undefined", while a field that holds null is quoted as null.
  if (v == nullptr) return "undefined";
  // 200 bytes are enough to tell that a text is too long: a code point takes at most 4 bytes, so a
  // dump stopped past 200 bytes holds at least 51 of them and gets the dots below.
  const std::string s = short_dump(*v, 200);
  std::vector<std::size_t> starts;  // byte offset of each code point
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  // With 41 or more code points the first 37 are kept, and the three dots bring the total to 40.
  // `starts[37]` is the offset where the 38th begins, so no character is split.
  return starts.size() > 40 ? s.substr(0, starts[37]) + "..." : s;
}

// Callers rely on this not returning: they dereference a pointer right after the check that
// refuses null. An empty `entry` means the fault lies with the file as a whole.
[[noreturn]] void refuse(std::string_view entry, std::string_view reason) {
  if (entry.empty()) throw EngineError(fmt::format("Wrong format: {}", reason));
  throw EngineError(fmt::format("Wrong format: {}: {}", entry, reason));
}

// The pointer leads into `o` and lasts as long as that document does. Null means the key is not
// there; a JSON null gives a pointer to that null.
const Json* field(const Json& o, std::string_view name) {
  const auto it = o.find(name);
  return it == o.end() ? nullptr : &*it;
}

// For optional fields, a missing key and an explicit null mean the same.
bool absent(const Json* v) { return v == nullptr || v->is_null(); }

// Tested as a double, so 20.0 counts as 20 while 4.5 is turned down. The range is checked before
// the cast, so a huge number such as 1e300 cannot overflow the int.
std::optional<int> whole_in(const Json* v, int lo, int hi) {
  if (v == nullptr || !v->is_number()) return std::nullopt;
  const double d = v->get<double>();
  if (std::floor(d) != d || d < lo || d > hi) return std::nullopt;
  return static_cast<int>(d);
}

// Gives the sub stats under the program's names and scale, or an empty list when the field is
// absent. `entry` serves the messages only.
OrderedJson read_substats(const Json* raw, const std::string& entry) {
  OrderedJson out = OrderedJson::array();
  if (absent(raw)) return out;
  if (!raw->is_array()) refuse(entry, "substats is not a list");
  const Table& t = table();
  for (std::size_t j = 0; j < raw->size(); ++j) {
    const Json& s = (*raw)[j];
    const std::string at = fmt::format("substats[{}]", j);
    if (!s.is_object()) refuse(entry, fmt::format("{} is not an object", at));
    const Json* key = field(s, "key");
    // A missing or empty key is an empty place, not an error.
    if (absent(key) || (key->is_string() && key->get_ref<const std::string&>().empty())) continue;
    const std::string* name = find(t.stat_by_good, key);
    if (name == nullptr) refuse(entry, fmt::format("{}.key {} is not a stat key", at, quoted(key)));
    const Json* value = field(s, "value");
    // Written as "not above 0" rather than "at most 0" so that a NaN, which fails each comparison,
    // is refused too.
    if (value == nullptr || !value->is_number() || !(value->get<double>() > 0) || !std::isfinite(value->get<double>()))
      refuse(entry, fmt::format("{}.value is not a number above 0", at));
    const std::string& good_key = key->get_ref<const std::string&>();
    const double v = value->get<double>();
    // One roll of any percentage stat is above 1 %: a smaller number was written as a fraction.
    if (is_percent(good_key) && v < 1)
      refuse(entry, fmt::format("{}.value {} is a fraction; percentages are written in percent (3.9 for 3.9%)", at,
                                value->dump()));
    // A percentage of 3.9 is stored as 0.039; a flat value keeps its number.
    out.push_back(OrderedJson{{"name", *name}, {"value", number(is_percent(good_key) ? to_fraction(v) : v)}});
  }
  // Counted after empty places were passed over, so five places of which one is empty are
  // accepted.
  if (out.size() > 4) refuse(entry, "substats has more than four sub stats");
  return out;
}

// Keeps one row per pair of reason and key, in order of first appearance: three pieces of the same
// unknown set make one row with a count of 3.
void count_skip(std::vector<GoodSkip>& skips, std::string reason, std::string key) {
  for (GoodSkip& s : skips) {
    if (s.reason == reason && s.key == key) {
      ++s.count;
      return;
    }
  }
  skips.push_back({std::move(reason), std::move(key), 1});
}

// The import creates its lists from these names and the export reads its fields by them. The
// table's program slot keys must match them, since a list under another name would not reach the
// written file.
constexpr std::array<std::string_view, 5> kProgramSlots = {"flower", "feather", "sand", "cup", "head"};

}  // namespace

// Answers in the program's scale. Returns false and leaves `out` untouched when the rarity or stat
// has no row or the level lies outside it; a negative level is caught before the cast would turn
// it into a huge index.
bool good_main_stat_value(const std::string& good_key, int rarity, int level, double& out) {
  const Json& values = table().main_values;
  const auto by_rarity = values.find(std::to_string(rarity));
  if (by_rarity == values.end()) return false;
  const auto row = by_rarity->find(good_key);
  if (row == by_rarity->end() || level < 0 || static_cast<std::size_t>(level) >= row->size()) return false;
  const double shown = (*row)[static_cast<std::size_t>(level)].get<double>();
  out = is_percent(good_key) ? to_fraction(shown) : shown;
  return true;
}

// An entry can end in four ways: a malformed field throws, an unusable one is counted in
// `skipped`, one that fails the artifact check goes to `refused` with its reason, and the rest are
// written. Field checks come before the set lookup, so a malformed piece of an unknown set still
// stops the import.
GoodToZelo good_to_zelo(const Json& good) {
  const Table& t = table();
  if (!good.is_object()) refuse("", "the file is not an object");
  const Json* format = field(good, "format");
  if (format == nullptr || *format != "GOOD") refuse("", fmt::format("format is {}, not \"GOOD\"", quoted(format)));
  const Json* version = field(good, "version");
  if (version == nullptr || !version->is_number() || (*version != 1 && *version != 2))
    refuse("", fmt::format("version {} is not 1 or 2", quoted(version)));
  const Json* artifacts = field(good, "artifacts");
  if (artifacts == nullptr) refuse("", "artifacts is missing");
  if (!artifacts->is_array()) refuse("", "artifacts is not a list");

  std::map<std::string, OrderedJson, std::less<>> lists;
  // All five lists exist from the start, so a slot without pieces is written as an empty list and
  // not as null.
  for (std::string_view s : kProgramSlots) lists[std::string(s)] = OrderedJson::array();
  GoodToZelo out;
  for (std::size_t i = 0; i < artifacts->size(); ++i) {
    const Json& a = (*artifacts)[i];
    const std::string entry = fmt::format("artifacts[{}]", i);
    if (!a.is_object()) refuse(entry, "entry is not an object");
    const Json* set_key = field(a, "setKey");
    if (set_key == nullptr || !set_key->is_string() || set_key->get_ref<const std::string&>().empty())
      refuse(entry, "setKey is missing");
    const Json* slot_key = field(a, "slotKey");
    const std::string* position = find(t.slot_by_good, slot_key);
    if (position == nullptr) refuse(entry, fmt::format("slotKey {} is not a slot", quoted(slot_key)));
    const Json* rarity_field = field(a, "rarity");
    const std::optional<int> rarity = whole_in(rarity_field, 1, 5);
    if (!rarity) refuse(entry, fmt::format("rarity {} is not an integer from 1 to 5", quoted(rarity_field)));
    // The level's upper bound depends on the rarity, which is why rarity is checked first; 1 to 5
    // becomes index 0 to 4.
    const int top = t.max_level.at(static_cast<std::size_t>(*rarity - 1));
    const Json* level_field = field(a, "level");
    const std::optional<int> level = whole_in(level_field, 0, top);
    if (!level) refuse(entry, fmt::format("level {} is not an integer from 0 to {}", quoted(level_field), top));
    const Json* main_key = field(a, "mainStatKey");
    const std::string* main_name = find(t.stat_by_good, main_key);
    if (main_name == nullptr) refuse(entry, fmt::format("mainStatKey {} is not a stat key", quoted(main_key)));
    // Flat defence is a known key because sub stats use it, so the lookup above lets it through
    // and it needs a check of its own.
    if (*main_key == "def") refuse(entry, fmt::format("mainStatKey {} is never a main stat", quoted(main_key)));
    const Json* location = field(a, "location");
    if (!absent(location) && !location->is_string()) refuse(entry, "location is not a text");
    const Json* lock = field(a, "lock");
    if (!absent(lock) && !lock->is_boolean()) refuse(entry, "lock is not true or false");
    OrderedJson subs = read_substats(field(a, "substats"), entry);

    const std::string& set_name = set_key->get_ref<const std::string&>();
    const auto set = t.set_by_good.find(set_name);
    if (set == t.set_by_good.end()) {
      count_skip(out.skipped, "unknownSet", set_name);
      continue;
    }
    const std::string& good_slot = slot_key->get_ref<const std::string&>();
    if (!set->second.slots.empty() &&
        std::find(set->second.slots.begin(), set->second.slots.end(), good_slot) == set->second.slots.end()) {
      // The key joins set and slot, so pieces of one set in different wrong slots are counted
      // apart.
      count_skip(out.skipped, "slot", set_name + " " + good_slot);
      continue;
    }
    // No main stat value is read from the entry; it follows from stat, rarity and level.
    double main_value = 0;
    if (!good_main_stat_value(main_key->get<std::string>(), *rarity, *level, main_value)) {
      count_skip(out.skipped, "rarity", std::to_string(*rarity));
      continue;
    }
    // Built for the artifact check alone. The record below is made from the program's keys, not
    // from this piece.
    Artifact piece;
    piece.slot = t.engine_slot.at(*position);
    piece.level = *level;
    piece.star = *rarity;
    piece.main_stat = {t.engine_stat.at(*main_name), main_value};
    for (const OrderedJson& sub : subs)
      piece.sub_stats.emplace_back(t.engine_stat.at(sub.at("name").get<std::string>()), sub.at("value").get<double>());
    if (const std::optional<ArtifactDefect> d = artifact_defect(piece)) {
      out.refused.push_back({entry, fmt::format("{} {} +{}", set_name, good_slot, *level), defect_text(*d)});
      continue;
    }
    // `subs` is moved into the record, so this must stay after the loop above that reads it. Json
    // takes the braces as an object because each inner list is a pair that starts with a text.
    OrderedJson record = {
        {"setName", set->second.program},
        {"position", *position},
        {"mainTag", {{"name", *main_name}, {"value", number(main_value)}}},
        {"normalTags", std::move(subs)},
        {"level", *level},
        {"star", *rarity},
        // The game's lock keeps an artifact from being used up; it says nothing
        // about optimisation, so it travels as its own field.
        {"lock", !absent(lock) && lock->get<bool>()},
    };
    // An empty location means nobody wears the piece, so `equip` is left out; the export turns a
    // missing `equip` back into an empty location.
    if (!absent(location) && !location->get_ref<const std::string&>().empty()) record["equip"] = *location;
    lists[*position].push_back(std::move(record));
  }
  // Key order of the program's file: version, flower, sand, feather, cup, head.
  out.file = OrderedJson{{"version", "1"},           {"flower", lists["flower"]}, {"sand", lists["sand"]},
                         {"feather", lists["feather"]}, {"cup", lists["cup"]},       {"head", lists["head"]}};
  return out;
}

namespace {

// Serves both the main tag and the sub stats. Unlike the import, it takes any number, zero and
// negative ones included; `field_name` is there for the message.
OrderedJson stat_to_good(const Json* s, const std::string& entry, std::string_view field_name) {
  const Table& t = table();
  if (s == nullptr || !s->is_object()) refuse(entry, fmt::format("{} is not a stat value", field_name));
  const Json* name = field(*s, "name");
  const Json* value = field(*s, "value");
  const std::string* key = find(t.stat_by_program, name);
  if (key == nullptr || value == nullptr || !value->is_number())
    refuse(entry, fmt::format("{} is not a stat value", field_name));
  const double v = value->get<double>();
  return OrderedJson{{"key", *key}, {"value", number(is_percent(*key) ? to_percent(v) : v)}};
}

}  // namespace

// Reads the program's file without the artifact check or the main value table, so an entry passes
// on the form of its fields alone. A list that is missing or null counts as empty.
ZeloToGood zelo_to_good(const Json& zelo) {
  const Table& t = table();
  if (!zelo.is_object()) refuse("", "the file is not an object");
  ZeloToGood out;
  OrderedJson artifacts = OrderedJson::array();
  // The lists are read in slot order; an entry's slot is its own `position`.
  for (std::string_view slot : kProgramSlots) {
    const Json* list = field(zelo, slot);
    if (absent(list)) continue;
    if (!list->is_array()) refuse("", fmt::format("{} is not a list", slot));
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Json& a = (*list)[i];
      const std::string entry = fmt::format("{}[{}]", slot, i);
      if (!a.is_object()) refuse(entry, "entry is not an object");
      const Json* set_name = field(a, "setName");
      if (set_name == nullptr || !set_name->is_string()) refuse(entry, "setName is missing");
      const Json* position = field(a, "position");
      const std::string* slot_key = find(t.slot_by_program, position);
      if (slot_key == nullptr) refuse(entry, fmt::format("position {} is not a slot", quoted(position)));
      // The value must be a number for the tag to pass, but only the key is written below, as the
      // GOOD record made here has no main value.
      OrderedJson main = stat_to_good(field(a, "mainTag"), entry, "mainTag");
      const Json* tags = field(a, "normalTags");
      if (tags == nullptr || !tags->is_array()) refuse(entry, "normalTags is not a list of stat values");
      OrderedJson subs = OrderedJson::array();
      for (const Json& s : *tags) subs.push_back(stat_to_good(&s, entry, "normalTags"));
      if (subs.size() > 4) refuse(entry, "normalTags has more than four sub stats");
      const Json* level_field = field(a, "level");
      // The bound is 20 for every star count, unlike the import, where it comes from the table.
      const std::optional<int> level = whole_in(level_field, 0, 20);
      if (!level) refuse(entry, fmt::format("level {} is not an integer from 0 to 20", quoted(level_field)));
      const Json* star_field = field(a, "star");
      const std::optional<int> star = whole_in(star_field, 1, 5);
      if (!star) refuse(entry, fmt::format("star {} is not an integer from 1 to 5", quoted(star_field)));
      const Json* equip = field(a, "equip");
      if (!absent(equip) && !equip->is_string()) refuse(entry, "equip is not a text");
      // A lock that is missing or not a boolean is written as false below, whereas an `equip` of
      // the wrong type refuses the file.
      const Json* lock = field(a, "lock");

      const std::string* set_key = find(t.set_by_program, set_name);
      if (set_key == nullptr) {
        // Just the number of such entries is kept, not their set names.
        ++out.unknown_sets;
        continue;
      }
      artifacts.push_back(OrderedJson{
          {"setKey", *set_key},
          {"slotKey", *slot_key},
          {"level", *level},
          {"rarity", *star},
          {"mainStatKey", main.at("key")},
          {"location", absent(equip) ? std::string() : equip->get<std::string>()},
          {"lock", lock != nullptr && lock->is_boolean() && lock->get<bool>()},
          {"substats", std::move(subs)},
      });
    }
  }
  // Format and version are values that `good_to_zelo` accepts. Here the version is a number, while
  // the program's own file carries it as text.
  out.file = OrderedJson{{"format", "GOOD"}, {"version", 2}, {"source", "Zelo"}, {"artifacts", std::move(artifacts)}};
  return out;
}

}  // namespace zelo
