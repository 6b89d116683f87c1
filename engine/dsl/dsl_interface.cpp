// DSLInterface.run: a formula run against one configured character.
#include "api/decode.h"
#include "api/operations.h"
#include "api/prepare.h"
#include "api/records.h"
#include "core/attribute/simple_graph.h"
#include "dsl/compiler.h"
#include "dsl/engine_catalog.h"
#include "dsl/engine_context.h"
#include "dsl/formula_run.h"

namespace zelo::dsl {
namespace {

// Compiles the source, then runs it with one character's context. A compile error returns early
// with its shown text and empty output, before any attribute graph is built.
RunResult run(const std::string& source, const RunInput& input, const std::vector<Artifact>& artifacts) {
  const CharacterSetup setup = build_setup(input.character, input.weapon, input.buffs,
                                           input.artifact_config.value_or(ArtifactEffectConfig::all_default()));
  auto compiled = compile(source, engine_catalog());
  if (auto* err = std::get_if<CompileError>(&compiled)) return {true, err->shown(), ""};
  SimpleGraph g;
  // The graph is filled from the setup and artifacts before the context that reads it is created.
  build_attribute(g, setup, std::span<const Artifact>(artifacts));
  const Enemy enemy = input.enemy.value_or(Enemy::default_enemy());
  EngineCharacterContext context(setup.character, g, enemy);
  // The program is moved out of the variant into shared ownership, so compiled must not be read
  // after this.
  return run_compiled(std::make_shared<const CompiledProgram>(std::move(std::get<CompiledProgram>(compiled))), context);
}

// Arguments are positional: source, run input, artifacts. All three are decoded before anything is
// compiled.
Json run_operation(const Json& args) {
  const std::string source = decode_string(required_arg(args, 0, "source"));
  const RunInput input = decode_run_input(required_arg(args, 1, "RunInput"));
  const std::vector<Artifact> artifacts = decode_worn_artifacts(required_arg(args, 2, "artifacts"));
  const RunResult r = run(source, input, artifacts);
  return Json{{"is_error", r.is_error}, {"error_msg", r.error_msg}, {"output", r.output}};
}

// Initialising this constant performs the registration; nothing here reads its value.
const bool registered = register_operation("DSLInterface.run", run_operation);

}  // namespace
}  // namespace zelo::dsl
