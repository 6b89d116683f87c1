#include "dsl/parser.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "dsl/scanner.h"
#include "dsl/source_text.h"

namespace zelo::dsl {
namespace {

// The binary levels that fold to the left, loosest first. Within a level the
// operators are tried in this order, so "<=" wins over its prefix "<".
struct Level {
  std::array<std::string_view, 4> ops;
};
constexpr std::array<Level, 6> kLevels = {{
    {{"||"}},
    {{"&&"}},
    {{"==", "!="}},
    {{"<=", "<", ">=", ">"}},
    {{"-", "+"}},
    {{"/", "*"}},
}};

struct TooDeep {
  std::size_t pos;
};

class Parser {
 public:
  explicit Parser(std::string_view source) : s_(source) {}

  // program = start of input, statement+, end of input. Text after the last
  // statement that matches is not ignored: a program other than the one
  // written would run as if it were that one, so the caller reports it.
  bool program(ParseNode& out) {
    out = node(Rule::Program, 0);
    s_.skip();
    ParseNode st;
    if (!statement(st)) return false;
    out.children.push_back(std::move(st));
    for (;;) {
      std::size_t save = s_.pos();
      s_.skip();
      if (!statement(st)) {
        s_.restore(save);
        break;
      }
      out.children.push_back(std::move(st));
    }
    out.end = pos32();
    return true;
  }

  std::size_t pos() const { return s_.pos(); }

  // Skips whitespace and comments; true when nothing else is left.
  bool at_end() {
    s_.skip();
    return s_.pos() == s_.source().size();
  }

 private:
  // Every rule function either matches (fills `out`, leaves the position
  // after the match) or fails (restores the position it started at).
  bool fail(std::size_t start) {
    s_.restore(start);
    return false;
  }
  std::uint32_t pos32() const { return static_cast<std::uint32_t>(s_.pos()); }
  static ParseNode node(Rule r, std::size_t begin) { return ParseNode{r, static_cast<std::uint32_t>(begin), 0, {}}; }
  void finish(ParseNode& n) { n.end = pos32(); }

  // Counts the recursion that nesting (parentheses, brackets, calls, object
  // values, prefix minus) causes; everything else is loops.
  struct Nest {
    explicit Nest(Parser& p) : p(p) {
      if (++p.depth_ > kMaxNesting) {
        --p.depth_;
        throw TooDeep{p.s_.pos()};
      }
    }
    ~Nest() { --p.depth_; }
    Parser& p;
  };

  bool statement(ParseNode& out) {
    return assignment(out) || damage_declaration(out) || prop_declaration(out) || expression_statement(out);
  }

  bool assignment(ParseNode& out) {
    std::size_t start = s_.pos();
    ParseNode n = node(Rule::AssignmentStatement, start), lv, value;
    if (!left_value(lv)) return fail(start);
    s_.skip();
    if (!s_.literal("=")) return fail(start);
    s_.skip();
    if (!expression(value)) return fail(start);
    n.children.push_back(std::move(lv));
    n.children.push_back(std::move(value));
    finish(n);
    out = std::move(n);
    return true;
  }

  bool left_value(ParseNode& out) {
    std::size_t start = s_.pos();
    ParseNode n = node(Rule::LeftValue, start), id;
    if (!identifier(id)) return false;
    n.children.push_back(std::move(id));
    repeat(n, [this](ParseNode& item) { return left_value_item(item); });
    finish(n);
    out = std::move(n);
    return true;
  }

  bool left_value_item(ParseNode& out) {
    std::size_t start = s_.pos();
    if (s_.literal(".")) {
      ParseNode n = node(Rule::LeftValueMember, start), id;
      s_.skip();
      if (!identifier(id)) return fail(start);
      n.children.push_back(std::move(id));
      finish(n);
      out = std::move(n);
      return true;
    }
    return bracket(out, Rule::LeftValueIndex);
  }

