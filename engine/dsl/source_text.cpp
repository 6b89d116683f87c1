#include "dsl/source_text.h"

#include <algorithm>

#include <fmt/format.h>

namespace zelo::dsl {

std::string CompileError::shown() const {
  return fmt::format("at {}:{}: {}", span.start_line, span.start_column, message);
}

LineIndex::LineIndex(std::string_view source) : source_(source) {
  line_starts_.push_back(0);
  for (std::size_t i = 0; i < source.size(); ++i)
    if (source[i] == '\n') line_starts_.push_back(i + 1);
}

void LineIndex::locate(std::size_t offset, std::uint32_t& line, std::uint32_t& column) const {
  offset = std::min(offset, source_.size());
  auto it = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
  std::size_t start = *(it - 1);
  line = static_cast<std::uint32_t>(it - line_starts_.begin());
  std::uint32_t chars = 0;
  for (std::size_t i = start; i < offset; ++i)
    if ((static_cast<unsigned char>(source_[i]) & 0xC0) != 0x80) ++chars;
  column = chars + 1;
}

SourceSpan LineIndex::span(std::size_t begin, std::size_t end) const {
  SourceSpan s;
  locate(begin, s.start_line, s.start_column);
  locate(end, s.end_line, s.end_column);
  return s;
}

}  // namespace zelo::dsl
