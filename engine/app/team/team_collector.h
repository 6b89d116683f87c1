// The teams a search keeps: the best `count` by score, a tie going to the
// team met first in the search's order (the smaller path), so that subtrees
// searched apart and merged give the teams of one search.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zelo {

struct ScoredTeam {
  std::vector<std::uint32_t> path;  // each member's candidate index
  double score;
};

inline bool better_team(const ScoredTeam& a, const ScoredTeam& b) {
  return a.score > b.score || (a.score == b.score && a.path < b.path);
}

class TeamCollector {
 public:
  explicit TeamCollector(std::uint32_t count) : count_(count) {}

  // Whether a team of this score, met after every team kept so far, would
  // be kept (a tie with the worst loses: it comes later).
  bool admits_later(double score) const {
    return count_ > 0 && (kept_.size() < count_ || score > kept_.front().score);
  }

  void offer(ScoredTeam team) {
    if (count_ == 0) return;
    if (kept_.size() == count_ && !better_team(team, kept_.front())) return;
    kept_.push_back(std::move(team));
    std::push_heap(kept_.begin(), kept_.end(), better_team);  // the worst on top
    if (kept_.size() > count_) {
      std::pop_heap(kept_.begin(), kept_.end(), better_team);
      kept_.pop_back();
    }
  }

  void merge(std::vector<ScoredTeam> teams) {
    for (ScoredTeam& t : teams) offer(std::move(t));
  }

  std::vector<ScoredTeam> take_best_first() {
    std::vector<ScoredTeam> out = std::move(kept_);
    kept_.clear();
    std::sort(out.begin(), out.end(), better_team);
    return out;
  }

 private:
  std::uint32_t count_;
  std::vector<ScoredTeam> kept_;  // a heap, the worst team on top
};

}  // namespace zelo
