/*
 * Builds two tables in one pass over the source, the line starts and a running character count per
 * block, then answers position queries from them. The index keeps only a view, so the text must
 * outlive it.
 */
#include "dsl/source_text.h"

#include <algorithm>

#include <fmt/format.h>

namespace zelo::dsl {

std::string CompileError::shown() const {
  return fmt::format("at {}:{}: {}", span.start_line, span.start_column, message);
}

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx; all others count.
bool starts_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
}  // namespace

LineIndex::LineIndex(std::string_view source) : source_(source) {
  line_starts_.push_back(0);
  block_chars_.reserve(source.size() / kBlock + 1);
  std::size_t chars = 0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (i % kBlock == 0) block_chars_.push_back(chars);
    if (source[i] == '\n') line_starts_.push_back(i + 1);
    if (starts_character(source[i])) ++chars;
  }
  // The end of the text has a block entry of its own when it starts a block.
  if (source.size() % kBlock == 0) block_chars_.push_back(chars);
}

std::size_t LineIndex::chars_before(std::size_t offset) const {
  // Offset 130 falls in block 2, so the stored count is topped up from bytes 128 and 129 only.
  const std::size_t block = offset / kBlock;
  std::size_t chars = block_chars_[block];
  for (std::size_t i = block * kBlock; i < offset; ++i)
    if (starts_character(source_[i])) ++chars;
  return chars;
}

void LineIndex::locate(std::size_t offset, std::uint32_t& line, std::uint32_t& column) const {
  offset = std::min(offset, source_.size());
  auto it = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
  line = static_cast<std::uint32_t>(it - line_starts_.begin());
  column = static_cast<std::uint32_t>(chars_before(offset) - chars_before(*(it - 1)) + 1);
}

SourceSpan LineIndex::span(std::size_t begin, std::size_t end) const {
  SourceSpan s;
  locate(begin, s.start_line, s.start_column);
  locate(end, s.end_line, s.end_column);
  return s;
}

}  // namespace zelo::dsl
