// Damage and property declarations -> their records in the compiled program.
#pragma once

#include "dsl/bytecode.h"
#include "dsl/catalog.h"
#include "dsl/syntax_tree.h"

namespace zelo::dsl {

// Both append to `program` or throw CompileFailure. `where` is the
// declaration's span.
void compile_damage_declaration(const DamageDeclaration& d, SourceSpan where, const FormulaCatalog& catalog,
                                CompiledProgram& program);
void compile_prop_declaration(const PropDeclaration& p, const FormulaCatalog& catalog, CompiledProgram& program);

// The text of a configuration value: "true", "2", "0.5", or a string
// literal exactly as held.
std::string config_value_text(const ConstantValue& c);

}  // namespace zelo::dsl
