// The lexical layer of the formula grammar: a cursor over the source with the
// atomic rules. The grammar is scannerless (which rule applies depends on the
// context: "trueish" is `true` then `ish` in an expression but one identifier
// on the left of "="), so the parser asks for one atom at a time and rewinds
// by restoring the position.
#pragma once

#include <cstddef>
#include <string_view>

namespace zelo::dsl {

class Scanner {
 public:
  explicit Scanner(std::string_view source) : src_(source) {}

  std::size_t pos() const { return pos_; }
  void restore(std::size_t p) { pos_ = p; }
  std::string_view source() const { return src_; }
  std::string_view text(std::size_t begin, std::size_t end) const { return src_.substr(begin, end - begin); }

  // Skips any run of whitespace and comments (the implicit skipping between
  // the elements of a rule).
  void skip();

  // Each atom either consumes its match and returns true, or leaves the
  // position unchanged and returns false.
  bool literal(std::string_view text);
  bool identifier();
  bool number();
  bool string_literal();

 private:
  bool whitespace();
  bool comment();
  bool string_char();

  std::string_view src_;
  std::size_t pos_ = 0;
};

}  // namespace zelo::dsl
