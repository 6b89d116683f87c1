/*
 * Joins the line from its pieces, shortening a large evaluation count but printing done and
 * planned in full.
 */
#include "app/common/progress_text.h"

#include <fmt/format.h>

namespace zelo {

namespace {

std::string count_text(std::uint64_t n) {
  if (n >= 1'000'000'000) return fmt::format("{:.1f}G", static_cast<double>(n) / 1e9);
  if (n >= 1'000'000) return fmt::format("{:.1f}M", static_cast<double>(n) / 1e6);
  // 9999 stays exact, 10000 becomes 10.0k, and 999999 rounds to 1000.0k.
  if (n >= 10'000) return fmt::format("{:.1f}k", static_cast<double>(n) / 1e3);
  return fmt::format("{}", n);
}

}  // namespace

std::string progress_text(const Progress& p) {
  // Integer division drops the fraction: 199 of 200 gives 99.
  const std::uint64_t percent = p.planned == 0 ? 100 : p.done * 100 / p.planned;
  std::string line = fmt::format("{}% ({}/{})", percent, p.done, p.planned);
  if (p.evaluations > 0) line += fmt::format(", {} evaluations", count_text(p.evaluations));
  if (p.best) line += fmt::format(", best {:.6g}", *p.best);
  line += fmt::format(", {:.1f} s", p.elapsed_seconds);
  return line;
}

}  // namespace zelo
