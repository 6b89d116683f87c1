// The parse of a formula: which grammar rule matched which stretch of the
// source. Tree building (tree_builder.h) turns it into the syntax tree; the
// two are separate so that nothing is built for an alternative the parser
// later abandons, exactly as a parsing expression grammar would behave.
#pragma once

#include <cstdint>
#include <vector>

namespace zelo::dsl {

enum class Rule : std::uint8_t {
  Program,              // statements
  AssignmentStatement,  // LeftValue, value expression
  DamageDeclaration,    // Identifier x3, optional ObjectLiteral
  PropDeclaration,      // Identifier x3
  ExpressionStatement,  // expression
  LeftValue,            // Identifier, then LeftValueMember / LeftValueIndex items
  LeftValueMember,      // Identifier
  LeftValueIndex,       // expression
  Binary,               // operand (Operator operand)+ of one left-folding level
  Operator,             // the operator's source text
  Power,                // operand (Operator "^" operand)+, folding to the right
  Unary,                // "-" and the power expression it negates
  Field,                // primary, then FieldMember / FieldIndex / CallItem items
  FieldMember,          // Identifier
  FieldIndex,           // expression
  CallItem,             // argument expressions
  BoolFalse,
  BoolTrue,
  Identifier,
  Number,
  StringLiteral,
  ObjectLiteral,  // ObjectItem children
  ObjectItem,     // Identifier, expression
  ArrayLiteral,   // element expressions
};

struct ParseNode {
  Rule rule;
  std::uint32_t begin = 0;  // byte offsets into the source
  std::uint32_t end = 0;
  std::vector<ParseNode> children;
};

}  // namespace zelo::dsl
