/*
 * Turns a compiled stack-machine program into branch-free register code and runs that code against
 * a character context. Lowering walks the bytecode once with a stack and variables that hold
 * descriptions of values instead of the values, handing out a register where a number or bool
 * arises. Whatever it cannot follow throws NotStraight, which lower_to_straight_line turns into an
 * empty result. run_straight_line loads the registers from the initial values, the properties, the
 * damages and the transformatives, in that order, and then executes the instructions. Declaration
 * numbers index the program's damages, so both steps need the same CompiledProgram.
 */
#include "dsl/straight_line.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string_view>
#include <tuple>

#include "dsl/builtins.h"
#include "dsl/prop_value.h"

namespace zelo::dsl {
namespace {

// What a value of the machine is, known from the code alone.
struct Abstract {
  // Only Number and Bool live in registers, a Bool as 1.0 or 0.0. DamageNumber is a damage whose
  // reaction is chosen but whose figure is not.
  enum class Kind : std::uint8_t { Number, Bool, String, Builtin, Damage, Transformative, DamageNumber };
  Kind kind;
  std::uint32_t index;  // the register, the name, the declaration
  // Read only for DamageNumber, where the first access leaves it for the second.
  DamageReaction reaction = DamageReaction::Normal;
  std::string_view builtin = {};
};
using Kind = Abstract::Kind;

// Thrown where the form cannot follow the machine; the caller keeps the machine.
struct NotStraight {};

// One instruction's value; a division by zero is the caller's to refuse.
double apply(LineOp op, double a, double b, double c) {
  // Serves both constant folding and the run, so a folded result matches an executed one.
  // Comparisons turn into 1.0 or 0.0, the same form in which LoadBool stores its constants.
  switch (op) {
    case LineOp::Add: return a + b;
    case LineOp::Sub: return a - b;
    case LineOp::Mul: return a * b;
    case LineOp::Div: return a / b;
    case LineOp::Pow: return std::pow(a, b);
    case LineOp::Neg: return -a;
    case LineOp::Lt: return a < b;
    case LineOp::Le: return a <= b;
    case LineOp::Gt: return a > b;
    case LineOp::Ge: return a >= b;
    case LineOp::Eq: return a == b;
    case LineOp::Ne: return a != b;
    // fmax and fmin return the other operand when one is NaN, so a NaN argument drops out of a max
    // or min.
    case LineOp::Max: return std::fmax(a, b);
    case LineOp::Min: return std::fmin(a, b);
    case LineOp::Abs: return std::fabs(a);
    // Both arms were computed before this point; a zero divisor in the arm not taken still ends
    // the run.
    case LineOp::Select: return a != 0 ? b : c;
  }
  return 0;
}

class Lowering {
 public:
  explicit Lowering(const CompiledProgram& p) : p_(p), variables_(p.names.size()) {}

  // Good for one call, since the finished form is moved out of the object.
  StraightLine run() {
    declarations();
    std::size_t next_start = 0;
    for (std::uint32_t pc = 0; pc < p_.code.size(); ++pc) {
      // A loop, because statements without code can share a start. With starts 0, 4, 4, 9, both 4s
      // are consumed at pc 4; a plain `if` would stick on the second one and never reach 9.
      while (next_start < p_.statement_starts.size() && p_.statement_starts[next_start] == pc) {
        stack_.clear();
        ++next_start;
      }
      instruction(p_.code[pc]);
    }
    // The answer is whatever the variable `result` holds after the last instruction. A program
    // that never sets it, or leaves a bool or a damage in it, is refused.
    const auto result = slot("result");
    if (!result || !variables_[*result] || variables_[*result]->kind != Kind::Number) throw NotStraight{};
    out_.result = variables_[*result]->index;
    // Each damage declaration is computed once, for all its reads.
    std::stable_sort(out_.damages.begin(), out_.damages.end(),
                     [](const DamageRead& a, const DamageRead& b) { return a.declaration < b.declaration; });
    return std::move(out_);
  }

 private:
  std::optional<std::uint32_t> slot(std::string_view name) const {
    const auto it = std::find(p_.names.begin(), p_.names.end(), name);
    if (it == p_.names.end()) return std::nullopt;
    return static_cast<std::uint32_t>(it - p_.names.begin());
  }

