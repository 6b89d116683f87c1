// `zelo-engine call` shows progress on standard error only when a person is
// watching it: a terminal gets the progress line, a file gets nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A potential request over a few unfinished artifacts.
std::string potential_request() {
  std::string artifacts;
  for (int i = 0; i < 40; ++i) {
    if (i > 0) artifacts += ",";
    artifacts += R"({"set_name":"GladiatorsFinale","slot":"Flower","level":0,"star":5,"id":)" + std::to_string(i + 1) +
                 R"(,"main_stat":["HPFixed",717],"sub_stats":[["CriticalRate",0.039],["ATKFixed",19],["HPPercentage",0.058]]})";
  }
  std::string weights;
  for (const char* s : {"atk", "atk_p", "hp", "hp_p", "def", "def_p", "critical", "critical_damage",
                        "elemental_mastery", "recharge"})
    weights += std::string(weights.empty() ? "" : ",") + "\"" + s + "_use\":true,\"" + s + "_weight\":1";
  return "[[" + artifacts + R"(],{"name":"ArtifactEff","config":{"ArtifactEff":{)" + weights + "}}}]";
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Files {
  std::string input = "/tmp/zelo-cli-progress-in-" + std::to_string(getpid());
  std::string out = input + ".out", err = input + ".err";
  Files() { std::ofstream(input) << potential_request(); }
  ~Files() {
    for (const std::string* p : {&input, &out, &err}) std::remove(p->c_str());
  }
};

TEST(CommandLineProgress, AFileGetsNoProgress) {
  Files f;
  const std::string cmd = std::string(ZELO_ENGINE_BIN) + " call PotentialInterface.get_potential " + f.input +
                          " > " + f.out + " 2> " + f.err;
  ASSERT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
  EXPECT_EQ(read_file(f.err), "");
  EXPECT_EQ(read_file(f.out).substr(0, 3), "[[1") << "the answer still comes on standard output";
}

TEST(CommandLineProgress, ATerminalGetsTheLineUpToTheEnd) {
  if (std::system("script -qc true /dev/null > /dev/null 2>&1") != 0) GTEST_SKIP() << "no `script` to open a terminal";
  Files f;
  // `script` runs the call on a terminal of its own; standard output goes to
  // a file, so what `script` records is standard error alone.
  const std::string inner = std::string(ZELO_ENGINE_BIN) + " call PotentialInterface.get_potential " + f.input +
                            " > " + f.out;
  const std::string cmd = "script -qec '" + inner + "' /dev/null > " + f.err + " 2>&1";
  ASSERT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
  const std::string err = read_file(f.err);
  EXPECT_NE(err.find("100% (40/40), 40 evaluations, best "), std::string::npos) << err;
  EXPECT_EQ(err.find("100%"), err.rfind("100%")) << "the end is reported once: " << err;
  EXPECT_EQ(read_file(f.out).substr(0, 3), "[[1");
}

}  // namespace
