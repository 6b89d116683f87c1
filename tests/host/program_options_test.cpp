// `--version` and `--help` on both programs, and a wrong option refused.
#include <gtest/gtest.h>

#include "test_support.h"
#include "zelo_version.h"

namespace zelo::host {
namespace {

using namespace std::chrono_literals;

TEST(ProgramOptions, VersionHelpAndWrongOptions) {
  struct Case {
    std::vector<std::string> argv;
    int status;
    std::string out;       // the whole standard output, when `outHas` is empty
    std::string outHas;    // or a part it must contain
    std::string errHas;    // a part standard error must contain; empty: nothing on it
  };
  const Case cases[] = {
      {{ZELO_BIN, "--version"}, 0, "zelo " ZELO_VERSION "\n", "", ""},
      {{ZELO_ENGINE_BIN, "--version"}, 0, "zelo-engine " ZELO_VERSION "\n", "", ""},
      {{ZELO_BIN, "--help"}, 0, "", "zelo --serve [PORT]", ""},
      {{ZELO_ENGINE_BIN, "--help"}, 0, "", "zelo-engine call <Interface>.<operation>", ""},
      {{ZELO_BIN, "--bogus"}, 2, "", "", "zelo: unknown argument '--bogus'"},
      {{ZELO_ENGINE_BIN, "--bogus"}, 2, "", "", "usage:"},
  };
  for (const Case& c : cases) {
    std::string name = c.argv[0].substr(c.argv[0].rfind('/') + 1) + " " + c.argv[1];
    auto result = test::runProcess(c.argv, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, 30s);
    EXPECT_EQ(result.status, c.status) << name;
    if (c.outHas.empty())
      EXPECT_EQ(result.out, c.out) << name;
    else
      EXPECT_NE(result.out.find(c.outHas), std::string::npos) << name << ": " << result.out;
    if (c.errHas.empty())
      EXPECT_EQ(result.err, "") << name;
    else
      EXPECT_NE(result.err.find(c.errHas), std::string::npos) << name << ": " << result.err;
  }
}

}  // namespace
}  // namespace zelo::host
