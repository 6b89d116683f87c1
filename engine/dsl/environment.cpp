/*
 * Prepares the state in which a compiled program runs and gives access to its variables. The
 * constructor checks the program first, then gives every name a slot: names used by the code,
 * declared names, and finally "result". Lookups go through the slot table to the stored values.
 * Between runs, clear() empties the values but keeps the slot layout.
 */
#include "dsl/environment.h"

#include "core/common/error.h"

namespace zelo::dsl {
namespace {

// Every operand must index its pool: checked once here so that running can
// index without checks.
void check_program(const CompiledProgram& p) {
  for (const Instruction& i : p.code) {
    bool ok = true;
    switch (i.op) {
      case OpCode::LoadNumber:
        ok = i.operand < p.numbers.size();
        break;
      case OpCode::LoadString:
      case OpCode::LoadName:
      case OpCode::Save:
        ok = i.operand < p.names.size();
        break;
      case OpCode::LoadBool:
        ok = i.operand <= 1;
        break;
      case OpCode::Call:
        ok = i.operand <= 255;
        break;
      default:
        // These opcodes have no operand check; only the opcode itself is tested. Call serves as
        // the upper bound, so an enumerator placed after it is rejected here unless it gets its
        // own case.
        ok = static_cast<int>(i.op) <= static_cast<int>(OpCode::Call);
    }
    if (!ok) throw EngineError("malformed formula program: operand out of range");
  }
  std::uint32_t last = 0;
  for (std::uint32_t s : p.statement_starts) {
    // Equal starts and a start at the very end are allowed: with 5 instructions, 0, 3, 3, 5
    // passes, while 0, 3, 2 or a 6 fails.
    if (s < last || s > p.code.size()) throw EngineError("malformed formula program: statement starts out of order");
    last = s;
  }
}

}  // namespace

FormulaEnv::FormulaEnv(std::shared_ptr<const CompiledProgram> program) : program_(std::move(program)) {
  check_program(*program_);
  const auto& names = program_->names;
  for (std::uint32_t i = 0; i < names.size(); ++i) {
    slots_.emplace(names[i], i);
    builtin_of_slot_.push_back(find_builtin(names[i]));
    string_pool_.push_back(std::make_shared<const std::string>(names[i]));
  }
  for (const auto& d : program_->damages) damage_slots_.push_back(slot_of(d.name));
  for (const auto& p : program_->props) prop_slots_.push_back(slot_of(p.name));
  result_slot_ = slot_of("result");
  // Still needed after slot_of, which resizes only when it adds a name; if the code already
  // mentions every declared name and "result", nothing has sized the list yet.
  variables_.resize(slots_.size());
  stack_.reserve(16);
}

std::uint32_t FormulaEnv::slot_of(const std::string& name) {
  auto [it, added] = slots_.emplace(name, static_cast<std::uint32_t>(slots_.size()));
  if (added) variables_.resize(slots_.size());
  return it->second;
}

void FormulaEnv::add_context(CharacterContext& context) {
  for (auto& [name, c] : contexts_)
    if (name == context.character()) {
      c = &context;
      return;
    }
  contexts_.emplace_back(context.character(), &context);
}

const ZeloObject* FormulaEnv::variable(std::string_view name) const {
  auto it = slots_.find(std::string(name));
  // An unknown name and a known one without a value both give null.
  if (it == slots_.end() || !variables_[it->second]) return nullptr;
  return &*variables_[it->second];
}

const ZeloObject* FormulaEnv::result() const {
  const auto& v = variables_[result_slot_];
  return v ? &*v : nullptr;
}

// Pointers obtained from variable() or result() must not be used after this.
void FormulaEnv::clear() {
  for (auto& v : variables_) v.reset();
  contexts_.clear();
}

}  // namespace zelo::dsl