  // Grows the initial values and fixed_ in step, so one register number indexes both.
  std::uint32_t reg(double initial = 0, bool fixed = false) {
    out_.initial.push_back(initial);
    fixed_.push_back(fixed);
    return static_cast<std::uint32_t>(out_.initial.size() - 1);
  }

  void bind(std::optional<std::uint32_t> s, Abstract v) {
    // A declared name that the code never mentions has no slot, and its binding is dropped.
    if (s) variables_[*s] = v;
  }

  // A run gets a single CharacterContext, so declarations for two different characters cannot
  // share one straight line.
  void note_character(CharacterName c) {
    if (out_.character && *out_.character != c) throw NotStraight{};
    out_.character = c;
  }

  // As the objective binds them: damages first, then properties, a property
  // replacing a damage of the same name.
  void declarations() {
    for (std::uint32_t i = 0; i < p_.damages.size(); ++i) {
      const DamageConfig& d = p_.damages[i];
      note_character(d.character);
      // No register yet: one is assigned only when a figure or member is read.
      bind(slot(d.name), {d.transformative ? Kind::Transformative : Kind::Damage, i});
    }
    for (const PropConfig& prop : p_.props) {
      note_character(prop.character);
      // Not marked fixed, so emit never folds the placeholder 0 that the run overwrites with the
      // property.
      const std::uint32_t r = reg();
      out_.props.push_back({prop.property, r});
      bind(slot(prop.name), {Kind::Number, r});
    }
  }

  Abstract pop() {
    if (stack_.empty()) throw NotStraight{};
    Abstract v = stack_.back();
    stack_.pop_back();
    return v;
  }

  static void require(bool ok) {
    if (!ok) throw NotStraight{};
  }

  // An instruction on constants alone is done here, with the same operation
  // (a division by zero is left to fail at run time, as the machine does).
  std::uint32_t emit(LineOp op, std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
    // Unused operands default to register 0, which may not be a constant. Putting `a` in their
    // place keeps them from blocking the fold: negating constant register 5 tests register 5 three
    // times.
    const std::uint32_t second = op == LineOp::Neg || op == LineOp::Abs ? a : b;
    const std::uint32_t third = op == LineOp::Select ? c : a;
    const auto& v = out_.initial;
    // 6 / 2 becomes the constant 3, while 1 / 0 stays a Div instruction that ends the run. The
    // operands are read before constant() can grow the vector `v` refers to.
    if (fixed_[a] && fixed_[second] && fixed_[third] && !(op == LineOp::Div && v[b] == 0.0))
      return constant(apply(op, v[a], v[second], v[third]));
    // Each instruction writes a fresh register. Reassigning a variable only rebinds its name, so
    // earlier uses keep their value.
    const std::uint32_t out = reg();
    out_.code.push_back({op, out, a, b, c});
    return out;
  }

  std::uint32_t constant(double v) {
    // By bit pattern, so that 0 and -0 stay apart (the module's library has no bit_cast).
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    auto [it, added] = constants_.emplace(bits, 0);
    if (added) it->second = reg(v, true);
    return it->second;
  }

  // Repeated reads of the same figure share one register and one entry in the read list.
  std::uint32_t damage_read(std::uint32_t declaration, DamageReaction reaction, DamageFigure figure) {
    auto [it, added] = damage_regs_.emplace(std::tuple{declaration, reaction, figure}, 0);
    if (added) {
      it->second = reg();
      out_.damages.push_back({declaration, reaction, figure, it->second});
    }
    return it->second;
  }

  std::uint32_t transformative_read(std::uint32_t declaration, std::uint32_t member) {
    auto [it, added] = transformative_regs_.emplace(std::pair{declaration, member}, 0);
    if (added) {
      it->second = reg();
      out_.transformatives.push_back({declaration, member, it->second});
    }
    return it->second;
  }

