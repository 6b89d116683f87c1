// The names and numbers pools of a compiled program, with the lookup tables
// code generation uses.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "dsl/syntax_tree.h"

namespace zelo::dsl {

class Pools {
 public:
  // One pass over the statements. Fails with "not yet implemented" on an
  // object literal outside a damage declaration.
  void collect(const SyntaxTree& tree);

  std::uint32_t name(const std::string& text) const { return name_index_.at(text); }
  std::uint32_t number(double v) const;

  std::vector<std::string> take_names() { return std::move(names_); }
  std::vector<double> take_numbers() { return std::move(numbers_); }

 private:
  void visit(const Expr& e);
  void add_name(const std::string& text);
  void add_number(double v);

  std::vector<std::string> names_;
  std::vector<double> numbers_;
  std::unordered_map<std::string, std::uint32_t> name_index_;
  // Keyed by bit pattern: 0 and -0 are two entries.
  std::unordered_map<std::uint64_t, std::uint32_t> number_index_;
};

}  // namespace zelo::dsl
