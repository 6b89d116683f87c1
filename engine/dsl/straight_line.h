// A formula lowered to straight-line arithmetic over numbered registers: the
// machine's types follow from the code alone (there are no jumps), so a
// program whose every step is statically a number, a bool or a fixed read of
// a declaration needs neither values nor names at run time. A formula
// objective runs this form and keeps the machine for the rest.
//
// Every operation is the machine's own on the same operands in the same
// order (max and min fold from the infinities with fmax and fmin, as the
// built-ins do), so a value computed here has the machine's exact bits.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "dsl/bytecode.h"
#include "dsl/character_context.h"
#include "dsl/member_access.h"

namespace zelo::dsl {

enum class LineOp : std::uint8_t { Add, Sub, Mul, Div, Pow, Neg, Lt, Le, Gt, Ge, Eq, Ne, Max, Min, Abs, Select };

// out = a op b (Neg and Abs read a; Select reads a ? b : c). Bools are held
// as 1 and 0.
struct LineInstruction {
  LineOp op;
  std::uint32_t out, a, b, c;
};

// A register filled from the character before the instructions run.
struct PropRead {
  PropKind kind;
  std::uint32_t reg;
};
struct DamageRead {
  std::uint32_t declaration;  // index into the program's damages
  DamageReaction reaction;
  DamageFigure figure;
  std::uint32_t reg;
};
struct TransformativeRead {
  std::uint32_t declaration;
  std::uint32_t member;  // index into transformative_members()
  std::uint32_t reg;
};

struct StraightLine {
  std::vector<double> initial;  // every register: constants set, the rest 0
  std::vector<PropRead> props;
  std::vector<DamageRead> damages;  // grouped by declaration, each computed once
  std::vector<TransformativeRead> transformatives;
  std::vector<LineInstruction> code;
  std::uint32_t result = 0;
  // The one character every declaration names (none: no declaration).
  std::optional<CharacterName> character;
};

// The straight-line form of a program as the formula objective runs it
// (damage declarations, then property declarations, then the code), or
// nothing when some step is not statically a number, a bool or a fixed read
// (strings compared or printed values aside, `type`, a failure the machine
// would meet on every run, declarations of two characters, no number left
// in `result`).
std::optional<StraightLine> lower_to_straight_line(const CompiledProgram& p);

// The value of `result` for this context, computed in `registers` (resized,
// so a caller keeping it allocates once); nothing where the machine would
// not return a finite number the same way (a division by zero, a reaction
// the hit lacks, a result that is not finite): the machine then gives the
// answer, or the error. The context must be the declarations' character's.
std::optional<double> run_straight_line(const CompiledProgram& p, const StraightLine& line, CharacterContext& context,
                                        std::vector<double>& registers);

}  // namespace zelo::dsl
