// The engine's operations, by qualified name ("CommonInterface.get_attribute").
// Each takes the JSON array of its arguments and returns its JSON result, or
// fails with an EngineError carrying the message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/json_parse.h"
#include "app/common/run_control.h"

namespace zelo {

using Operation = Json (*)(const Json& args);

bool register_operation(std::string_view name, Operation op);
std::vector<std::string> operation_names();

Json call_operation(std::string_view name, const Json& args);
// Text in, text out: what the command line and the WebAssembly module use.
std::string call_operation_text(std::string_view name, std::string_view args_json);

// The same under a run control: the long operations take their threads,
// cancel flag and progress callback from it (a request's own thread count
// comes first).
Json call_operation(std::string_view name, const Json& args, const RunControl& control);
std::string call_operation_text(std::string_view name, std::string_view args_json, const RunControl& control);
// The run control of the call in progress on this thread: a default one
// outside a call that was given one.
const RunControl& current_run_control();

// Argument i of an operation: null when absent.
const Json& operation_arg(const Json& args, std::size_t i);
// Argument i, failing when it is absent.
const Json& required_arg(const Json& args, std::size_t i, std::string_view what);

}  // namespace zelo
