// The simple attribute graph: numbers only, a fixed node table, edges kept
// inline. It is the inner loop of every optimizer.
#pragma once

#include <array>
#include <cstdint>
#include <new>
#include <vector>

#include "core/attribute/attribute.h"

namespace zelo {

class SimpleGraph final : public Attribute {
 public:
  SimpleGraph();

  double get_value(AttributeName a) override;
  void add_value(AttributeName a, Label label, double v) override;
  void set_value(AttributeName a, double v) override;
  void add_edge1(AttributeName source, AttributeName target, EdgeFn f, Label label) override;
  void add_edge2(AttributeName source1, AttributeName source2, AttributeName target, EdgeFn f,
                 Label label) override;

  // Marks a node and everything depending on it dirty.
  void invalidate(AttributeName a);
  // While on, every added value invalidates its node (used to probe a built graph).
  void set_propagate(bool on) { propagate_ = on; }

 private:
  static constexpr std::uint16_t kNone = 0xFFFF;
  static constexpr int kInlineEdges = 30;

  struct Edge {
    EdgeFn fn;
    std::uint8_t source1;
    std::uint8_t source2;  // kNoSource when absent
    std::uint8_t target;
    std::uint16_t next;  // next edge into the same target, in insertion order
  };
  static constexpr std::uint8_t kNoSource = 0xFF;

  Edge* inline_edges() { return std::launder(reinterpret_cast<Edge*>(inline_storage_)); }
  Edge& edge(std::uint16_t i) { return i < kInlineEdges ? inline_edges()[i] : overflow_[i - kInlineEdges]; }
  void push_edge(const Edge& e);

  std::array<double, kAttributeSlots> own_;
  std::array<double, kAttributeSlots> derived_;
  std::array<bool, kAttributeSlots> dirty_;
  std::array<std::uint16_t, kAttributeSlots> head_;
  std::array<std::uint16_t, kAttributeSlots> tail_;
  std::uint16_t edge_count_ = 0;
  bool propagate_ = false;
  // Raw storage: a new graph must not pay for clearing thirty edges it may not use.
  alignas(Edge) unsigned char inline_storage_[kInlineEdges * sizeof(Edge)];
  std::vector<Edge> overflow_;
};

}  // namespace zelo
