// The asset lookup over the table generated from fixtures/assets: start
// page, routes, fallbacks, hostile paths and content types.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "assets/asset_lookup.h"
#include "fixture_assets.h"
#include "test_support.h"

namespace zelo::host {
namespace {

namespace fs = std::filesystem;

// Reads the file from disk rather than from the table, which gives the tests an independent copy
// to compare with.
std::string fixtureFile(const std::string& relative) {
  return test::readFile(std::string(ZELO_FIXTURE_DIR) + "/" + relative);
}

std::string text(const Asset& asset) { return {asset.bytes.begin(), asset.bytes.end()}; }

// Runs the lookup and keeps the diagnostic lines it writes.
struct Lookup {
  AssetResult result;
  std::vector<std::string> lines;
};

Lookup lookup(std::string_view url, AssetTable table = test::fixtureAssets()) {
  Lookup out;
  // The callback receives a view, so each line is copied into a string that remains valid after
  // loadAsset returns.
  out.result = loadAsset(table, url, [&](std::string_view line) { out.lines.emplace_back(line); });
  return out;
}

TEST(GeneratedTable, HoldsEveryFixtureFileSortedAndIntact) {
  AssetTable table = test::fixtureAssets();
  std::size_t files = 0;
  for (const auto& item : fs::recursive_directory_iterator(ZELO_FIXTURE_DIR)) {
    if (!item.is_regular_file()) continue;
    ++files;
    // generic_string() uses forward slashes on every platform, as the table keys do.
    std::string relative = item.path().lexically_relative(ZELO_FIXTURE_DIR).generic_string();
    const AssetEntry* entry = findAsset(table, "/" + relative);
    ASSERT_NE(entry, nullptr) << relative;
    EXPECT_EQ(entry->size, item.file_size()) << relative;
    // The file name goes in as a URL without escaping. A fixture whose name held '?' or '#' would
    // be cut there and miss its entry.
    Lookup l = lookup("/" + relative);
    ASSERT_TRUE(l.result.asset) << relative;
    EXPECT_EQ(text(*l.result.asset), fixtureFile(relative)) << relative;
    // Silence shows that the key matched directly; a fallback would have written a line.
    EXPECT_TRUE(l.lines.empty()) << relative;
  }
  // Every file on disk was found above, so equal counts mean that the table holds no extra entries
  // and no duplicates.
  EXPECT_EQ(table.size(), files);
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end(),
                             [](const AssetEntry& a, const AssetEntry& b) { return a.key < b.key; }));
}

TEST(AssetLookup, BareOriginAndRootReturnTheStartPageSilently) {
  for (std::string_view url : {"zelo://localhost", "zelo://localhost/", "/", ""}) {
    Lookup l = lookup(url);
    ASSERT_TRUE(l.result.asset) << url;
    EXPECT_EQ(l.result.asset->path, "/index.html") << url;
    EXPECT_EQ(l.result.asset->contentType, "text/html; charset=utf-8") << url;
    EXPECT_EQ(text(*l.result.asset), fixtureFile("index.html")) << url;
    EXPECT_TRUE(l.lines.empty()) << url;
  }
}

TEST(AssetLookup, RouteReturnsTheStartPageAfterOneFallbackLine) {
  Lookup l = lookup("zelo://localhost/team-optimization");
  ASSERT_TRUE(l.result.asset);
  EXPECT_EQ(l.result.asset->path, "/index.html");
  ASSERT_EQ(l.lines.size(), 1u);
  EXPECT_EQ(l.lines[0],
            "Asset `/team-optimization` not found; fallback to /team-optimization.html");
}

TEST(AssetLookup, UnknownScriptReturnsTheStartPageNotAnError) {
  Lookup l = lookup("/js/app.00000000.js");
  ASSERT_TRUE(l.result.asset);
  EXPECT_EQ(l.result.asset->path, "/index.html");
  // The type belongs to the page that is served, not to the .js extension that was requested.
  EXPECT_EQ(l.result.asset->contentType, "text/html; charset=utf-8");
  EXPECT_EQ(l.lines.size(), 1u);
}

TEST(AssetLookup, QueryAndFragmentAreIgnoredWithoutFallback) {
  // Both the escaped slash in the query and the slash in the fragment must be gone before the
  // lookup, or the path would no longer match the key.
  Lookup l = lookup("zelo://localhost/index.html?lang=en&x=%2F#/artifacts");
  ASSERT_TRUE(l.result.asset);
  EXPECT_EQ(l.result.asset->path, "/index.html");
  EXPECT_TRUE(l.lines.empty());
}

TEST(AssetLookup, EngineModuleIsServedAsWasm) {
  Lookup l = lookup("/bbf54d90167f9f3d.module.wasm");
  ASSERT_TRUE(l.result.asset);
  EXPECT_EQ(l.result.asset->contentType, "application/wasm");
  EXPECT_EQ(l.result.asset->bytes.size(), fixtureFile("bbf54d90167f9f3d.module.wasm").size());
}