  // "[" expression "]" as a node of rule `r`.
  bool bracket(ParseNode& out, Rule r) {
    std::size_t start = s_.pos();
    if (!s_.literal("[")) return false;
    ParseNode n = node(r, start), e;
    s_.skip();
    if (!expression(e)) return fail(start);
    s_.skip();
    if (!s_.literal("]")) return fail(start);
    n.children.push_back(std::move(e));
    finish(n);
    out = std::move(n);
    return true;
  }

  // keyword identifier "=" identifier "." identifier, shared by "dmg" and "prop".
  bool declaration_head(ParseNode& n, std::string_view keyword) {
    std::size_t start = s_.pos();
    ParseNode name, character, member;
    if (!s_.literal(keyword)) return false;
    s_.skip();
    if (!identifier(name)) return fail(start);
    s_.skip();
    if (!s_.literal("=")) return fail(start);
    s_.skip();
    if (!identifier(character)) return fail(start);
    s_.skip();
    if (!s_.literal(".")) return fail(start);
    s_.skip();
    if (!identifier(member)) return fail(start);
    n.children.push_back(std::move(name));
    n.children.push_back(std::move(character));
    n.children.push_back(std::move(member));
    return true;
  }

  bool damage_declaration(ParseNode& out) {
    std::size_t start = s_.pos();
    ParseNode n = node(Rule::DamageDeclaration, start);
    if (!declaration_head(n, "dmg")) return false;
    // ("(" object_literal? ")")?
    std::size_t save = s_.pos();
    s_.skip();
    bool group = false;
    if (s_.literal("(")) {
      s_.skip();
      ParseNode obj;
      bool has_obj = object_literal(obj);
      s_.skip();
      if (s_.literal(")")) {
        group = true;
        if (has_obj) n.children.push_back(std::move(obj));
      }
    }
    if (!group) s_.restore(save);
    finish(n);
    out = std::move(n);
    return true;
  }

  bool prop_declaration(ParseNode& out) {
    ParseNode n = node(Rule::PropDeclaration, s_.pos());
    if (!declaration_head(n, "prop")) return false;
    finish(n);
    out = std::move(n);
    return true;
  }

  bool expression_statement(ParseNode& out) {
    ParseNode n = node(Rule::ExpressionStatement, s_.pos()), e;
    if (!expression(e)) return false;
    n.children.push_back(std::move(e));
    finish(n);
    out = std::move(n);
    return true;
  }

  bool expression(ParseNode& out) {
    Nest nest(*this);
    chain_ended_ = false;
    const bool matched = binary_level(out, 0);
    chain_ended_ = false;
    return matched;
  }

  // The six left-folding levels, parsed by precedence climbing: one frame
  // for all of them instead of one per level keeps deep nesting cheap in
  // stack. It accepts the same texts as the level-by-level grammar because
  // no operator text of one level is a prefix of another level's, so at any
  // position at most one level can continue. Each level's run of operators
  // becomes one flat Binary node: operand (Operator operand)+.
  //
  // An operator whose operand fails ends the whole expression there: in the
  // grammar no looser level has an operator at that position, so none of the
  // enclosing calls may take the same operator again. Retrying it in every
  // enclosing call would re-parse the failing operand once per level, which
  // compounds into exponential time over nested parentheses.
  bool binary_level(ParseNode& out, std::size_t min_level) {
    if (!power(out)) return false;
    std::size_t out_level = kLevels.size();  // `out` is no Binary node of this call yet
    for (;;) {
      std::size_t save = s_.pos();
      s_.skip();
      std::size_t op_begin = s_.pos();
      std::size_t level = operator_level(min_level);
      if (level == kLevels.size()) {
        s_.restore(save);
        return true;
      }
      ParseNode op = node(Rule::Operator, op_begin);
      finish(op);
      s_.skip();
      ParseNode rhs;
      if (!binary_level(rhs, level + 1)) {
        s_.restore(save);
        chain_ended_ = true;
        return true;
      }
      // Levels only fall within this loop: a tighter operator after `rhs`
      // would have been taken by the call that parsed `rhs`.
      if (level != out_level) {
        ParseNode n = node(Rule::Binary, out.begin);
        n.children.push_back(std::move(out));
        out = std::move(n);
        out_level = level;
      }
      out.children.push_back(std::move(op));
      out.children.push_back(std::move(rhs));
      finish(out);
      if (chain_ended_) return true;
    }
  }

