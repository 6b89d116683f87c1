// A damage builder that keeps every contribution with its label, so tests can
// read what an entry added and under which name.
#pragma once

#include <string>
#include <vector>

#include "core/damage/damage_builder.h"

namespace zelo::testing {

struct Contribution {
  Factor factor;
  std::string label;
  double value;
};

class RecordingBuilder final : public FactorDamageBuilder {
 public:

  // Sum of a factor's contributions, optionally only those with one label.
  double sum(Factor f, std::string_view label = {}) const {
    double s = 0;
    for (const Contribution& c : items)
      if (c.factor == f && (label.empty() || c.label == label)) s += c.value;
    return s;
  }
  bool has(std::string_view label) const {
    for (const Contribution& c : items)
      if (c.label == label) return true;
    return false;
  }

  std::vector<Contribution> items;

 private:
  void add(Factor f, Label l, double v) override { items.push_back({f, std::string(l), v}); }
};

}  // namespace zelo::testing
