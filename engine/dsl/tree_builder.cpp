/*
 * Turns the parser's nodes into syntax tree statements, working from offsets into the source.
 * Expressions are built bottom-up: operands come first, so that an operator can fold its constant
 * from theirs and a node can take its nesting depth from its deepest part. Expression nodes are
 * all created through one function, which enforces the depth limit. A failure at any level is
 * thrown as a CompileFailure, which abandons the tree and comes back to the caller as a plain
 * CompileError.
 */
#include "dsl/tree_builder.h"

#include <algorithm>
#include <utility>

#include "dsl/compile_failure.h"
#include "dsl/constant_folding.h"
#include "dsl/number_format.h"
#include "dsl/parser.h"
#include "dsl/source_text.h"

namespace zelo::dsl {
namespace {

// A built node and how deeply it is nested (see kMaxTreeDepth).
struct Built {
  ExprPtr expr;
  // 1 for a leaf; a parent adds one to its deepest part, except that a chain of one operator
  // counts as a single level.
  int depth;
};

// Holds only a view of the source, so the text must outlive the builder.
class Builder {
 public:
  Builder(std::string_view source) : src_(source), lines_(source) {}

  SyntaxTree program(const ParseNode& p) {
    SyntaxTree out;
    for (const ParseNode& st : p.children) out.push_back(statement(st));
    return out;
  }

 private:
  SourceSpan span(const ParseNode& n) const { return lines_.span(n.begin, n.end); }
  // `end` is exclusive: begin 4 and end 7 give three bytes.
  std::string_view text(const ParseNode& n) const { return src_.substr(n.begin, n.end - n.begin); }

  Statement statement(const ParseNode& n) {
    // The empty expression is a placeholder; each case below replaces it, while the span stays.
    Statement st{ExpressionStatement{}, span(n)};
    switch (n.rule) {
      case Rule::AssignmentStatement: {
        AssignmentStatement a;
        a.target = left_value(n.children[0]);
        a.value = expr(n.children[1]).expr;
        st.node = std::move(a);
        break;
      }
      case Rule::DamageDeclaration: {
        DamageDeclaration d{leaf(n.children[0]).expr, leaf(n.children[1]).expr, leaf(n.children[2]).expr, nullptr};
        // The fourth child is optional; without it `config` stays null.
        if (n.children.size() > 3) d.config = expr(n.children[3]).expr;
        st.node = std::move(d);
        break;
      }
      case Rule::PropDeclaration:
        st.node = PropDeclaration{leaf(n.children[0]).expr, leaf(n.children[1]).expr, leaf(n.children[2]).expr};
        break;
      default:
        st.node = ExpressionStatement{expr(n.children[0]).expr};
        break;
    }
    return st;
  }

  LeftValue left_value(const ParseNode& n) {
    LeftValue lv;
    lv.root = std::string(text(n.children[0]));
    lv.root_span = span(n.children[0]);
    // Child 0 is the root name, so the items start at 1 and keep their source order.
    for (std::size_t i = 1; i < n.children.size(); ++i) {
      const ParseNode& item = n.children[i];
      if (item.rule == Rule::LeftValueMember)
        lv.items.push_back({std::string(text(item.children[0])), span(item)});
      else
        lv.items.push_back({expr(item.children[0]).expr, span(item)});
    }
    return lv;
  }

  Built make(Expr e, int depth) {
    // A depth of exactly kMaxTreeDepth still passes. The check reads the span before `e` is moved
    // from.
    if (depth > kMaxTreeDepth) fail_at("expression nested too deeply", e.span.start_only());
    // Made non-const: the last owner of a node empties it before it is freed.
    return {std::make_shared<Expr>(std::move(e)), depth};
  }

  Built leaf(const ParseNode& n) {
    Expr e;
    e.span = span(n);
    switch (n.rule) {
      case Rule::BoolFalse:
      case Rule::BoolTrue: {
        bool v = n.rule == Rule::BoolTrue;
        e.node = BoolLiteral{v};
        e.constant = v;
        break;
      }
      case Rule::Number: {
        double v = parse_number_literal(text(n));
        e.node = NumberLiteral{v};
        e.constant = v;
        break;
      }
      case Rule::StringLiteral: {
        // Kept as written, quotes and escapes included: a JSON string literal.
        std::string t(text(n));
        // Copied here because the next line moves the text into the constant.
        e.node = StringLiteral{t};
        e.constant = std::move(t);
        break;
      }
      default:
        // Identifiers get no constant, so it keeps its default.
        e.node = Identifier{std::string(text(n))};
        break;
    }
    return make(std::move(e), 1);
  }

  // `depth`: one more than the deepest operand of the whole chain so far.
  Built binary(Built left, const ParseNode& op, Built right, SourceSpan whole, int depth) {
    Expr e;
    std::string op_text(text(op));
    // Folding reads both operands, so it must come before they are moved into the node below.
    e.constant = fold_binary(op_text, *left.expr, *right.expr);
    e.span = whole;
    e.node = BinaryExpression{std::move(left.expr), std::move(right.expr), std::move(op_text), span(op)};
    return make(std::move(e), depth);
  }

