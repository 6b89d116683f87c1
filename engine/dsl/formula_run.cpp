#include "dsl/formula_run.h"

#include "dsl/compiler.h"
#include "dsl/environment.h"

namespace zelo::dsl {

RunResult run_formula(std::string_view source, const FormulaCatalog& catalog, CharacterContext& context) {
  auto compiled = compile(source, catalog);
  if (auto* err = std::get_if<CompileError>(&compiled)) return {true, err->shown(), ""};
  return run_compiled(std::make_shared<const CompiledProgram>(std::move(std::get<CompiledProgram>(compiled))), context);
}

RunResult run_compiled(std::shared_ptr<const CompiledProgram> program, CharacterContext& context) {
  FormulaEnv env(std::move(program));
  std::string output;
  env.set_output([&output](std::string_view line) {
    output += line;
    output += '\n';
  });
  env.add_context(context);
  // Properties before damages: where a property and a damage share a name,
  // the damage wins here.
  auto error = env.evaluate_props();
  if (!error) error = env.evaluate_damages();
  if (!error) error = env.run_code();
  // Lines printed before an error are not returned.
  if (error) return {true, error->shown(), ""};
  return {false, "", std::move(output)};
}

}  // namespace zelo::dsl
