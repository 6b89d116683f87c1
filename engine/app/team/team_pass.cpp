#include "app/team/team_pass.h"

namespace zelo {

PassWalker::PassWalker(const std::vector<CandidateList>& lists, std::span<const double> weights,
                       std::size_t pool_size, std::uint32_t count)
    : lists_(lists),
      weights_(weights),
      count_(count),
      conflicts_(pool_size, 0),
      used_(pool_size, 0),
      path_(lists.size(), 0),
      open_(lists.size()) {}

SubtreeResult PassWalker::walk(std::uint32_t first, std::uint64_t cap,
                               const std::function<void(std::uint64_t)>& on_teams) {
  TeamCollector kept(count_);
  kept_ = &kept;
  on_teams_ = on_teams ? &on_teams : nullptr;
  complete_ = 0;
  cap_ = cap;
  if (cap_ > 0) visit(0, first, 0.0);
  kept_ = nullptr;
  on_teams_ = nullptr;
  return {complete_, kept.take_best_first()};
}

// Depth-first with one row of storage per member: a member's compatible
// candidates are listed (counting the conflicts of the others) when its
// predecessor's choice is expanded, exactly when a stack of copied partial
// teams would list them.
void PassWalker::visit(std::size_t d, std::uint32_t j, double before) {
  const Candidate& c = lists_[d][j];
  const double score = d == 0 ? weights_[0] * c.ratio : before + weights_[d] * c.ratio;
  path_[d] = j;
  if (d + 1 == lists_.size()) {
    ++complete_;
    if (on_teams_ && complete_ % kTeamsPerReport == 0) (*on_teams_)(complete_);
    // A team the collector would drop at once is not copied.
    if (kept_->admits_later(score)) kept_->offer({path_, score});
    return;
  }
  for (std::uint32_t i = 0; i < c.slot_count; ++i) ++used_[c.slots[i]];
  std::vector<std::uint32_t>& open = open_[d];
  open.clear();
  const CandidateList& next = lists_[d + 1];
  for (std::uint32_t k = 0; k < next.size(); ++k) {
    const Candidate& o = next[k];
    bool clash = false;
    for (std::uint32_t i = 0; i < o.slot_count; ++i)
      if (used_[o.slots[i]] > 0) {
        ++conflicts_[o.slots[i]];
        clash = true;
      }
    if (!clash) open.push_back(k);
  }
  for (std::size_t i = 0; i < open.size() && complete_ < cap_; ++i) visit(d + 1, open[i], score);
  for (std::uint32_t i = 0; i < c.slot_count; ++i) --used_[c.slots[i]];
}

}  // namespace zelo
