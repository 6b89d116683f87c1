// JSON text to a document. A key given twice in one object fails the parse
// with "duplicate field `<key>`": a record's key may appear once, and no
// request field can mean two things.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zelo {

using Json = nlohmann::json;

// Parses JSON text; fails with EngineError on malformed text or a repeated key.
Json parse_json(std::string_view text);

}  // namespace zelo
