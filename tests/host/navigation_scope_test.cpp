// Where the window may navigate: its own origin, its first page until that
// has handed over, and documents its pages make; never another site, which
// would share the window's cross-origin isolated process.
#include <gtest/gtest.h>

#include "window/navigation_scope.h"

namespace zelo::host {
namespace {

TEST(NavigationScope, KeepsTheWindowOnItsOwnPages) {
  constexpr std::string_view first = "http://127.0.0.1:40123/";
  struct Case {
    std::string_view uri;
    std::string_view firstPage;
    bool stays;
  };
  const Case cases[] = {
      {"zelo://localhost/", first, true},
      {"zelo://localhost/team-optimization?x=1#y", "", true},
      {"http://127.0.0.1:40123/", first, true},
      {"http://127.0.0.1:40123/", "", false},          // handed over: the first page is gone
      {"http://127.0.0.1:40123/other", first, false},  // only the first page itself
      {"http://127.0.0.1:40124/", first, false},
      {"about:blank", "", true},
      {"blob:zelo://localhost/6f1c", "", true},
      {"data:text/html,x", "", true},
      {"zelo://localhostevil/", "", false},  // the origin is the whole host, not a prefix of it
      {"zelo://other/", "", false},
      {"https://zelo.invalid/", "", false},
      {"file:///etc/passwd", "", false},
      {"", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(staysInWindow(c.uri, c.firstPage), c.stays) << c.uri << " (first page: " << c.firstPage << ")";
}

}  // namespace
}  // namespace zelo::host
