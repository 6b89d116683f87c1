// One formula run against one character context: compile, evaluate the
// property and damage declarations, run the code, and collect what it prints.
#pragma once

#include <string>
#include <string_view>

#include <memory>

#include "dsl/bytecode.h"
#include "dsl/catalog.h"
#include "dsl/character_context.h"

namespace zelo::dsl {

struct RunResult {
  bool is_error = false;
  std::string error_msg;  // "at {}:{}: {}" or "Runtime Error: {}, {}"
  std::string output;     // every printed line followed by a line break; empty on error
};

RunResult run_formula(std::string_view source, const FormulaCatalog& catalog, CharacterContext& context);

// The same for a program already compiled.
RunResult run_compiled(std::shared_ptr<const CompiledProgram> program, CharacterContext& context);

}  // namespace zelo::dsl
