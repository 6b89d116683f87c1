// The command line as a user runs it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include <stdlib.h>
#include <sys/wait.h>

#include "api/json_parse.h"
#include "core/catalog/roster.h"

namespace {

// What one run left behind; `out` holds standard output and standard error together, because run()
// joins them.
struct Outcome {
  int status;
  std::string out;
};

// Runs zelo-engine with `args`, feeding `input` on standard input.
Outcome run(const std::string& args, const std::string& input = "") {
  char path[] = "/tmp/zelo-cli-XXXXXX";
  // mkstemp fills in the Xs in place, which is why the path is a writable array and not a string
  // literal.
  const int fd = mkstemp(path);
  FILE* f = fdopen(fd, "w");
  fwrite(input.data(), 1, input.size(), f);
  // Closing flushes the input, which the shell opens by name right after.
  fclose(f);
  const std::string cmd = std::string(ZELO_ENGINE_BIN) + " " + args + " < " + path + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  Outcome r{-1, {}};
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // pclose waits for the command, so the input file can be removed afterwards; WEXITSTATUS picks
  // the exit code out of the wait status.
  r.status = WEXITSTATUS(pclose(p));
  std::remove(path);
  return r;
}

const std::string kExample = std::string(ZELO_SOURCE_DIR) + "/examples/hutao-homa.json";

TEST(CommandLine, CallReadsArgumentsFromStandardInput) {
  std::FILE* f = std::fopen(kExample.c_str(), "r");
  std::string request;
  // c is an int so that EOF stays distinct from the byte 0xFF.
  for (int c; (c = std::fgetc(f)) != EOF;) request.push_back(static_cast<char>(c));
  std::fclose(f);
  // The arguments travel as one JSON array, here the request followed by null.
  const Outcome r = run("call CalculatorInterface.get_damage_analysis", "[" + request + ", null]");
  ASSERT_EQ(r.status, 0) << r.out;
  const zelo::Json j = zelo::parse_json(r.out);
  EXPECT_EQ(j["element"], "Pyro");
  EXPECT_TRUE(j["aggravate"].is_null()) << "absent optional values are null";
}

TEST(CommandLine, FailureGoesToStandardErrorWithStatusOne) {
  // The one argument is an empty object, so the lookup of its character fails; the message is
  // compared whole, with its newline.
  const Outcome r = run("call CommonInterface.get_attribute -", "[{}]");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "missing field `character`\n");
}

TEST(CommandLine, ShowAndCatalog) {
  const Outcome show = run("show " + kExample);
  ASSERT_EQ(show.status, 0) << show.out;
  EXPECT_NE(show.out.find("Damage of Charged"), std::string::npos);
  const Outcome catalog = run("catalog");
  ASSERT_EQ(catalog.status, 0);
  // The command prints the whole roster (the catalogue's own counts are checked with the records).
  EXPECT_EQ(zelo::parse_json(catalog.out)["characters"].size(), static_cast<std::size_t>(zelo::kCharacterNameCount));
}

}  // namespace
