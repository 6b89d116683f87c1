// The window under an X server (a private Xvfb when no display is set): start-up,
// closing, persistence of the web view's storage, and what the custom
// scheme gives pages (origin, module workers, wasm streaming, routes).
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "test_support.h"
#include "window/window_geometry.h"

namespace zelo::host {
namespace {

using namespace std::chrono_literals;

// Each test gets its own X display setting and temporary home, starts the programs as separate
// processes, and judges them from outside by exit status, printed text and the files they leave
// under that home.
class WindowTest : public ::testing::Test {
 protected:
  // A skip returns before home_ is set, and GoogleTest still calls TearDown after a skipped SetUp.
  void SetUp() override {
    auto display = test::testDisplay();
    if (!display) GTEST_SKIP() << "no X server: DISPLAY is unset and Xvfb could not be started";
    display_ = *display;
    home_ = test::makeTempDir();
  }
  void TearDown() override {
    // home_ stays empty when SetUp skipped, so there is nothing to remove then.
    if (!home_.empty()) std::filesystem::remove_all(home_);
  }

  // The display and private data folders for a program of ours.
  test::Environment environment() const {
    // Data and cache both lie under home_, so runs within one test share storage, while separate
    // tests start from nothing. dataDir() has to stay in step with XDG_DATA_HOME here.
    return {{"DISPLAY", display_},
            {"XDG_DATA_HOME", home_ + "/data"},
            {"XDG_CACHE_HOME", home_ + "/cache"},
            {"WAYLAND_DISPLAY", ""}};
  }

  // Runs a program of ours in the window.
  test::ProcessResult run(const std::string& program, std::vector<std::string> args) {
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    // The 90 second limit bounds a window that fails to close by itself.
    return test::runProcess(argv, environment(), 90s);
  }

  std::string dataDir() const { return home_ + "/data/zelo"; }

