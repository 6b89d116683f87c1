// From request URL to table path: cutting, origin removal, trailing slash,
// percent-decoding and UTF-8 repair.
#include <gtest/gtest.h>

#include "assets/asset_path.h"

namespace zelo::host {
namespace {

struct PathCase {
  std::string_view url;
  std::string_view path;
};

TEST(AssetPath, UrlsMapToTablePaths) {
  const PathCase cases[] = {
      {"zelo://localhost", ""},
      {"zelo://localhost/", ""},
      {"/", ""},
      {"", ""},
      {"/index.html", "/index.html"},
      {"zelo://localhost/index.html?lang=en#top", "/index.html"},
      {"/index.html#a?b", "/index.html"},
      {"http://127.0.0.1:8080/js/app.js", "/js/app.js"},
      {"/team-optimization/", "/team-optimization"},
      {"/team-optimization//", "/team-optimization/"},  // only one slash is removed
      {"/a%20b", "/a b"},
      {"/a%2Fb", "/a/b"},          // decoded after the slash was handled
      {"/a%2f", "/a/"},            // an encoded trailing slash stays
      {"/%zz%4", "/%zz%4"},        // malformed escapes stay as written
      {"/%e4%b8%ad", "/\xE4\xB8\xAD"},
      {"/%3F?x", "/?"},            // an encoded '?' is not a query
      {"my-app+1.x://host/y", "/y"},
      {"1abc://x/y", "1abc://x/y"},  // not a scheme: kept as a path
  };
  for (const PathCase& c : cases) EXPECT_EQ(assetPathFromUrl(c.url), c.path) << c.url;
}

TEST(AssetPath, PercentDecoding) {
  EXPECT_EQ(percentDecode("%41%42c"), "ABc");
  EXPECT_EQ(percentDecode("%"), "%");
  EXPECT_EQ(percentDecode("%4"), "%4");
  EXPECT_EQ(percentDecode("%4g"), "%4g");
  EXPECT_EQ(percentDecode("%%41"), "%A");
  EXPECT_EQ(percentDecode("%00"), std::string(1, '\0'));
  EXPECT_EQ(percentDecode("+"), "+");  // no form encoding in paths
}

struct Utf8Case {
  std::string_view name;
  std::string_view input;
  std::string output;
};

TEST(AssetPath, InvalidUtf8BecomesReplacementCharacters) {
  constexpr std::string_view R = "\xEF\xBF\xBD";
  const std::string r1(R), r2 = r1 + r1, r3 = r2 + r1;
  const Utf8Case cases[] = {
      {"ascii", "abc", "abc"},
      {"two-byte", "\xC3\xA9", "\xC3\xA9"},
      {"four-byte", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"largest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"lone continuation", "a\x80z", "a" + r1 + "z"},
      {"overlong slash", "\xC0\xAF", r2},
      {"overlong dot, three bytes", "\xE0\x80\xAE", r3},
      {"overlong four bytes", "\xF0\x80\x80\xAF", r1 + r3},
      {"surrogate", "\xED\xA0\x80", r3},
      {"past U+10FFFF", "\xF4\x90\x80\x80", r1 + r3},
      {"F5 lead", "\xF5\x80", r2},
      {"truncated at end", "ab\xE4\xB8", "ab" + r1},
      {"truncated before ascii", "\xE4\xB8/", r1 + "/"},
      {"FF", "\xFF", r1},
  };
  for (const Utf8Case& c : cases) EXPECT_EQ(toValidUtf8(c.input), c.output) << c.name;
}

TEST(AssetPath, EncodedOverlongDotsNeverBecomeDots) {
  std::string path = assetPathFromUrl("/%C0%AE%C0%AE%C0%AFetc%C0%AFpasswd");
  EXPECT_EQ(path.find('.'), std::string::npos);
  EXPECT_EQ(path.find("/etc"), std::string::npos);
}

}  // namespace
}  // namespace zelo::host