  // Consumes the operator at the position whose level is at least
  // `min_level` and returns its level, or kLevels.size() for none.
  std::size_t operator_level(std::size_t min_level) {
    for (std::size_t level = min_level; level < kLevels.size(); ++level)
      for (std::string_view op : kLevels[level].ops)
        if (!op.empty() && s_.literal(op)) return level;
    return kLevels.size();
  }

  // power_expression = (unary_expression power)* unary_expression. An operand
  // is parsed once: the grammar re-parses the last one as the final operand,
  // which gives the same result, and fails as a whole when a "^" is followed by
  // something that is no unary expression.
  bool power(ParseNode& out) {
    std::size_t start = s_.pos();
    ParseNode first;
    if (!unary(first)) return false;
    ParseNode n = node(Rule::Power, start);
    for (;;) {
      std::size_t save = s_.pos();
      s_.skip();
      ParseNode op = node(Rule::Operator, s_.pos());
      if (!s_.literal("^")) {
        s_.restore(save);
        break;
      }
      finish(op);
      s_.skip();
      ParseNode rhs;
      if (!unary(rhs)) return fail(start);
      if (n.children.empty()) n.children.push_back(std::move(first));
      n.children.push_back(std::move(op));
      n.children.push_back(std::move(rhs));
    }
    if (n.children.empty()) {
      out = std::move(first);
    } else {
      finish(n);
      out = std::move(n);
    }
    return true;
  }

  bool unary(ParseNode& out) {
    if (field(out)) return true;
    std::size_t start = s_.pos();
    if (!s_.literal("-")) return false;
    Nest nest(*this);
    s_.skip();
    ParseNode n = node(Rule::Unary, start), operand;
    if (!power(operand)) return fail(start);
    n.children.push_back(std::move(operand));
    finish(n);
    out = std::move(n);
    return true;
  }

  bool field(ParseNode& out) {
    std::size_t start = s_.pos();
    ParseNode prim;
    if (!primary(prim)) return false;
    ParseNode n = node(Rule::Field, start);
    n.children.push_back(std::move(prim));
    repeat(n, [this](ParseNode& item) { return field_item(item); });
    if (n.children.size() == 1) {
      out = std::move(n.children[0]);
    } else {
      finish(n);
      out = std::move(n);
    }
    return true;
  }

  bool field_item(ParseNode& out) {
    std::size_t start = s_.pos();
    if (s_.literal(".")) {
      ParseNode n = node(Rule::FieldMember, start), id;
      s_.skip();
      if (!identifier(id)) return fail(start);
      n.children.push_back(std::move(id));
      finish(n);
      out = std::move(n);
      return true;
    }
    if (bracket(out, Rule::FieldIndex)) return true;
    if (s_.literal("(")) {
      ParseNode n = node(Rule::CallItem, start);
      s_.skip();
      expression_list(n);
      s_.skip();
      if (!s_.literal(")")) return fail(start);
      finish(n);
      out = std::move(n);
      return true;
    }
    return false;
  }

  // element ("," element)* ","? appended to `n`; matches nothing when the
  // first element is missing.
  template <class F>
  void comma_list(ParseNode& n, F element) {
    ParseNode e;
    if (!element(e)) return;
    n.children.push_back(std::move(e));
    for (;;) {
      std::size_t save = s_.pos();
      s_.skip();
      if (!s_.literal(",")) {
        s_.restore(save);
        return;
      }
      s_.skip();
      if (!element(e)) {
        // A trailing comma: keep it, stop the list.
        s_.restore(save);
        s_.skip();
        s_.literal(",");
        return;
      }
      n.children.push_back(std::move(e));
    }
  }

