// The compiled form of a formula: instructions for the stack machine, the two
// pools they index, and the declarations the machine evaluates into named
// values before it runs the instructions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/attribute/vocabulary.h"
#include "core/catalog/roster.h"
#include "dsl/skill_config.h"

namespace zelo::dsl {

// The closed instruction set. There are no jumps: every instruction runs once,
// in order.
enum class OpCode : std::uint8_t {
  LoadNumber,  // operand: index into numbers
  LoadString,  // operand: index into names
  LoadBool,    // operand: 0 or 1
  LoadName,    // operand: index into names
  Save,        // operand: index into names
  Add,
  Sub,
  Mul,
  Div,
  Pow,
  Eq,
  Ne,
  Lt,
  Le,
  Gt,
  Ge,
  Neg,
  Access,
  Call,  // operand: argument count, 0 to 255
};

// A small fixed record: the list is built once and run many times.
struct Instruction {
  OpCode op;
  std::uint32_t operand = 0;
  bool operator==(const Instruction&) const = default;
};

struct DamageConfig {
  std::string name;
  CharacterName character;
  std::uint32_t skill = 0;  // position in the character's damage entries; 0 when transformative
  bool transformative = false;
  std::optional<Element> infusion;  // from the configuration key "fumo"
  SkillConfig skill_config;         // NoConfig when empty
};

// The eight readable attribute totals of a property declaration.
// The party's Moonsign reads 0 (none), 1 (Nascent Gleam) or 2 (Ascendant
// Gleam); Secret Rite 0 or 1.
enum class PropKind : std::uint8_t { Recharge, Atk, Def, Hp, Em, Crit0, Cd0, Heal, Level, Moonsign, SecretRite };

struct PropConfig {
  std::string name;
  PropKind property;
  CharacterName character;
};

struct CompiledProgram {
  std::vector<std::string> names;  // identifiers, assignment roots and string-literal texts, each once
  std::vector<double> numbers;     // number literals, each bit pattern once
  std::vector<DamageConfig> damages;
  std::vector<PropConfig> props;
  std::vector<Instruction> code;
  // The index in `code` where each statement's instructions begin. The machine
  // empties its stack there, so no statement can take a value that an earlier
  // one left behind.
  std::vector<std::uint32_t> statement_starts;
};

// "load_number 0(1.5)", "save x", "call 2", ...: for diagnostics only.
std::string listing_text(const CompiledProgram& p, const Instruction& i);
std::string listing(const CompiledProgram& p);  // one line per instruction

std::string_view prop_kind_name(PropKind k);
std::optional<PropKind> prop_kind_from_name(std::string_view name);

}  // namespace zelo::dsl
