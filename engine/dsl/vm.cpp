// Execution of the instructions: the stack machine itself.
#include <cmath>

#include <fmt/format.h>

#include "dsl/environment.h"
#include "dsl/member_access.h"

namespace zelo::dsl {
namespace {

// The first operand, left before right, that is not a number.
void require_numbers(const ZeloObject& l, const ZeloObject& r, std::string_view verb) {
  // The left operand is tested first, so when both are wrong the message names the left one: a
  // string minus a bool reports "found string".
  const ZeloObject* bad = l.kind() != ValueKind::Number ? &l : r.kind() != ValueKind::Number ? &r : nullptr;
  if (bad) fail_run(RuntimeErrorKind::TypeError, fmt::format("{} number, found {}", verb, bad->type()));
}

}  // namespace

ZeloObject FormulaEnv::pop() {
  // Reached by using the missing result of "print" ("x = print(1)").
  if (stack_.empty()) fail_run(RuntimeErrorKind::CodeError, "expecting a value, found none");
  ZeloObject v = std::move(stack_.back());
  stack_.pop_back();
  return v;
}

// Walks the code once, front to back, as no instruction moves pc. The first failure ends the run
// and is returned as a value; variables saved before it keep what they were given, since only the
// stack is cleared.
std::optional<RuntimeError> FormulaEnv::run_code() {
  const auto& code = program_->code;
  const auto& starts = program_->statement_starts;
  // Index of the first statement start not yet reached. Only that one is compared with pc, so the
  // starts must be in ascending order; equal ones, as in 0, 3, 3, are passed together at pc 3.
  std::size_t next_start = 0;
  try {
    for (std::size_t pc = 0; pc < code.size(); ++pc) {
      // A statement never sees what an earlier one left on the stack.
      while (next_start < starts.size() && starts[next_start] == pc) {
        stack_.clear();
        ++next_start;
      }
      execute(code[pc]);
    }
  } catch (RuntimeFailure& f) {
    stack_.clear();
    return std::move(f.error);
  }
  stack_.clear();
  return std::nullopt;
}

// What the operand means depends on the instruction: an index for the loads and Save, a flag for
// LoadBool, an argument count for Call.
void FormulaEnv::execute(const Instruction& ins) {
  switch (ins.op) {
    case OpCode::LoadNumber:
      stack_.push_back(ZeloObject::number(program_->numbers[ins.operand]));
      return;
    case OpCode::LoadString:
      stack_.push_back(ZeloObject::string(string_pool_[ins.operand]));
      return;
    case OpCode::LoadBool:
      stack_.push_back(ZeloObject::boolean(ins.operand != 0));
      return;
    case OpCode::LoadName: {
      // A saved variable is looked up before the builtin of the same slot, so assigning to a
      // builtin's name hides the builtin.
      if (const auto& v = variables_[ins.operand]) {
        stack_.push_back(*v);
      } else if (const Builtin* b = builtin_of_slot_[ins.operand]) {
        stack_.push_back(ZeloObject::builtin(*b));
      } else {
        fail_run(RuntimeErrorKind::NameNotFound,
                 fmt::format("cannot load name `{}`", program_->names[ins.operand]));
      }
      return;
    }
    case OpCode::Save:
      // If pop() fails, the variable keeps its former value.
      variables_[ins.operand] = pop();
      return;
    case OpCode::Neg: {
      ZeloObject v = pop();
      if (v.kind() != ValueKind::Number)
        fail_run(RuntimeErrorKind::TypeError, fmt::format("expecting `number`, found `{}`", v.type()));
      stack_.push_back(ZeloObject::number(-v.as_number()));
      return;
    }
    case OpCode::Access: {
      // The object lies on top of its key, so the key must have been pushed first.
      ZeloObject object = pop();
      ZeloObject key = pop();
      stack_.push_back(access_member(object, key));
      return;
    }
    case OpCode::Call: {
      ZeloObject callee = pop();
      if (callee.kind() != ValueKind::BuiltinFunction)
        fail_run(RuntimeErrorKind::TypeError, fmt::format("expecting `function`, found `{}`", callee.type()));
      args_.clear();
      // The value just under the callee becomes the first argument: a stack of a, b, callee with
      // operand 2 gives args_ = b, a.
      for (std::uint32_t i = 0; i < ins.operand; ++i) args_.push_back(pop());
      // A builtin without a result, such as print, pushes nothing.
      if (auto result = callee.as_builtin().call(args_, *this)) stack_.push_back(std::move(*result));
      return;
    }
    default:
      break;
  }

  // Binary instructions: the right operand is on top.
  ZeloObject r = pop();
  // For 7 - 2 the stack holds 7, 2: r takes 2, l takes 7, and a - b is 5.
  ZeloObject l = pop();
  if (ins.op == OpCode::Eq || ins.op == OpCode::Ne) {
    // One comparison serves both instructions, and operands of different kinds are merely unequal,
    // not an error. NaN against itself gives false for Eq and true for Ne.
    stack_.push_back(ZeloObject::boolean(l.equals(r) == (ins.op == OpCode::Eq)));
    return;
  }
  require_numbers(l, r, ins.op == OpCode::Pow ? "expecting" : "expected");
  double a = l.as_number(), b = r.as_number();
  switch (ins.op) {
    case OpCode::Add:
      stack_.push_back(ZeloObject::number(a + b));
      return;
    case OpCode::Sub:
      stack_.push_back(ZeloObject::number(a - b));
      return;
    case OpCode::Mul:
      stack_.push_back(ZeloObject::number(a * b));
      return;
    case OpCode::Div:
      // The test also holds for -0.0, so either zero fails the run instead of giving an infinity.
      if (b == 0.0) fail_run(RuntimeErrorKind::DivByZero, "div by zero");
      stack_.push_back(ZeloObject::number(a / b));
      return;
    case OpCode::Pow:
      stack_.push_back(ZeloObject::number(std::pow(a, b)));
      return;
    case OpCode::Lt:
      stack_.push_back(ZeloObject::boolean(a < b));
      return;
    case OpCode::Le:
      stack_.push_back(ZeloObject::boolean(a <= b));
      return;
    case OpCode::Gt:
      stack_.push_back(ZeloObject::boolean(a > b));
      return;
    default:  // Ge
      stack_.push_back(ZeloObject::boolean(a >= b));
      return;
  }
}

}  // namespace zelo::dsl
