// Maps byte offsets of a source text to line and column.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "dsl/source_span.h"

namespace zelo::dsl {

class LineIndex {
 public:
  explicit LineIndex(std::string_view source);

  // Line breaks are "\n" and "\r\n"; a lone "\r" is an ordinary character,
  // as it is inside a line comment. Columns count UTF-8 characters: every
  // byte that is not a continuation byte starts one.
  void locate(std::size_t offset, std::uint32_t& line, std::uint32_t& column) const;
  SourceSpan span(std::size_t begin, std::size_t end) const;

 private:
  // Characters before byte k * kBlock, so that a column is counted over at
  // most one block and a line's start, never by rescanning a long line.
  static constexpr std::size_t kBlock = 64;
  std::size_t chars_before(std::size_t offset) const;

  std::string_view source_;
  std::vector<std::size_t> line_starts_;
  std::vector<std::size_t> block_chars_;
};

}  // namespace zelo::dsl
