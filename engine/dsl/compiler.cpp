#include "dsl/compiler.h"

#include <fmt/format.h>

#include <vector>

#include "dsl/compile_failure.h"
#include "dsl/declaration_compiler.h"
#include "dsl/pools.h"
#include "dsl/tree_builder.h"

namespace zelo::dsl {
namespace {

// The argument count is an 8-bit operand.
constexpr std::size_t kMaxArguments = 255;

OpCode binary_op(const BinaryExpression& b) {
  static const std::pair<const char*, OpCode> kOps[] = {
      {"+", OpCode::Add}, {"-", OpCode::Sub}, {"*", OpCode::Mul}, {"/", OpCode::Div}, {"^", OpCode::Pow},
      {"==", OpCode::Eq}, {"!=", OpCode::Ne}, {"<", OpCode::Lt},  {"<=", OpCode::Le}, {">", OpCode::Gt},
      {">=", OpCode::Ge},
  };
  for (const auto& [text, op] : kOps)
    if (b.op == text) return op;
  // "&&" and "||" have no instruction: they only count inside a damage
  // configuration, where the constant value is used.
  fail_at("not yet implemented", b.op_span);
}

class CodeGen {
 public:
  CodeGen(const Pools& pools, const FormulaCatalog& catalog, CompiledProgram& out)
      : pools_(pools), catalog_(catalog), out_(out) {}

  void statement(const Statement& st) {
    out_.statement_starts.push_back(static_cast<std::uint32_t>(out_.code.size()));
    if (const auto* a = std::get_if<AssignmentStatement>(&st.node)) {
      // The machine cannot store into a member or an element; storing the
      // value under the root name instead would be silently wrong.
      if (!a->target.items.empty())
        fail_at("assignment to a member or an element is not supported", a->target.items.front().span);
      expr(*a->value);
      emit(OpCode::Save, pools_.name(a->target.root));
    } else if (const auto* e = std::get_if<ExpressionStatement>(&st.node)) {
      expr(*e->expression);
    } else if (const auto* d = std::get_if<DamageDeclaration>(&st.node)) {
      compile_damage_declaration(*d, st.span, catalog_, out_);
    } else {
      compile_prop_declaration(std::get<PropDeclaration>(st.node), catalog_, out_);
    }
  }

 private:
  void emit(OpCode op, std::uint32_t operand = 0) { out_.code.push_back({op, operand}); }

  // Post-order with a stack of its own: a chain of operators is as deep as
  // it is long, and a native or WebAssembly stack would not hold 100,000
  // frames.
  void expr(const Expr& root) {
    struct Frame {
      const Expr* e;
      std::size_t next;  // the child to compile next
    };
    std::vector<Frame> stack{{&root, 0}};
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next == 0) enter(*top.e);
      if (const Expr* child = child_at(*top.e, top.next++)) {
        stack.push_back({child, 0});  // `top` is not used past this point
        continue;
      }
      const Expr& e = *top.e;
      stack.pop_back();
      leave(e);
    }
  }

  // The children of `e` in the order their code comes, or null past the last.
  static const Expr* child_at(const Expr& e, std::size_t i) {
    if (const auto* bin = e.as<BinaryExpression>()) return i == 0 ? bin->left.get() : i == 1 ? bin->right.get() : nullptr;
    if (const auto* u = e.as<UnaryExpression>()) return i == 0 ? u->operand.get() : nullptr;
    if (const auto* a = e.as<AccessExpression>()) return i == 0 ? a->key.get() : i == 1 ? a->object.get() : nullptr;
    if (const auto* c = e.as<CallExpression>()) {
      // Arguments last to first, so the machine pops the callee and then the
      // arguments in source order.
      std::size_t n = c->arguments.size();
      return i < n ? c->arguments[n - 1 - i].get() : i == n ? c->callee.get() : nullptr;
    }
    return nullptr;
  }

  // Checks made before any of the node's children is compiled.
  void enter(const Expr& e) {
    if (const auto* u = e.as<UnaryExpression>(); u && u->op != "-")
      fail_at(fmt::format("unrecognize operator `{}`", u->op), e.span);
  }

  // The node's own instruction, after its children's code.
  void leave(const Expr& e) {
    if (const auto* n = e.as<NumberLiteral>()) {
      emit(OpCode::LoadNumber, pools_.number(n->value));
    } else if (const auto* s = e.as<StringLiteral>()) {
      emit(OpCode::LoadString, pools_.name(s->text));
    } else if (const auto* b = e.as<BoolLiteral>()) {
      emit(OpCode::LoadBool, b->value ? 1 : 0);
    } else if (const auto* i = e.as<Identifier>()) {
      emit(OpCode::LoadName, pools_.name(i->name));
    } else if (const auto* bin = e.as<BinaryExpression>()) {
      // A constant does not shorten the code: "2 * 3" still multiplies.
      emit(binary_op(*bin));
    } else if (e.as<UnaryExpression>()) {
      emit(OpCode::Neg);
    } else if (e.as<AccessExpression>()) {
      emit(OpCode::Access);
    } else if (const auto* c = e.as<CallExpression>()) {
      if (c->arguments.size() > kMaxArguments)
        fail_at(fmt::format("a call takes at most {} arguments", kMaxArguments), e.span.start_only());
      emit(OpCode::Call, static_cast<std::uint32_t>(c->arguments.size()));
    } else {
      fail_at("not yet implemented", e.span.start_only());  // an object literal
    }
  }

  const Pools& pools_;
  const FormulaCatalog& catalog_;
  CompiledProgram& out_;
};

}  // namespace

std::variant<CompiledProgram, CompileError> compile(std::string_view source, const FormulaCatalog& catalog) {
  auto parsed = parse_program(source);
  if (auto* err = std::get_if<CompileError>(&parsed)) return std::move(*err);
  const SyntaxTree& tree = std::get<SyntaxTree>(parsed);
  try {
    Pools pools;
    pools.collect(tree);
    CompiledProgram program;
    CodeGen gen(pools, catalog, program);
    for (const Statement& st : tree) gen.statement(st);
    program.names = pools.take_names();
    program.numbers = pools.take_numbers();
    return program;
  } catch (CompileFailure& f) {
    return std::move(f.error);
  }
}

}  // namespace zelo::dsl
