// The environment one compiled program runs in (`FormulaEnv`): variables,
// the six built-ins, the character contexts, the value stack and the output.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dsl/builtins.h"
#include "dsl/bytecode.h"
#include "dsl/character_context.h"
#include "dsl/runtime_error.h"
#include "dsl/value.h"

namespace zelo::dsl {

// Receives one printed line at a time, without the line break.
using LineSink = std::function<void(std::string_view line)>;

class FormulaEnv {
 public:
  // Fails with EngineError when an instruction's operand lies outside its
  // pool, so that running can never read out of bounds.
  explicit FormulaEnv(std::shared_ptr<const CompiledProgram> program);

  // Printed lines go nowhere until a sink is installed: the formula target
  // function prints once per candidate and nobody reads it.
  void set_output(LineSink sink) { output_ = std::move(sink); }
  void write_line(std::string_view line) {
    if (output_) output_(line);
  }

  // Not owned: the context must outlive its use; a later context for the
  // same character replaces the earlier one.
  void add_context(CharacterContext& context);

  // Each returns the first failure, or nothing.
  std::optional<RuntimeError> evaluate_props();
  std::optional<RuntimeError> evaluate_damages();
  std::optional<RuntimeError> run_code();

  // The value bound to `name` by an assignment or a declaration.
  const ZeloObject* variable(std::string_view name) const;
  // The value bound to "result", found without a name lookup: the formula
  // target function reads it once per candidate.
  const ZeloObject* result() const;
  // Drops every variable binding and every context; the built-ins and the
  // program stay.
  void clear();

  const CompiledProgram& program() const { return *program_; }
  std::size_t stack_size() const { return stack_.size(); }

 private:
  void execute(const Instruction& ins);
  ZeloObject pop();
  CharacterContext& context_of(CharacterName c);
  std::uint32_t slot_of(const std::string& name);

  std::shared_ptr<const CompiledProgram> program_;
  // Variables live in slots: slot i is names[i] of the program, further
  // slots hold declared names the code never mentions.
  std::vector<std::optional<ZeloObject>> variables_;
  std::unordered_map<std::string, std::uint32_t> slots_;
  std::vector<const Builtin*> builtin_of_slot_;
  std::vector<std::shared_ptr<const std::string>> string_pool_;
  // The slots the declarations bind, in declaration order, and the slot of
  // "result".
  std::vector<std::uint32_t> damage_slots_, prop_slots_;
  std::uint32_t result_slot_ = 0;
  // A program names few characters: a short list beats a hash map, and
  // emptying it per candidate frees nothing.
  std::vector<std::pair<CharacterName, CharacterContext*>> contexts_;
  std::vector<ZeloObject> stack_;
  // The arguments of the call being made, kept to reuse their storage (a
  // built-in never runs code, so calls never nest).
  std::vector<ZeloObject> args_;
  LineSink output_;
};

}  // namespace zelo::dsl
