/*
 * Moves a cursor over the source bytes, one atom per call. Most rules look ahead first and change
 * pos_ only once they have matched, while string_literal advances through its helpers and rewinds
 * on failure. The atoms don't skip leading blanks themselves, so the caller runs skip between
 * them.
 */
#include "dsl/scanner.h"

namespace zelo::dsl {
namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

void Scanner::skip() {
  // Ends because both rules consume at least one byte whenever they return true.
  while (whitespace() || comment()) {
  }
}

bool Scanner::whitespace() {
  if (pos_ >= src_.size()) return false;
  char c = src_[pos_];
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
    ++pos_;  // "\r\n" is two steps of the same loop
    return true;
  }
  return false;
}

bool Scanner::comment() {
  std::string_view rest = src_.substr(pos_);
  if (rest.starts_with("/*")) {
    // Not nested; without a closing "*/" it is no comment at all.
    std::size_t close = rest.find("*/", 2);
    if (close == std::string_view::npos) return false;
    pos_ += close + 2;
    return true;
  }
  if (rest.starts_with("//")) {
    // Ends before "\n" or "\r\n"; a lone "\r" belongs to the comment.
    std::size_t i = pos_ + 2;
    while (i < src_.size() && src_[i] != '\n' && !(src_[i] == '\r' && i + 1 < src_.size() && src_[i + 1] == '\n'))
      ++i;
    pos_ = i;
    return true;
  }
  return false;
}

bool Scanner::literal(std::string_view text) {
  // No word boundary is checked: "true" also matches the start of "trueish".
  if (!src_.substr(pos_).starts_with(text)) return false;
  pos_ += text.size();
  return true;
}

bool Scanner::identifier() {
  if (pos_ >= src_.size() || !(is_letter(src_[pos_]) || src_[pos_] == '_')) return false;
  std::size_t i = pos_ + 1;
  while (i < src_.size() && (is_letter(src_[i]) || is_digit(src_[i]) || src_[i] == '_')) ++i;
  pos_ = i;
  return true;
}

bool Scanner::number() {
  // digit+ ("." digit*)? : "1." is a number, ".5" is not.
  std::size_t i = pos_;
  while (i < src_.size() && is_digit(src_[i])) ++i;
  if (i == pos_) return false;
  if (i < src_.size() && src_[i] == '.') {
    ++i;
    while (i < src_.size() && is_digit(src_[i])) ++i;
  }
  pos_ = i;
  return true;
}

bool Scanner::string_char() {
  if (pos_ >= src_.size()) return false;
  char c = src_[pos_];
  if (c == '"') return false;
  // Every byte but the quote and the backslash passes here, raw line breaks and UTF-8 bytes
  // included.
  if (c != '\\') {
    ++pos_;
    return true;
  }
  if (pos_ + 1 >= src_.size()) return false;
  char e = src_[pos_ + 1];
  switch (e) {
    case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
      pos_ += 2;
      return true;
    case 'u':
      if (pos_ + 6 <= src_.size() && is_hex(src_[pos_ + 2]) && is_hex(src_[pos_ + 3]) && is_hex(src_[pos_ + 4]) &&
          is_hex(src_[pos_ + 5])) {
        pos_ += 6;
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool Scanner::string_literal() {
  std::size_t start = pos_;
  if (!literal("\"")) return false;
  // Stops at a quote, at the end of the text or at a bad escape; only the quote lets the match
  // below succeed.
  while (string_char()) {
  }
  if (!literal("\"")) {
    pos_ = start;
    return false;
  }
  return true;
}

}  // namespace zelo::dsl
