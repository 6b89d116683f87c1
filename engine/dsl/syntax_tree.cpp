#include "dsl/syntax_tree.h"

#include <utility>

namespace zelo::dsl {
namespace {

// Moves the child pointers out of `e`, leaving it without children.
void take_children(Expr& e, std::vector<ExprPtr>& out) {
  if (auto* b = std::get_if<BinaryExpression>(&e.node)) {
    out.push_back(std::move(b->left));
    out.push_back(std::move(b->right));
  } else if (auto* u = std::get_if<UnaryExpression>(&e.node)) {
    out.push_back(std::move(u->operand));
  } else if (auto* a = std::get_if<AccessExpression>(&e.node)) {
    out.push_back(std::move(a->object));
    out.push_back(std::move(a->key));
  } else if (auto* c = std::get_if<CallExpression>(&e.node)) {
    out.push_back(std::move(c->callee));
    for (ExprPtr& arg : c->arguments) out.push_back(std::move(arg));
    c->arguments.clear();
  } else if (auto* o = std::get_if<ObjectLiteral>(&e.node)) {
    for (ObjectItem& item : o->items) {
      out.push_back(std::move(item.key));
      out.push_back(std::move(item.value));
    }
    o->items.clear();
  }
}

}  // namespace

Expr::~Expr() {
  std::vector<ExprPtr> pending;  // allocates only for a node with children
  take_children(*this, pending);
  while (!pending.empty()) {
    ExprPtr next = std::move(pending.back());
    pending.pop_back();
    // Nodes are made non-const (see the tree builder), so the last owner may
    // empty one before it goes; a node shared elsewhere is left to its other owners.
    if (next && next.use_count() == 1) take_children(const_cast<Expr&>(*next), pending);
  }
}

}  // namespace zelo::dsl