  void instruction(const Instruction& ins) {
    switch (ins.op) {
      case OpCode::LoadNumber:
        stack_.push_back({Kind::Number, constant(p_.numbers[ins.operand])});
        return;
      case OpCode::LoadString:
        stack_.push_back({Kind::String, ins.operand});
        return;
      case OpCode::LoadBool:
        stack_.push_back({Kind::Bool, constant(ins.operand != 0 ? 1.0 : 0.0)});
        return;
      case OpCode::LoadName:
        // A bound variable hides a built-in of the same name. A name that is neither, such as one
        // read before its first assignment, is refused.
        if (const auto& v = variables_[ins.operand]) {
          stack_.push_back(*v);
        } else {
          const Builtin* b = find_builtin(p_.names[ins.operand]);
          require(b != nullptr);
          stack_.push_back({Kind::Builtin, 0, DamageReaction::Normal, b->name});
        }
        return;
      case OpCode::Save:
        // Copies the description and emits nothing, so a variable can also stand for a damage, a
        // string or a built-in.
        variables_[ins.operand] = pop();
        return;
      case OpCode::Neg: {
        const Abstract v = pop();
        require(v.kind == Kind::Number);
        stack_.push_back({Kind::Number, emit(LineOp::Neg, v.index)});
        return;
      }
      case OpCode::Access:
        access();
        return;
      case OpCode::Call:
        call(ins.operand);
        return;
      // Every other opcode is tried as a binary operator, and binary() refuses those it does not
      // know.
      default:
        binary(ins.op);
        return;
    }
  }

  // The object lies on top of its key. A damage takes two accesses, first the reaction and then
  // the figure, and only the second yields a register; a transformative takes one.
  void access() {
    const Abstract object = pop();
    const Abstract key = pop();
    require(key.kind == Kind::String);
    const std::string_view k = p_.names[key.index];
    switch (object.kind) {
      case Kind::Damage: {
        const auto reaction = damage_reaction_of(k);
        require(reaction.has_value());
        stack_.push_back({Kind::DamageNumber, object.index, *reaction});
        return;
      }
      case Kind::DamageNumber: {
        const auto figure = damage_figure_of(k);
        require(figure.has_value());
        stack_.push_back({Kind::Number, damage_read(object.index, object.reaction, *figure)});
        return;
      }
      case Kind::Transformative: {
        const auto member = transformative_member_of(k);
        require(member.has_value());
        stack_.push_back({Kind::Number, transformative_read(object.index, static_cast<std::uint32_t>(*member))});
        return;
      }
      default:
        throw NotStraight{};
    }
  }