  void expression_list(ParseNode& n) {
    comma_list(n, [this](ParseNode& e) { return expression(e); });
  }

  // Appends items while they match, with skipping before each.
  template <class F>
  void repeat(ParseNode& n, F item) {
    for (;;) {
      std::size_t save = s_.pos();
      s_.skip();
      ParseNode it;
      if (!item(it)) {
        s_.restore(save);
        return;
      }
      n.children.push_back(std::move(it));
    }
  }

  bool primary(ParseNode& out) {
    std::size_t start = s_.pos();
    // "false" and "true" come before identifiers and have no end-of-word test.
    if (s_.literal("false")) return atom(out, Rule::BoolFalse, start);
    if (s_.literal("true")) return atom(out, Rule::BoolTrue, start);
    if (identifier(out)) return true;
    if (s_.number()) return atom(out, Rule::Number, start);
    if (s_.string_literal()) return atom(out, Rule::StringLiteral, start);
    if (object_literal(out)) return true;
    if (array_literal(out)) return true;
    return paren(out);
  }

  bool atom(ParseNode& out, Rule r, std::size_t start) {
    out = node(r, start);
    finish(out);
    return true;
  }

  bool identifier(ParseNode& out) {
    std::size_t start = s_.pos();
    if (!s_.identifier()) return false;
    return atom(out, Rule::Identifier, start);
  }

  bool paren(ParseNode& out) {
    std::size_t start = s_.pos();
    if (!s_.literal("(")) return false;
    s_.skip();
    ParseNode e;
    if (!expression(e)) return fail(start);
    s_.skip();
    if (!s_.literal(")")) return fail(start);
    out = std::move(e);  // no node of its own
    return true;
  }

  bool object_literal(ParseNode& out) {
    std::size_t start = s_.pos();
    if (!s_.literal("{")) return false;
    ParseNode n = node(Rule::ObjectLiteral, start);
    s_.skip();
    comma_list(n, [this](ParseNode& e) { return object_item(e); });
    s_.skip();
    if (!s_.literal("}")) return fail(start);
    finish(n);
    out = std::move(n);
    return true;
  }

  bool object_item(ParseNode& out) {
    std::size_t start = s_.pos();
    ParseNode n = node(Rule::ObjectItem, start), key, value;
    if (!identifier(key)) return false;
    s_.skip();
    if (!s_.literal(":")) return fail(start);
    s_.skip();
    if (!expression(value)) return fail(start);
    n.children.push_back(std::move(key));
    n.children.push_back(std::move(value));
    finish(n);
    out = std::move(n);
    return true;
  }

  bool array_literal(ParseNode& out) {
    std::size_t start = s_.pos();
    if (!s_.literal("[")) return false;
    ParseNode n = node(Rule::ArrayLiteral, start);
    s_.skip();
    comma_list(n, [this](ParseNode& e) { return expression(e); });
    s_.skip();
    if (!s_.literal("]")) return fail(start);
    finish(n);
    out = std::move(n);
    return true;
  }

  Scanner s_;
  int depth_ = 0;
  // Set when an operator's operand failed; see binary_level.
  bool chain_ended_ = false;
};

}  // namespace

std::variant<ParseNode, CompileError> parse(std::string_view source) {
  if (source.size() > kMaxSourceBytes)
    return CompileError{fmt::format("the program is {} bytes long, more than the {} bytes allowed", source.size(),
                                    kMaxSourceBytes),
                        SourceSpan{1, 1, 1, 1}};
  LineIndex lines(source);
  Parser p(source);
  ParseNode program;
  try {
    // Either no statement matches, or one is followed by text that is none:
    // both are reported where the first unparsed text starts.
    if (!p.program(program) || !p.at_end())
      return CompileError{"cannot parse source", lines.span(p.pos(), p.pos())};
  } catch (const TooDeep& e) {
    return CompileError{"expression nested too deeply", lines.span(e.pos, e.pos)};
  }
  return program;
}

}  // namespace zelo::dsl
