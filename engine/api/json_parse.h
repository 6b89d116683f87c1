// JSON text to a document that remembers repeated keys, so that a record can
// reject a field given twice.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zelo {

using Json = nlohmann::json;

// A repeated key of an object is kept under this prefix + key.
inline constexpr std::string_view kDuplicateKeyPrefix = "\x01" "duplicate:";

// Parses JSON text; fails with EngineError on malformed text.
Json parse_json(std::string_view text);

}  // namespace zelo
