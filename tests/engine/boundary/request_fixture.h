// The example request (Hu Tao with Staff of Homa and five artifacts) and a
// way to read the failure of an operation, shared by the boundary tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "api/operations.h"
#include "core/common/error.h"

namespace zelo::boundary_testing {

inline Json example_request() {
  std::ifstream in(std::string(ZELO_SOURCE_DIR) + "/examples/hutao-homa.json");
  std::stringstream s;
  s << in.rdbuf();
  return parse_json(s.str());
}

// The message an operation fails with, or "(no failure)".
inline std::string failure_of(std::string_view op, std::string_view args_json) {
  try {
    call_operation_text(op, args_json);
  } catch (const EngineError& e) {
    return e.what();
  }
  return "(no failure)";
}

// The same for arguments built as a document.
inline std::string failure_of_args(std::string_view op, const Json& args) { return failure_of(op, std::string_view(args.dump())); }

}  // namespace zelo::boundary_testing