TEST(AssetLookup, FallbacksInOrder) {
  struct Case {
    std::string_view url;
    std::string_view served;
  };
  const Case cases[] = {
      {"/about", "/about.html"},               // path + ".html"
      {"/guide", "/guide/index.html"},         // path + "/index.html"
      {"/guide/", "/guide/index.html"},
      {"/img/%C3%A9%20space.txt", "/img/\xC3\xA9 space.txt"},  // decoded before lookup
  };
  // The trailing slash of "/guide/" is removed first, so it takes the same steps as "/guide": the
  // ".html" name fails, then "/index.html" is appended and found.
  for (const Case& c : cases) {
    Lookup l = lookup(c.url);
    ASSERT_TRUE(l.result.asset) << c.url;
    EXPECT_EQ(l.result.asset->path, c.served) << c.url;
  }
}

TEST(AssetLookup, HostilePathsNeverLeaveTheTable) {
  const std::string_view hostile[] = {
      "/../",
      "/../../etc/passwd",
      "/js/../../etc/passwd",
      "/%2e%2e/%2e%2e/etc/passwd",
      "/%2E%2E%2F%2E%2E%2Fetc%2Fpasswd",
      "/..%2f..%2fetc%2fpasswd",
      "/%C0%AE%C0%AE%C0%AFetc%C0%AFpasswd",  // overlong dots and slashes
      "/%E0%80%AE%E0%80%AE/etc/passwd",
      "/%FF%FE%FD",                          // invalid UTF-8
      "/%00index.html",
      "/index.html%00.png",
      "//etc/passwd",
      "/\\..\\..\\etc\\passwd",
      "/%5c..%5c..%5cetc%5cpasswd",
      "zelo://localhost/..%2F..%2F..%2Fproc%2Fself%2Fenviron",
  };
  for (std::string_view url : hostile) {
    Lookup l = lookup(url);
    ASSERT_TRUE(l.result.asset) << url;
    EXPECT_EQ(l.result.asset->path, "/index.html") << url;
    // Exactly one line proves that the start page came through the fallback. If the NUL in
    // "/index.html%00.png" ended the path early, the entry would match directly and no line would
    // appear.
    ASSERT_EQ(l.lines.size(), 1u) << url;
  }
}

TEST(AssetLookup, ControlCharactersCannotForgeDiagnosticLines) {
  // %0A decodes to a line feed and %1B to the escape character, so the decoded path would start a
  // second line if it were written as it is.
  Lookup l = lookup("/x%0AAsset%20`/y`%20not%20found%1B[2J");
  ASSERT_EQ(l.lines.size(), 1u);
  EXPECT_EQ(l.lines[0].find('\n'), std::string::npos);
  EXPECT_EQ(l.lines[0].find('\x1B'), std::string::npos);
  // The control character is kept in visible form, as the four characters \x0A, instead of being
  // dropped.
  EXPECT_NE(l.lines[0].find("/x\\x0AAsset"), std::string::npos);
}

TEST(AssetLookup, WithoutStartPageTheRequestFailsWithItsPath) {
  test::MemoryTable table({{"/app.js", "let a;"}});
  Lookup missing = lookup("/artifacts", table.table());
  EXPECT_FALSE(missing.result.asset);
  EXPECT_EQ(missing.result.failure, AssetFailure::NotFound);
  EXPECT_EQ(missing.result.error, "asset not found: /artifacts");
  // The fallback line is written even when the start page turns out to be absent too.
  EXPECT_EQ(missing.lines.size(), 1u);

  Lookup root = lookup("zelo://localhost/", table.table());
  // An empty path has no name to report, so the error names the start page, without a leading
  // slash.
  EXPECT_EQ(root.result.error, "asset not found: index.html");
}

TEST(AssetLookup, DamagedEntryFailsInsteadOfServingGarbage) {
  test::MemoryTable table({{"/index.html", "<!doctype html>"}, {"/app.js", "let a = 1;"}});
  // The start page stays intact, so the failure below also shows that a damaged entry does not
  // fall back to it as an absent one would.
  table.corrupt("/app.js", "\x1b\x09\x00\x00garbage");
  Lookup l = lookup("/app.js", table.table());
  EXPECT_FALSE(l.result.asset);
  EXPECT_EQ(l.result.failure, AssetFailure::Corrupt);
}

TEST(AssetLookup, EmptyFileIsServed) {
  test::MemoryTable table({{"/index.html", "<!doctype html>"}, {"/empty.css", ""}});
  Lookup l = lookup("/empty.css", table.table());
  ASSERT_TRUE(l.result.asset);
  // The asset is present but has no bytes: emptiness must not be mistaken for a missing or damaged
  // entry.
  EXPECT_TRUE(l.result.asset->bytes.empty());
  EXPECT_EQ(l.result.asset->contentType, "text/css; charset=utf-8");
}

}  // namespace
}  // namespace zelo::host
