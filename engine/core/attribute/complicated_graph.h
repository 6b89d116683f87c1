// The complicated attribute graph keeps, for every attribute, a labelled
// breakdown of where its value comes from. Used where a breakdown is shown.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/attribute/attribute.h"

namespace zelo {

// The failure of a graph whose effects read each other in a loop, naming a node of it.
std::string loop_message(AttributeName a);

// Label -> amount, in first-seen order; equal labels are summed.
class Breakdown {
 public:
  void add(Label label, double v);
  void merge(const Breakdown& other);
  double sum() const;
  const std::vector<std::pair<std::string, double>>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

 private:
  std::vector<std::pair<std::string, double>> entries_;
};

class ComplicatedGraph final : public Attribute {
 public:
  double get_value(AttributeName a) override;
  void add_value(AttributeName a, Label label, double v) override;
  void set_value(AttributeName a, double v) override;
  void add_edge1(AttributeName source, AttributeName target, EdgeFn f, Label label) override;
  void add_edge2(AttributeName source1, AttributeName source2, AttributeName target, EdgeFn f,
                 Label label) override;

  Breakdown get_composition(AttributeName a);
  Breakdown get_attribute_composition(std::initializer_list<AttributeName> attributes);

 private:
  struct Node {
    Breakdown own;
    Breakdown derived;
    double total = 0.0;
    bool dirty = true;
    bool reading = false;  // its edges are being summed: met again, the effects form a loop
  };
  struct Edge {
    EdgeFn fn;
    AttributeName source1;
    bool has_source2;
    AttributeName source2;
    AttributeName target;
    std::string label;
  };
  void guard_mutation() const;

  std::array<Node, kAttributeSlots> nodes_;
  std::vector<Edge> edges_;
  int reading_ = 0;
};

}  // namespace zelo
