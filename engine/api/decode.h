// Decoding of request records: exact field names (a repeated key already
// fails when the text is parsed), required and optional fields, externally
// tagged enumerations, and the failure messages callers rely on ("missing
// field `x`", "duplicate field `x`", "invalid type: ...", "invalid length
// ...", "unknown variant `x`, expected ...").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/json_parse.h"
#include "core/common/error.h"

namespace zelo {

class DecodeError : public EngineError {
 public:
  using EngineError::EngineError;
  // The value that failed, inside the request, so that the caller holding the
  // whole request can name where it stands.
  DecodeError(const std::string& message, const Json* at) : EngineError(message), at_(at) {}
  const Json* at() const { return at_; }

 private:
  const Json* at_ = nullptr;
};

// "[0].character.skill1": where `node` stands in `root`, or nothing when it is
// not a value of that tree (a copy). Walks without recursion: a request may
// nest as deep as its text allows.
std::optional<std::string> path_in(const Json& root, const Json* node);

// "integer `5`", "string \"x\"", "map", ... as the messages name a found value.
std::string describe_json(const Json& j);
[[noreturn]] void fail_type(const Json& j, std::string_view expected);

double decode_f64(const Json& j);
std::int32_t decode_i32(const Json& j);
std::uint32_t decode_u32(const Json& j);
std::uint64_t decode_u64(const Json& j);
bool decode_bool(const Json& j);
std::string decode_string(const Json& j);

// A unit variant given by name, among `names`.
std::size_t decode_unit_variant(const Json& j, std::span<const std::string_view> names, std::string_view enum_name);

// An externally tagged variant: a bare name or a one-key object {name: data}.
struct TaggedVariant {
  std::string name;
  const Json* data;  // null for a bare name
};
TaggedVariant decode_tagged(const Json& j, std::string_view enum_name);

[[noreturn]] void fail_unknown_variant(std::string_view name, std::span<const std::string> expected);

// Reads the fields of one record.
class FieldReader {
 public:
  FieldReader(const Json& j, std::string_view struct_name);

  // The field's value, failing with "missing field" when absent.
  const Json& required(std::string_view key) const;
  // The field's value, or null when absent, null or undefined.
  const Json* optional(std::string_view key) const;

 private:
  const Json& j_;
};

template <class T, class F>
std::vector<T> decode_array(const Json& j, F&& each) {
  if (!j.is_array()) fail_type(j, "a sequence");
  std::vector<T> out;
  out.reserve(j.size());
  for (const Json& item : j) out.push_back(each(item));
  return out;
}

}  // namespace zelo
