// Positions in a formula's source text and the one compile-failure record.
#pragma once

#include <cstdint>
#include <string>

namespace zelo::dsl {

// Lines and columns count from 1; the column counts characters, not bytes.
// All four are 0 where an error has no position.
struct SourceSpan {
  std::uint32_t start_line = 0;
  std::uint32_t start_column = 0;
  std::uint32_t end_line = 0;
  std::uint32_t end_column = 0;

  // An empty span at the start of this one.
  SourceSpan start_only() const { return {start_line, start_column, start_line, start_column}; }
  bool operator==(const SourceSpan&) const = default;
};

// The first failure of tree building or compiling; there is no recovery.
struct CompileError {
  std::string message;
  SourceSpan span;

  // "at {line}:{column}: {message}", as the formula run reports it.
  std::string shown() const;
  bool operator==(const CompileError&) const = default;
};

}  // namespace zelo::dsl
