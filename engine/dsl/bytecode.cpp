/*
 * Turns compiled instructions into readable text and maps property kinds to and from their names.
 * The listing walks the code in order and resolves pool operands through the program's own tables,
 * so an instruction is only readable together with the program it came from. Both name tables are
 * indexed by enum value.
 */
#include "dsl/bytecode.h"

#include <array>

#include "dsl/number_format.h"

namespace zelo::dsl {
namespace {

// Entries follow the declaration order of OpCode; inserting an opcode without its name at the same
// position would mislabel every later one.
constexpr std::array<std::string_view, 19> kOpNames = {
    "load_number", "load_string", "load_bool", "load_name", "save", "add", "sub", "mul", "div", "pow",
    "eq",          "ne",          "lt",        "le",        "gt",   "ge",  "neg", "access", "call"};

constexpr std::array<std::string_view, 11> kPropNames = {"recharge", "atk",   "def",      "hp",
                                                          "em",       "crit0", "cd0",      "heal",
                                                          "level",    "moonsign", "secret_rite"};

}  // namespace

std::string listing_text(const CompiledProgram& p, const Instruction& i) {
  std::string out(kOpNames[static_cast<int>(i.op)]);
  std::string n = std::to_string(i.operand);
  switch (i.op) {
    case OpCode::LoadNumber:
      // Prints index and pooled value; at() throws std::out_of_range if the operand lies outside
      // the pool.
      return out + " " + n + "(" + format_number(p.numbers.at(i.operand)) + ")";
    case OpCode::LoadString:
    case OpCode::LoadName:
      return out + " " + n + "(" + p.names.at(i.operand) + ")";
    case OpCode::LoadBool:
      return out + (i.operand ? " true" : " false");
    case OpCode::Save:
      return out + " " + p.names.at(i.operand);
    case OpCode::Call:
      return out + " " + n;
    default:
      return out;
  }
}

std::string listing(const CompiledProgram& p) {
  std::string out;
  for (const Instruction& i : p.code) out += listing_text(p, i) + "\n";
  return out;
}

std::string_view prop_kind_name(PropKind k) { return kPropNames[static_cast<int>(k)]; }

std::optional<PropKind> prop_kind_from_name(std::string_view name) {
  return enum_from_name<PropKind>(kPropNames, name);
}

}  // namespace zelo::dsl
