// The simple attribute graph: numbers only, a fixed node table, edges kept
// inline. It is the inner loop of every optimizer.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

#include "core/attribute/attribute.h"
#include "core/attribute/sum_plan.h"

namespace zelo {

class SimpleGraph final : public Attribute {
 public:
  SimpleGraph();

  // Inline: objectives read a few dozen settled values per candidate.
  double get_value(AttributeName a) override {
    const auto n = static_cast<std::size_t>(a);
    if (settled_in_[n] < round_) [[unlikely]]
      settle(n);
    return derived_[n] + own_[n];
  }
  void add_value(AttributeName a, Label label, double v) override;
  void set_value(AttributeName a, double v) override;
  void add_edge1(AttributeName source, AttributeName target, EdgeFn f, Label label) override;
  void add_edge2(AttributeName source1, AttributeName source2, AttributeName target, EdgeFn f,
                 Label label) override;

  // The node's value was worked out since the last rewind: something read it
  // or a node computed from it.
  bool settled(AttributeName a) const { return settled_in_[static_cast<std::size_t>(a)] >= round_; }

  // A GraphTape fixed the node: its value no longer changes.
  bool fixed(AttributeName a) const { return fixed_[static_cast<std::size_t>(a)]; }
  // A GraphTape prepared this graph: it takes no more values or edges.
  bool taped() const { return taped_; }

  // The plan of these sums on this taped graph, kept under the reader's key
  // (the same key must always come with the same terms) and made on first
  // use; null on a graph no tape prepared, whose reader sums node by node.
  const SumPlan* sum_plan(std::uint32_t key, std::span<const SumTerm> terms, int sums) {
    if (!taped_) return nullptr;
    if (const SumPlan* p = sum_plans_.find(key)) return p;
    return &make_sum_plan(key, terms, sums);
  }
  // Writes the plan's sums into out[0..sums).
  void run_sums(const SumPlan& p, double* out) {
    for (std::size_t i = 0; i < p.start.size(); ++i) out[i] = p.start[i];
    for (const SumPlan::Step& s : p.steps)
      out[s.sum] += s.node == SumPlan::kConstant ? s.constant : get_value(static_cast<AttributeName>(s.node));
  }

  // Unsettles a node and everything depending on it.
  void invalidate(AttributeName a);
  // While on, every added value invalidates its node (used to probe a built graph).
  void set_propagate(bool on) { propagate_ = on; }

  // Starts noting which nodes and edges change from here on.
  void checkpoint();
  // Makes this graph equal to `origin` again, which must equal this graph as
  // it stood at the last checkpoint(). Only what changed since is copied back
  // (a few dozen entries instead of the whole table), which is what makes
  // reusing one graph per candidate cheaper than copying the origin; an
  // origin that was read is copied whole.
  void rewind_to(const SimpleGraph& origin);

 private:
  friend class GraphTape;
  static constexpr std::uint16_t kNone = 0xFFFF;
  // The round of a node that stays settled whatever round it is (see GraphTape).
  static constexpr std::uint32_t kAlways = 0xFFFFFFFF;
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
  void settle(std::size_t n);
  const SumPlan& make_sum_plan(std::uint32_t key, std::span<const SumTerm> terms, int sums);
  void check_untaped() const;
  // Unsettles every node not settled for good.
  void next_round();

  // What changed since the checkpoint: node numbers, repeats allowed. A
  // list that fills up makes rewind_to copy everything instead.
  struct Journal {
    static constexpr int kCapacity = 240;
    std::uint8_t count = 0;
    bool full = false;
    std::array<std::uint8_t, kCapacity> nodes;
    void note(std::uint8_t n) {
      if (count < kCapacity)
        nodes[count++] = n;
      else
        full = true;
    }
  };

  std::array<double, kAttributeSlots> own_;
  std::array<double, kAttributeSlots> derived_;
  // A node's derived value holds while settled_in_ is at least round_ (it
  // is never above it, except kAlways); a new round unsettles every node
  // at once.
  std::array<std::uint32_t, kAttributeSlots> settled_in_;
  std::uint32_t round_ = 1;
  bool any_settled_ = false;  // some node was settled since construction or the last rewind
  std::array<std::uint16_t, kAttributeSlots> head_;
  std::array<std::uint16_t, kAttributeSlots> tail_;
  std::uint16_t edge_count_ = 0;
  bool propagate_ = false;
  // Raw storage: a new graph must not pay for clearing thirty edges it may not use.
  alignas(Edge) unsigned char inline_storage_[kInlineEdges * sizeof(Edge)];
  std::vector<Edge> overflow_;
  Journal changed_own_;    // own_ values
  Journal edge_targets_;   // targets of edges added
  bool taped_ = false;
  std::bitset<kAttributeSlots> fixed_;
  SumPlanCache sum_plans_;
};

}  // namespace zelo
