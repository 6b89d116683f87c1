// Sums of node values that a reader takes from a taped graph for every
// candidate (the damage formula's factors: ATK as base plus percentage plus
// flat, the bonus as its base, skill and element members...). Most of those
// nodes were fixed by the tape and many hold zero, so a plan reads the fixed
// ones once: a leading run of them folds into the sum's start, zeros drop out,
// and what is left is read in its order. A sum run by its plan has the exact
// bits of reading its nodes one by one from zero (the running sum is never
// -0, so adding a zero changes nothing).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/attribute/attribute_name.h"

namespace zelo {

// Node `node` adds into sum number `sum`; a sum adds its terms in list order.
struct SumTerm {
  std::uint8_t sum;
  AttributeName node;
};

struct SumPlan {
  static constexpr std::uint8_t kConstant = 0xFF;
  struct Step {
    std::uint8_t sum;
    std::uint8_t node;  // kConstant: adds `constant`
    double constant;
  };
  std::vector<double> start;  // per sum: its fixed leading terms added up
  std::vector<Step> steps;    // the remaining terms, each sum's in order
};

// The plans a graph keeps by their readers' keys. Plans fold the values of
// one graph, so a copy of the graph (which may be changed after) starts
// without them.
class SumPlanCache {
 public:
  SumPlanCache() = default;
  SumPlanCache(const SumPlanCache&) {}
  SumPlanCache& operator=(const SumPlanCache&) {
    plans_.clear();
    return *this;
  }
  SumPlanCache(SumPlanCache&&) noexcept = default;
  SumPlanCache& operator=(SumPlanCache&&) noexcept = default;

  const SumPlan* find(std::uint32_t key) const {
    // A graph sees a handful of keys (one per kind of hit its reader asks for).
    for (const auto& [k, p] : plans_)
      if (k == key) return p.get();
    return nullptr;
  }
  const SumPlan& keep(std::uint32_t key, SumPlan plan) {
    plans_.emplace_back(key, std::make_unique<SumPlan>(std::move(plan)));
    return *plans_.back().second;
  }

 private:
  std::vector<std::pair<std::uint32_t, std::unique_ptr<SumPlan>>> plans_;
};

}  // namespace zelo
