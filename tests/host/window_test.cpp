// The window under an X server (a private Xvfb when no display is set): start-up,
// closing, persistence of the web view's storage, and what the custom
// scheme gives pages (origin, module workers, wasm streaming, routes).
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace zelo::host {
namespace {

using namespace std::chrono_literals;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto display = test::testDisplay();
    if (!display) GTEST_SKIP() << "no X server: DISPLAY is unset and Xvfb could not be started";
    display_ = *display;
    home_ = test::makeTempDir();
  }
  void TearDown() override {
    if (!home_.empty()) std::filesystem::remove_all(home_);
  }

  // Runs a program of ours in the window, with private data folders.
  test::ProcessResult run(const std::string& program, std::vector<std::string> args) {
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::runProcess(argv,
                            {{"DISPLAY", display_},
                             {"XDG_DATA_HOME", home_ + "/data"},
                             {"XDG_CACHE_HOME", home_ + "/cache"},
                             {"WAYLAND_DISPLAY", ""}},
                            90s);
  }

  // Runs `script` in the loaded page and returns the JSON it printed.
  std::string probe(const std::string& program, const std::string& script) {
    auto result = run(program, {"--exit-after-load", "--probe-js", script});
    EXPECT_EQ(result.status, 0) << result.err;
    std::size_t at = result.out.find("probe: ");
    if (at == std::string::npos) return "no probe line in: " + result.out;
    std::string line = result.out.substr(at + 7);
    return line.substr(0, line.find('\n'));
  }

  std::string display_;
  std::string home_;
};

TEST_F(WindowTest, OpensLoadsTheStartPageAndClosesWithStatusZero) {
  auto result = run(ZELO_BIN, {"--exit-after-load"});
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(WindowTest, StartPageIsTheRootOfOneSecureOrigin) {
  EXPECT_EQ(probe(ZELO_BIN,
                  "return [location.href, isSecureContext, document.title.length > 0];"),
            R"(["zelo://localhost/",true,true])");
}

TEST_F(WindowTest, StorageSurvivesARestart) {
  const std::string write = R"(
    localStorage.setItem("zelo_test", "kept");
    const db = await new Promise((ok, fail) => {
      const open = indexedDB.open("zelo_test", 1);
      open.onupgradeneeded = () => open.result.createObjectStore("artifacts");
      open.onsuccess = () => ok(open.result);
      open.onerror = () => fail(open.error);
    });
    await new Promise((ok, fail) => {
      const tx = db.transaction("artifacts", "readwrite");
      tx.objectStore("artifacts").put({ setName: "CrimsonWitchOfFlames", level: 20 }, 7);
      tx.oncomplete = ok;
      tx.onerror = () => fail(tx.error);
    });
    return "written";)";
  const std::string read = R"(
    const db = await new Promise((ok, fail) => {
      const open = indexedDB.open("zelo_test", 1);
      open.onsuccess = () => ok(open.result);
      open.onerror = () => fail(open.error);
    });
    const artifact = await new Promise((ok, fail) => {
      const get = db.transaction("artifacts").objectStore("artifacts").get(7);
      get.onsuccess = () => ok(get.result);
      get.onerror = () => fail(get.error);
    });
    return [localStorage.getItem("zelo_test"), artifact];)";
  ASSERT_EQ(probe(ZELO_BIN, write), R"("written")");
  EXPECT_EQ(probe(ZELO_BIN, read), R"(["kept",{"setName":"CrimsonWitchOfFlames","level":20}])");
  EXPECT_TRUE(std::filesystem::exists(home_ + "/data/zelo"));
}

TEST_F(WindowTest, PagesGetModulesWorkersWasmAndRoutes) {
  const std::string script = R"(
    const worker = new Worker("/js/worker.js", { type: "module" });
    const fromWorker = await new Promise((ok, fail) => {
      worker.onmessage = (e) => ok(e.data);
      worker.onerror = (e) => fail(new Error("worker failed: " + e.message));
    });
    const { instance } = await WebAssembly.instantiateStreaming(fetch("/bbf54d90167f9f3d.module.wasm"));
    history.pushState({}, "", "/team-optimization");
    const route = await fetch("/team-optimization").then((r) => r.text());
    const start = await fetch("/").then((r) => r.text());
    const missing = await fetch("/js/none.1234.js").then((r) => r.headers.get("content-type"));
    return [window.fixtureAnswer, fromWorker, instance.exports.answer(), location.pathname,
            route === start, missing];)";
  EXPECT_EQ(probe(ZELO_FIXTURE_APP, script),
            R"([42,42,42,"/team-optimization",true,"text/html; charset=utf-8"])");
}

TEST_F(WindowTest, ProbeErrorsAreReported) {
  auto result = run(ZELO_FIXTURE_APP, {"--exit-after-load", "--probe-js", "throw new Error('x')"});
  EXPECT_EQ(result.status, 3);
  EXPECT_NE(result.err.find("probe failed"), std::string::npos) << result.err;
}

TEST(WindowFailure, NoDisplayIsReportedAndNonZero) {
  auto result = test::runProcess({ZELO_BIN},
                                 {{"DISPLAY", ":31999"}, {"WAYLAND_DISPLAY", ""},
                                  {"GDK_BACKEND", "x11"}},
                                 30s);
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.err.find("zelo: cannot create the window"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace zelo::host