  // The callee is on top, with args[0] directly beneath it, which is the order select depends on.
  // print pushes nothing, so an expression that uses its result runs short at a later pop.
  void call(std::uint32_t count) {
    const Abstract callee = pop();
    require(callee.kind == Kind::Builtin);
    std::vector<Abstract> args;
    for (std::uint32_t i = 0; i < count; ++i) args.push_back(pop());
    const auto numbers = [&] {
      return std::all_of(args.begin(), args.end(), [](const Abstract& a) { return a.kind == Kind::Number; });
    };
    const std::string_view name = callee.builtin;
    if (name == "max" || name == "min") {
      require(numbers());
      const bool max = name == "max";
      // Infinity is the neutral start: max(x, 3) becomes Max(-inf, x) and then Max of that with 3.
      // With no arguments the infinity itself is the value.
      std::uint32_t m = constant(max ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
      for (const Abstract& a : args) m = emit(max ? LineOp::Max : LineOp::Min, m, a.index);
      stack_.push_back({Kind::Number, m});
    } else if (name == "abs") {
      require(args.size() == 1 && numbers());
      stack_.push_back({Kind::Number, emit(LineOp::Abs, args[0].index)});
    } else if (name == "select") {
      // The arms must agree in kind because the result's kind is fixed here, before the condition
      // is known.
      require(args.size() == 3 && args[0].kind == Kind::Bool && args[1].kind == args[2].kind &&
              (args[1].kind == Kind::Number || args[1].kind == Kind::Bool));
      stack_.push_back({args[1].kind, emit(LineOp::Select, args[0].index, args[1].index, args[2].index)});
    } else if (name == "print") {
      // With nobody reading the lines, printing is only its failures: values
      // it cannot print.
      for (const Abstract& a : args)
        require(a.kind != Kind::Damage && a.kind != Kind::Transformative);
    } else {
      throw NotStraight{};  // `type`: strings made at run time
    }
  }

  void binary(OpCode op) {
    // The right operand was pushed last, so it comes off first; swapping the pops would reverse
    // subtraction, division, power and the ordering tests.
    const Abstract r = pop();
    const Abstract l = pop();
    if (op == OpCode::Eq || op == OpCode::Ne) {
      // Strings are refused because their index is a name, not a register that Eq could compare.
      require(l.kind == r.kind && (l.kind == Kind::Number || l.kind == Kind::Bool));
      stack_.push_back({Kind::Bool, emit(op == OpCode::Eq ? LineOp::Eq : LineOp::Ne, l.index, r.index)});
      return;
    }
    require(l.kind == Kind::Number && r.kind == Kind::Number);
    static const std::pair<OpCode, LineOp> kOps[] = {
        {OpCode::Add, LineOp::Add}, {OpCode::Sub, LineOp::Sub}, {OpCode::Mul, LineOp::Mul}, {OpCode::Div, LineOp::Div},
        {OpCode::Pow, LineOp::Pow}, {OpCode::Lt, LineOp::Lt},   {OpCode::Le, LineOp::Le},   {OpCode::Gt, LineOp::Gt},
        {OpCode::Ge, LineOp::Ge},
    };
    for (const auto& [code, line] : kOps)
      if (code == op) {
        // Relies on Lt, Le, Gt and Ge standing together in LineOp with no arithmetic operation
        // between them.
        const bool compares = line >= LineOp::Lt && line <= LineOp::Ge;
        stack_.push_back({compares ? Kind::Bool : Kind::Number, emit(line, l.index, r.index)});
        return;
      }
    throw NotStraight{};
  }

  const CompiledProgram& p_;
  StraightLine out_;
  // By name index; empty until a declaration or a Save binds the name.
  std::vector<std::optional<Abstract>> variables_;
  std::vector<Abstract> stack_;
  std::vector<bool> fixed_;  // by register: a constant
  std::map<std::uint64_t, std::uint32_t> constants_;
  std::map<std::tuple<std::uint32_t, DamageReaction, DamageFigure>, std::uint32_t> damage_regs_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> transformative_regs_;
};

}  // namespace

// Only NotStraight becomes an empty result; other exceptions pass through to the caller.
std::optional<StraightLine> lower_to_straight_line(const CompiledProgram& p) {
  try {
    return Lowering(p).run();
  } catch (NotStraight&) {
    return std::nullopt;
  }
}

// Gives no value when a reaction has no result, a divisor is zero or the answer is not finite.
// `registers` is the caller's scratch space, overwritten on each run so its storage can be reused.
std::optional<double> run_straight_line(const CompiledProgram& p, const StraightLine& line, CharacterContext& context,
                                        std::vector<double>& registers) {
  registers.assign(line.initial.begin(), line.initial.end());
  // Stays valid because the vector is not resized after this point.
  double* r = registers.data();
  for (const PropRead& read : line.props) r[read.reg] = prop_value(read.kind, context);
  // The inner loop advances `i` over one declaration's reads, which works because lowering sorted
  // them. Reads of declarations 0, 1, 1 cost two damage computations.
  for (std::size_t i = 0; i < line.damages.size();) {
    const DamageConfig& d = p.damages[line.damages[i].declaration];
    const DamageOutput out = context.damage(d.skill, d.skill_config, d.infusion);
    for (const std::uint32_t declaration = line.damages[i].declaration;
         i < line.damages.size() && line.damages[i].declaration == declaration; ++i) {
      const DamageResult* result = reaction_result(out, line.damages[i].reaction);
      if (result == nullptr) return std::nullopt;
      r[line.damages[i].reg] = figure_value(*result, line.damages[i].figure);
    }
  }
  // Every declaration names the same character, so one computation serves all.
  if (!line.transformatives.empty()) {
    const auto members = transformative_members(context.transformative());
    for (const TransformativeRead& read : line.transformatives) r[read.reg] = members[read.member].second;
  }
  for (const LineInstruction& i : line.code) {
    // Matches -0 as well, and ends the run even if the quotient would not have reached the result.
    if (i.op == LineOp::Div && r[i.b] == 0.0) return std::nullopt;
    r[i.out] = apply(i.op, r[i.a], r[i.b], r[i.c]);
  }
  const double result = r[line.result];
  // Catches overflow and NaN from the arithmetic, and the infinity left by a max or min without
  // arguments.
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

}  // namespace zelo::dsl
