// Renders syntax trees as short texts so that parser tests read as tables.
//   binary "(op l r)", unary "(- x)", call "(call f a b)", member access
//   "x.name", index access "x[k]", object "{k: v, ...}", statements joined by
//   " ; " ("x = e", "dmg n = C.s{...}", "prop n = C.p", or the expression).
#pragma once

#include <string>
#include <variant>

#include "dsl/number_format.h"
#include "dsl/syntax_tree.h"

namespace zelo::dsl::testing {

inline std::string render(const Expr& e);

// The leading kind word keeps constants with equal spelling apart: the number 1 gives "number 1"
// while the string 1 gives "text 1". Anything that is not a double, bool or string comes out as
// "none".
inline std::string render_constant(const ConstantValue& c) {
  if (auto* d = std::get_if<double>(&c)) return "number " + format_number(*d);
  if (auto* b = std::get_if<bool>(&c)) return *b ? "bool true" : "bool false";
  if (auto* s = std::get_if<std::string>(&c)) return "text " + *s;
  return "none";
}

// Tries the node kinds one after another and recurses into the children. Whatever matches no
// branch reaches std::get<ObjectLiteral>, which throws std::bad_variant_access for another kind,
// so a new node kind needs its own branch above that line.
inline std::string render(const Expr& e) {
  // The parentheses make grouping visible, which is what a precedence test compares: a sum of 1
  // and the product of 2 and x reads "(+ 1 (* 2 x))".
  if (auto* b = e.as<BinaryExpression>()) return "(" + b->op + " " + render(*b->left) + " " + render(*b->right) + ")";
  if (auto* u = e.as<UnaryExpression>()) return "(" + u->op + " " + render(*u->operand) + ")";
  if (auto* b = e.as<BoolLiteral>()) return b->value ? "true" : "false";
  if (auto* n = e.as<NumberLiteral>()) return format_number(n->value);
  if (auto* i = e.as<Identifier>()) return i->name;
  // The text goes out as stored, with no quotes added or removed here.
  if (auto* s = e.as<StringLiteral>()) return s->text;
  if (auto* a = e.as<AccessExpression>()) {
    // The key is an expression in both forms; the member flag alone decides between dot and
    // brackets.
    if (a->member) return render(*a->object) + "." + render(*a->key);
    return render(*a->object) + "[" + render(*a->key) + "]";
  }
  if (auto* c = e.as<CallExpression>()) {
    // Each argument brings its own leading space, so a call without arguments is "(call f)".
    std::string out = "(call " + render(*c->callee);
    for (const auto& arg : c->arguments) out += " " + render(*arg);
    return out + ")";
  }
  const auto& o = std::get<ObjectLiteral>(e.node);
  std::string out = "{";
  for (std::size_t i = 0; i < o.items.size(); ++i)
    out += (i ? ", " : "") + render(*o.items[i].key) + ": " + render(*o.items[i].value);
  return out + "}";
}

inline std::string render(const Statement& st) {
  if (auto* a = std::get_if<AssignmentStatement>(&st.node)) {
    // The target is spelled from its root outwards: root a, name b and index 1 give "a.b[1]".
    std::string lv = a->target.root;
    for (const auto& item : a->target.items) {
      if (auto* name = std::get_if<std::string>(&item.item))
        lv += "." + *name;
      else
        lv += "[" + render(*std::get<ExprPtr>(item.item)) + "]";
    }
    return lv + " = " + render(*a->value);
  }
  if (auto* d = std::get_if<DamageDeclaration>(&st.node))
    return "dmg " + render(*d->name) + " = " + render(*d->character) + "." + render(*d->skill) +
           (d->config ? render(*d->config) : "");
  if (auto* p = std::get_if<PropDeclaration>(&st.node))
    return "prop " + render(*p->name) + " = " + render(*p->character) + "." + render(*p->property);
  return render(*std::get<ExpressionStatement>(st.node).expression);
}

inline std::string render(const SyntaxTree& tree) {
  std::string out;
  // The separator goes before every statement but the first, so an empty tree renders as an empty
  // string.
  for (std::size_t i = 0; i < tree.size(); ++i) out += (i ? " ; " : "") + render(tree[i]);
  return out;
}

}  // namespace zelo::dsl::testing
