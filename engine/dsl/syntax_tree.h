// The syntax tree of a formula program. Expression nodes are shared and
// immutable once built; each carries its compile-time constant (if any) and
// its source span.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "dsl/constant_value.h"
#include "dsl/source_span.h"

namespace zelo::dsl {

struct Expr;
using ExprPtr = std::shared_ptr<const Expr>;

struct BinaryExpression {
  ExprPtr left;
  ExprPtr right;
  std::string op;  // "+", "-", "*", "/", "^", "<", "<=", ">", ">=", "==", "!=", "&&", "||"
  SourceSpan op_span;
};

struct UnaryExpression {
  ExprPtr operand;
  std::string op;  // "-"
};

struct BoolLiteral {
  bool value;
};

struct NumberLiteral {
  double value;
};

struct Identifier {
  std::string name;
};

struct ObjectItem {
  ExprPtr key;  // an Identifier node
  ExprPtr value;
};

struct ObjectLiteral {
  std::vector<ObjectItem> items;  // source order; keys may repeat
};

struct AccessExpression {
  ExprPtr object;
  ExprPtr key;  // ".name": a StringLiteral holding the bare name
  bool member;  // true for ".name", false for "[expr]"
};

struct CallExpression {
  ExprPtr callee;
  std::vector<ExprPtr> arguments;
};

struct StringLiteral {
  std::string text;  // the literal's source text, quotes and escapes as written
};

struct Expr {
  Expr() = default;
  Expr(const Expr&) = default;
  Expr(Expr&&) = default;
  Expr& operator=(const Expr&) = default;
  Expr& operator=(Expr&&) = default;
  // Frees the nodes this one alone owns with a loop: a chain of operators is
  // as deep as it is long, and freeing it node by node would recurse as far.
  ~Expr();

  std::variant<BinaryExpression, UnaryExpression, BoolLiteral, NumberLiteral, Identifier, ObjectLiteral,
               AccessExpression, CallExpression, StringLiteral>
      node;
  ConstantValue constant;
  SourceSpan span;

  template <class T>
  const T* as() const {
    return std::get_if<T>(&node);
  }
};

// One item of a left value: a member name or an index expression.
struct LeftValueItem {
  std::variant<std::string, ExprPtr> item;
  SourceSpan span;
};

struct LeftValue {
  std::string root;
  SourceSpan root_span;
  std::vector<LeftValueItem> items;
};

struct AssignmentStatement {
  LeftValue target;
  ExprPtr value;
};

struct DamageDeclaration {
  ExprPtr name;       // Identifier
  ExprPtr character;  // Identifier
  ExprPtr skill;      // Identifier
  ExprPtr config;     // ObjectLiteral, or null
};

struct PropDeclaration {
  ExprPtr name;       // Identifier
  ExprPtr character;  // Identifier
  ExprPtr property;   // Identifier
};

struct ExpressionStatement {
  ExprPtr expression;
};

struct Statement {
  std::variant<AssignmentStatement, DamageDeclaration, PropDeclaration, ExpressionStatement> node;
  SourceSpan span;
};

using SyntaxTree = std::vector<Statement>;

// The name text of an Identifier node.
inline const std::string& identifier_name(const Expr& e) { return std::get<Identifier>(e.node).name; }

}  // namespace zelo::dsl
