// Formula source -> compiled program for the stack machine.
#pragma once

#include <string_view>
#include <variant>

#include "dsl/bytecode.h"
#include "dsl/catalog.h"
#include "dsl/source_span.h"

namespace zelo::dsl {

// Parses and builds the tree, collects the pools, then compiles the
// statements in source order; the first error ends it.
std::variant<CompiledProgram, CompileError> compile(std::string_view source, const FormulaCatalog& catalog);

}  // namespace zelo::dsl
