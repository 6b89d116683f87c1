#include "dsl/pools.h"

#include <cstring>

#include "dsl/compile_failure.h"

namespace zelo::dsl {
namespace {

// The bit pattern of a double (std::bit_cast is missing from some of the
// standard libraries the engine is built with).
std::uint64_t bits_of(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

}  // namespace

void Pools::collect(const SyntaxTree& tree) {
  for (const Statement& st : tree) {
    if (const auto* a = std::get_if<AssignmentStatement>(&st.node)) {
      add_name(a->target.root);
      visit(*a->value);
    } else if (const auto* e = std::get_if<ExpressionStatement>(&st.node)) {
      visit(*e->expression);
    }
    // Declarations add nothing: their names and configuration never reach code.
  }
}

// Depth first with a stack of its own: a chain of operators is as deep as it is long.
void Pools::visit(const Expr& root) {
  std::vector<const Expr*> pending{&root};
  while (!pending.empty()) {
    const Expr& e = *pending.back();
    pending.pop_back();
    // Children are pushed last first, so that they are met in source order.
    if (const auto* n = e.as<NumberLiteral>()) {
      add_number(n->value);
    } else if (const auto* i = e.as<Identifier>()) {
      add_name(i->name);
    } else if (const auto* s = e.as<StringLiteral>()) {
      add_name(s->text);
    } else if (const auto* b = e.as<BinaryExpression>()) {
      pending.push_back(b->right.get());
      pending.push_back(b->left.get());
    } else if (const auto* u = e.as<UnaryExpression>()) {
      pending.push_back(u->operand.get());
    } else if (const auto* a = e.as<AccessExpression>()) {
      pending.push_back(a->key.get());
      pending.push_back(a->object.get());
    } else if (const auto* c = e.as<CallExpression>()) {
      for (auto it = c->arguments.rbegin(); it != c->arguments.rend(); ++it) pending.push_back(it->get());
      pending.push_back(c->callee.get());
    } else if (e.as<ObjectLiteral>()) {
      fail_at("not yet implemented", e.span.start_only());
    }
  }
}

void Pools::add_name(const std::string& text) {
  // The index offered is the slot push_back fills next; a known text leaves map and pool
  // untouched, so a, b, a gives a = 0 and b = 1.
  if (name_index_.emplace(text, static_cast<std::uint32_t>(names_.size())).second) names_.push_back(text);
}

void Pools::add_number(double v) {
  if (number_index_.emplace(bits_of(v), static_cast<std::uint32_t>(numbers_.size())).second)
    numbers_.push_back(v);
}

// Throws std::out_of_range for a number that collect has not added.
std::uint32_t Pools::number(double v) const { return number_index_.at(bits_of(v)); }

}  // namespace zelo::dsl