  // Runs `script` in the loaded page and returns the JSON it printed.
  std::string probe(const std::string& program, const std::string& script) {
    // --exit-after-load ends the process after the script, so the whole output is available to
    // search.
    auto result = run(program, {"--exit-after-load", "--probe-js", script});
    // EXPECT is used because the ASSERT macros return without a value, which a function returning
    // a string can't do.
    EXPECT_EQ(result.status, 0) << result.err;
    std::size_t at = result.out.find("probe: ");
    // Returning the output in place of JSON makes the caller's comparison fail with the program's
    // text in the message.
    if (at == std::string::npos) return "no probe line in: " + result.out;
    // 7 is the length of "probe: ". If no newline follows, find gives npos and the next line keeps
    // the rest of the text.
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
  // The script returns only after the transaction's oncomplete, not after put alone, so the record
  // is committed before the process exits. The store has no key path, hence the explicit key 7.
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
  // There is no onupgradeneeded handler here: had the database been lost, open would create an
  // empty one, and asking for "artifacts" would throw instead of quietly passing.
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
  // Each probe is a full process run, so the read below happens after a real restart. Without a
  // successful write it would prove nothing, hence ASSERT.
  ASSERT_EQ(probe(ZELO_BIN, write), R"("written")");
  EXPECT_EQ(probe(ZELO_BIN, read), R"(["kept",{"setName":"CrimsonWitchOfFlames","level":20}])");
  EXPECT_TRUE(std::filesystem::exists(home_ + "/data/zelo"));
}

TEST_F(WindowTest, PagesGetModulesWorkersWasmAndRoutes) {
  // The three 42s come from the page, the module worker and the wasm export. instantiateStreaming
  // also rejects a response not served as application/wasm. pushState changes the path without
  // loading; the fetches then show that a route returns the start page's text and that an absent
  // script is answered as HTML.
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

// The compute workers of one search meet in shared memory only in a
// cross-origin isolated page; the window gets there without leaving its
// origin (the stored collection is keyed by it) or a history entry.
TEST_F(WindowTest, TheInterfaceIsCrossOriginIsolatedAtItsOwnOrigin) {
  std::string found = probe(ZELO_BIN, R"(
    return [location.href, crossOriginIsolated, typeof SharedArrayBuffer, history.length];)");
  std::printf("window isolation (interface): %s\n", found.c_str());
  EXPECT_EQ(found, R"(["zelo://localhost/",true,"function",1])");
}

TEST_F(WindowTest, TwoWorkersMeetInSharedMemory) {
  const std::string script = R"(
    const cell = new SharedArrayBuffer(8);
    const seen = await Promise.all([5, 9].map((mine) => new Promise((ok, fail) => {
      const worker = new Worker("/js/share.js");
      worker.onmessage = (e) => ok(e.data);
      worker.onerror = (e) => fail(new Error("worker failed: " + e.message));
      worker.postMessage({ cell, mine });
    })));
    return [crossOriginIsolated, seen, new Int32Array(cell)[0]];)";
  std::string found = probe(ZELO_FIXTURE_APP, script);
  std::printf("window isolation (two workers, each answers the maximum it sees): %s\n",
              found.c_str());
  // Each worker sees the other's value: the one that wrote 5 answers 9.
  EXPECT_EQ(found, R"([true,[[9,true],[9,true]],9])");
}

// Another site would share the isolated process: a link there is refused
// before it loads, and the page stays where it was.
TEST_F(WindowTest, LinksToAnotherSiteStayOutOfTheWindow) {
  auto result = run(ZELO_FIXTURE_APP, {"--exit-after-load", "--probe-js", R"(
    const link = document.createElement("a");
    link.href = "https://zelo.invalid/elsewhere";
    document.body.append(link);
    link.click();
    await new Promise((ok) => setTimeout(ok, 3000));
    return location.href;)"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find(R"(probe: "zelo://localhost/")"), std::string::npos) << result.out;
  EXPECT_NE(result.err.find("not opened: https://zelo.invalid/elsewhere"), std::string::npos)
      << result.err;
}

TEST_F(WindowTest, ProbeErrorsAreReported) {
  // This calls run directly because probe() expects status 0.
  auto result = run(ZELO_FIXTURE_APP, {"--exit-after-load", "--probe-js", "throw new Error('x')"});
  EXPECT_EQ(result.status, 3);
  EXPECT_NE(result.err.find("probe failed"), std::string::npos) << result.err;
}

// The page's view of the window and screen: [innerWidth, innerHeight, availWidth, availHeight].
std::vector<int> parseSizes(const std::string& json) {
  std::smatch m;
  // The whole text must match, so probe()'s "no probe line" message yields an empty vector, which
  // the caller's size check catches.
  if (!std::regex_match(json, m, std::regex(R"(\[(\d+),(\d+),(\d+),(\d+)\])"))) return {};
  return {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
}

TEST_F(WindowTest, OpensAtTheRememberedSizeFittedToTheScreen) {
  const std::string sizes = "return [innerWidth, innerHeight, screen.availWidth, screen.availHeight];";
  struct Case {
    const char* saved;  // the file's text; nullptr: no file (first start)
    // What the saved text should be read as; nullopt stands for both a missing and an unreadable
    // file.
    std::optional<WindowGeometry> geometry;
  };
  const Case cases[] = {
      {nullptr, std::nullopt},
      {"width=900\nheight=640\nx=40\ny=30\nmaximized=0\n", WindowGeometry{{900, 640}, Rect{40, 30}}},
      {"width=5000\nheight=4000\nmaximized=0\n", WindowGeometry{{5000, 4000}}},
      {"width=300\nheight=200\nmaximized=0\n", WindowGeometry{{300, 200}}},
      {"width=abc\n", std::nullopt},  // damaged: the default
  };
  for (const Case& c : cases) {
    // The previous case's run wrote window.conf on closing, so it must go before the next case,
    // above all for one that expects no file.
    std::filesystem::remove_all(dataDir());
    if (c.saved) {
      std::filesystem::create_directories(dataDir());
      // The temporary stream is destroyed at the end of this statement, which flushes and closes
      // the file before the program starts.
      std::ofstream(dataDir() + "/window.conf") << c.saved;
    }
    std::vector<int> seen = parseSizes(probe(ZELO_BIN, sizes));
    ASSERT_EQ(seen.size(), 4u) << (c.saved ? c.saved : "no file");
    Rect screen{0, 0, seen[2], seen[3]};
    // The expectation is computed from the screen the page reported, so the cases hold on whatever
    // display the test runs on. A saved 300x200, for example, is fitted with the minimum that
    // minimumOn derives from 800x560.
    WindowGeometry expected =
        fitToScreen(c.geometry, screen, {1280, 800}, minimumOn(screen, {800, 560}));
    EXPECT_EQ(seen[0], expected.size.width) << (c.saved ? c.saved : "no file");
    EXPECT_EQ(seen[1], expected.size.height) << (c.saved ? c.saved : "no file");
    // Closing wrote the size it had back for the next start.
    auto kept = loadGeometry(dataDir() + "/window.conf");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size, expected.size);
  }
}

TEST_F(WindowTest, SecondStartBringsTheRunningWindowForward) {
  test::Child first({ZELO_BIN}, environment());
  // The first start is ready for others once its socket exists.
  for (int i = 0; i < 600 && !std::filesystem::exists(dataDir() + "/instance.sock"); ++i)
    std::this_thread::sleep_for(50ms);
  // The loop above gives up after 600 waits of 50 ms, about 30 seconds, so the socket may still be
  // absent here.
  ASSERT_TRUE(std::filesystem::exists(dataDir() + "/instance.sock"));

  // Sharing environment() gives this start the same data folder as the first, which is how it
  // meets the running one. It has no --exit-after-load, so it must end of its own accord.
  auto second = run(ZELO_BIN, {});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.out.find("zelo: already running on " + dataDir()), std::string::npos)
      << second.out;
  auto line = first.readLine(10s);
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, "zelo: another start asked for the window; it was brought to the front");

  // SIGTERM closes the window like its close button: status 0, size saved.
  EXPECT_EQ(first.stop(SIGTERM, 30s), 0);
  // The home was new for this test, so the file can only come from the programs started here.
  EXPECT_TRUE(loadGeometry(dataDir() + "/window.conf"));
  // With the first gone, a new start opens its own window.
  auto third = run(ZELO_BIN, {"--exit-after-load"});
  EXPECT_EQ(third.status, 0) << third.err;
  EXPECT_EQ(third.out.find("already running"), std::string::npos) << third.out;
}

// A plain TEST without the fixture, since it needs no X server and must not be skipped when there
// is none. GDK_BACKEND=x11 keeps GDK from trying another backend.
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
