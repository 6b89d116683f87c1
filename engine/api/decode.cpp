/*
 * Turns parsed JSON values into plain C++ values, or throws a DecodeError worded for the caller.
 * The scalar decoders and FieldReader are the pieces from which record decoders are built. Wrong
 * types go through fail_type, which attaches the address of the failing node, and path_in can
 * search the request's tree for that address to name its place. This works only while that same
 * tree is alive and unchanged.
 */
#include "api/decode.h"

#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "api/echo_text.h"

namespace zelo {

std::string describe_json(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return fmt::format("boolean `{}`", j.get<bool>());
    case Json::value_t::number_integer: return fmt::format("integer `{}`", j.get<std::int64_t>());
    case Json::value_t::number_unsigned: return fmt::format("integer `{}`", j.get<std::uint64_t>());
    case Json::value_t::number_float: return fmt::format("floating point `{}`", j.get<double>());
    case Json::value_t::string:
      // Dumping adds quotes and escapes. The replace handler keeps invalid UTF-8 from throwing a
      // different error while this message is being built.
      return fmt::format("string {}", echo_text(j.dump(-1, ' ', false, Json::error_handler_t::replace)));
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "value";
  }
}

void fail_type(const Json& j, std::string_view expected) {
  // Passes the address of the node itself, so callers must hand in a reference into the request
  // and not a copy if the place is to be found.
  throw DecodeError(fmt::format("invalid type: {}, expected {}", describe_json(j), expected), &j);
}

std::optional<std::string> path_in(const Json& root, const Json* node) {
  struct Frame {
    const Json* value;
    std::ptrdiff_t parent;
    std::string step;  // "[3]" or ".name"
  };
  // The vector is both the queue of a breadth-first walk and the record of parents. The root has
  // parent -1 and an empty step, so asking for the root gives an empty path, not nullopt.
  std::vector<Frame> frames{{&root, -1, ""}};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Compares addresses, not contents, so two equal values in different places are told apart.
    if (frames[i].value == node) {
      std::vector<const std::string*> steps;
      // Climbs from the match to the root, so steps come out backwards: ".character", "[0]", "".
      // Joined in reverse they read "[0].character".
      for (std::ptrdiff_t f = static_cast<std::ptrdiff_t>(i); f >= 0; f = frames[static_cast<std::size_t>(f)].parent)
        steps.push_back(&frames[static_cast<std::size_t>(f)].step);
      std::string path;
      for (auto it = steps.rbegin(); it != steps.rend(); ++it) path += **it;
      return path;
    }
    // Refers to the JSON tree and not to the frame, so it stays valid when the push_backs below
    // reallocate frames.
    const Json& v = *frames[i].value;
    const auto parent = static_cast<std::ptrdiff_t>(i);
    if (v.is_array()) {
      for (std::size_t k = 0; k < v.size(); ++k) frames.push_back({&v[k], parent, fmt::format("[{}]", k)});
    } else if (v.is_object()) {
      for (auto it = v.begin(); it != v.end(); ++it) frames.push_back({&it.value(), parent, "." + echo_text(it.key())});
    }
  }
  return std::nullopt;
}

double decode_f64(const Json& j) {
  // Integers pass as well, so 5 is read as 5.0.
  if (!j.is_number()) fail_type(j, "f64");
  return j.get<double>();
}

namespace {
template <class T>
T decode_integer(const Json& j, std::string_view name) {
  // True for signed and unsigned integers but not for floats, so 5.0 is refused here.
  if (!j.is_number_integer()) fail_type(j, name);
  // Unsigned values are read as such, because one above the int64 maximum would not survive a
  // signed read.
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
      throw DecodeError(fmt::format("invalid value: integer `{}`, expected {}", v, name));
    return static_cast<T>(v);
  }
  const auto v = j.get<std::int64_t>();
  // For an unsigned T the minimum is 0, so -1 is refused. The v > 0 test keeps a negative number
  // from turning huge in the unsigned comparison.
  if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
      (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
    throw DecodeError(fmt::format("invalid value: integer `{}`, expected {}", v, name));
  return static_cast<T>(v);
}
}  // namespace

std::int32_t decode_i32(const Json& j) { return decode_integer<std::int32_t>(j, "i32"); }
std::uint32_t decode_u32(const Json& j) { return decode_integer<std::uint32_t>(j, "u32"); }

std::uint64_t decode_u64(const Json& j) {
  // Identifiers arrive as JavaScript numbers: an integral float is accepted.
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // The limit is 2 to the 64th, kept exclusive because casting it would overflow. So 3.0 gives
    // 3, while 3.5 and -1.0 fail.
    if (d >= 0 && d < 18446744073709551616.0 && std::floor(d) == d) return static_cast<std::uint64_t>(d);
    fail_type(j, "u64");
  }
  return decode_integer<std::uint64_t>(j, "u64");
}

bool decode_bool(const Json& j) {
  if (!j.is_boolean()) fail_type(j, "a boolean");
  return j.get<bool>();
}

std::string decode_string(const Json& j) {
  if (!j.is_string()) fail_type(j, "a string");
  return j.get<std::string>();
}

void fail_unknown_variant(std::string_view name, std::span<const std::string> expected) {
  std::string list;
  if (expected.empty()) {
    list = "no variants";
  } else if (expected.size() == 1) {
    list = fmt::format("`{}`", expected[0]);
  } else if (expected.size() == 2) {
    list = fmt::format("`{}` or `{}`", expected[0], expected[1]);
  } else {
    list = "one of ";
    for (std::size_t i = 0; i < expected.size(); ++i) list += fmt::format("{}`{}`", i ? ", " : "", expected[i]);
  }
  throw DecodeError(fmt::format("unknown variant `{}`, expected {}", echo_text(name), list));
}

std::size_t decode_unit_variant(const Json& j, std::span<const std::string_view> names, std::string_view enum_name) {
  if (!j.is_string()) fail_type(j, fmt::format("enum {}", enum_name));
  const std::string s = j.get<std::string>();
  // The position found is the result, and callers cast it to an enum. Names must therefore stand
  // in enum order, and they match exactly, case included.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == s) return i;
  std::vector<std::string> expected(names.begin(), names.end());
  fail_unknown_variant(s, expected);
}

// The returned data pointer leads into j, so j must outlive the result. An object with no key or
// several keys is refused.
TaggedVariant decode_tagged(const Json& j, std::string_view enum_name) {
  if (j.is_string()) return {j.get<std::string>(), nullptr};
  if (j.is_object() && j.size() == 1) {
    const auto it = j.begin();
    return {it.key(), &it.value()};
  }
  fail_type(j, fmt::format("enum {}", enum_name));
}

// Keeps a reference, so the JSON value must outlive the reader.
FieldReader::FieldReader(const Json& j, std::string_view struct_name) : j_(j) {
  if (!j.is_object()) fail_type(j, fmt::format("struct {}", struct_name));
}

const Json& FieldReader::required(std::string_view key) const {
  const auto it = j_.find(std::string(key));
  // The error carries no node, as there is none to point at. A field that is present but null is
  // returned, and the decoder of its type refuses it.
  if (it == j_.end()) throw DecodeError(fmt::format("missing field `{}`", key));
  return *it;
}

const Json* FieldReader::optional(std::string_view key) const {
  const auto it = j_.find(std::string(key));
  if (it == j_.end() || it->is_null()) return nullptr;
  return &*it;
}

}  // namespace zelo
