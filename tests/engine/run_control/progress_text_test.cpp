// The progress line a terminal shows.
#include <gtest/gtest.h>

#include "app/common/progress_text.h"

namespace zelo {
namespace {

// 199 of 200 is 99.5% and must print as 99%, so the percentage is cut down, not rounded.
// Evaluations and best are left out when there are none, and a plan of zero parts reads as 100%.
TEST(ProgressText, ShowsWhatIsKnownAndNeverRoundsUpToTheEnd) {
  const struct {
    Progress p;
    const char* text;
  } cases[] = {
      {{0, 50, 0, std::nullopt, 0.04}, "0% (0/50), 0.0 s"},
      {{21, 50, 1234, 3051.66, 3.44}, "42% (21/50), 1234 evaluations, best 3051.66, 3.4 s"},
      {{199, 200, 29'800'000, 0.5, 12.0}, "99% (199/200), 29.8M evaluations, best 0.5, 12.0 s"},
      {{200, 200, 45'500, 1.0, 12.0}, "100% (200/200), 45.5k evaluations, best 1, 12.0 s"},
      {{0, 0, 0, std::nullopt, 0.0}, "100% (0/0), 0.0 s"},
  };
  for (const auto& c : cases) EXPECT_EQ(progress_text(c.p), c.text);
}

}  // namespace
}  // namespace zelo