  SourceSpan join(const SourceSpan& a, const SourceSpan& b) const {
    return {a.start_line, a.start_column, b.end_line, b.end_column};
  }

  Built expr(const ParseNode& n) {
    switch (n.rule) {
      case Rule::Binary: {
        // Folds to the left, one node per operator, operands built in order.
        Built acc = expr(n.children[0]);
        // The deepest operand, not the growing chain, sets the depth: in "1 + 2 + 3" it stays 1,
        // and both additions get depth 2.
        int operands = acc.depth;
        for (std::size_t i = 1; i + 1 < n.children.size(); i += 2) {
          Built rhs = expr(n.children[i + 1]);
          operands = std::max(operands, rhs.depth);
          // Computed in its own statement: as an argument of the call below, it could be evaluated
          // after `acc` had been moved from.
          SourceSpan whole = join(acc.expr->span, rhs.expr->span);
          acc = binary(std::move(acc), n.children[i], std::move(rhs), whole, operands + 1);
        }
        return acc;
      }
      case Rule::Power: {
        // Folds to the right; operands are built from the last to the first.
        std::size_t last = n.children.size() - 1;
        Built acc = expr(n.children[last]);
        int operands = acc.depth;
        // For "a ^ b ^ c", `last` is 4: i = 4 joins b and c, i = 2 puts a in front, and i = 0 ends
        // the loop. A lone operand skips it.
        for (std::size_t i = last; i >= 2; i -= 2) {
          Built lhs = expr(n.children[i - 2]);
          operands = std::max(operands, lhs.depth);
          SourceSpan whole = join(lhs.expr->span, acc.expr->span);
          acc = binary(std::move(lhs), n.children[i - 1], std::move(acc), whole, operands + 1);
        }
        return acc;
      }
      case Rule::Unary: {
        Built operand = expr(n.children[0]);
        Expr e;
        e.span = span(n);
        e.constant = fold_unary("-", *operand.expr, e.span);
        e.node = UnaryExpression{std::move(operand.expr), "-"};
        return make(std::move(e), operand.depth + 1);
      }
      case Rule::Field:
        return field(n);
      case Rule::ObjectLiteral:
        return object(n);
      case Rule::ArrayLiteral:
        // Throws, so control never falls through to the leaf case.
        fail_at("not yet implemented", span(n).start_only());
      default:
        return leaf(n);
    }
  }

  // Each suffix wraps everything before it, so unlike operator chains every one adds a level:
  // "a.b.c" has depth 3.
  Built field(const ParseNode& n) {
    Built acc = expr(n.children[0]);
    for (std::size_t i = 1; i < n.children.size(); ++i) {
      const ParseNode& item = n.children[i];
      Expr e;
      // Runs from the start of the whole chain to the end of this suffix, so "a.b" inside "a.b.c"
      // covers just "a.b".
      e.span = lines_.span(n.begin, item.end);
      int depth = acc.depth;
      if (item.rule == Rule::FieldMember) {
        // ".name": the key is a string holding the bare name, no quotes.
        const ParseNode& id = item.children[0];
        Expr key;
        key.span = span(id);
        key.node = StringLiteral{std::string(text(id))};
        key.constant = std::string(text(id));
        // The key's depth of 1 can't exceed the object's, so it is left out of `depth`.
        e.node = AccessExpression{std::move(acc.expr), make(std::move(key), 1).expr, true};
      } else if (item.rule == Rule::FieldIndex) {
        Built key = expr(item.children[0]);
        depth = std::max(depth, key.depth);
        e.node = AccessExpression{std::move(acc.expr), std::move(key.expr), false};
      } else {
        CallExpression call{std::move(acc.expr), {}};
        for (const ParseNode& a : item.children) {
          Built arg = expr(a);
          depth = std::max(depth, arg.depth);
          call.arguments.push_back(std::move(arg.expr));
        }
        e.node = std::move(call);
      }
      acc = make(std::move(e), depth + 1);
    }
    return acc;
  }

  Built object(const ParseNode& n) {
    ObjectLiteral obj;
    // Stands for the keys, which are leaves; an empty object therefore still gets depth 2.
    int depth = 1;
    for (const ParseNode& item : n.children) {
      Built key = leaf(item.children[0]);
      Built value = expr(item.children[1]);
      depth = std::max(depth, value.depth);
      obj.items.push_back({std::move(key.expr), std::move(value.expr)});
    }
    Expr e;
    e.span = span(n);
    e.node = std::move(obj);
    return make(std::move(e), depth + 1);
  }

  std::string_view src_;
  LineIndex lines_;
};

}  // namespace

std::variant<SyntaxTree, CompileError> parse_program(std::string_view source) {
  auto parsed = parse(source);
  // A parse error is returned before any building starts.
  if (auto* err = std::get_if<CompileError>(&parsed)) return std::move(*err);
  try {
    return Builder(source).program(std::get<ParseNode>(parsed));
  } catch (CompileFailure& f) {
    // Only compile failures become a result; other exceptions, such as a failed allocation, pass
    // through to the caller.
    return std::move(f.error);
  }
}

}  // namespace zelo::dsl
