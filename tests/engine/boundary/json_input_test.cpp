// Hostile JSON at the boundary: repeated keys, keys that look internal and
// huge texts echoed in messages.
#include <gtest/gtest.h>

#include <string>

#include "api/decode.h"
#include "api/echo_text.h"
#include "engine/boundary/request_fixture.h"

namespace zelo {
namespace {

using boundary_testing::example_request;
using boundary_testing::failure_of;

constexpr const char* kDamage = "CalculatorInterface.get_damage_analysis";

// The example request's text with `extra` inserted first into its top object.
std::string with_leading_members(const std::string& extra) {
  std::string s = example_request().dump();
  return "[" + s.insert(1, extra + ",") + "]";
}

TEST(JsonInput, RepeatedKeysFailWherever) {
  struct Case {
    std::string json;
    std::string message;
  };
  const Case cases[] = {
      // A field the record reads, twice.
      {with_leading_members("\"weapon\":{}"), "duplicate field `weapon`"},
      // A field no record reads is still given once at most.
      {with_leading_members("\"note\":1,\"note\":2"), "duplicate field `note`"},
      // Deep inside: the key repeats in an option record.
      {R"([{"HuTao": {"le_50": true, "le_50": false}}])", "duplicate field `le_50`"},
      // Keys that differ are fine, whatever they look like.
      {with_leading_members("\"weapon2\":1,\"\\u0001duplicate:weapon\":1"), "(no failure)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(failure_of(kDamage, c.json), c.message) << c.json.substr(0, 80);
}

TEST(JsonInput, AKeyShapedLikeAnInternalMarkerIsOrdinary) {
  // Once the parser marked repeats by renaming them with a prefix; a key
  // literally carrying it must neither be reported as a repeat nor hide one.
  const Json doc = parse_json(R"({"\u0001duplicate:level": 5, "level": 90})");
  FieldReader r(doc, "Test");
  EXPECT_EQ(r.required("level"), 90);
  EXPECT_EQ(doc.size(), 2u);
}

TEST(JsonInput, ManyRepeatsOfOneKeyFailAtTheFirstRepeat) {
  // Hundreds of thousands of repeats: a parser that renamed or rescanned per
  // repeat would not end; this one stops at the second occurrence.
  std::string members;
  for (int i = 0; i < 200000; ++i) members += "\"k\":1,";
  members += "\"k\":1";
  EXPECT_EQ(failure_of(kDamage, with_leading_members(members)), "duplicate field `k`");
  // Many distinct keys are only many fields, read once each.
  std::string distinct;
  for (int i = 0; i < 50000; ++i) distinct += (i ? "," : "") + ("\"k" + std::to_string(i) + "\":1");
  EXPECT_EQ(failure_of(kDamage, with_leading_members(distinct)), "(no failure)");
}

TEST(JsonInput, EchoedInputIsCut) {
  const std::string huge(100000, 'x');
  const std::string long_name = "\"" + huge + "\"";
  const std::string cases[] = {
      // unknown variant
      std::string("[") + example_request().dump().replace(example_request().dump().find("\"HuTao\""), 7, long_name) + "]",
      // duplicate field
      with_leading_members(long_name + ":1," + long_name + ":2"),
      // wrong type: a string where a number belongs
      std::string("[") + example_request().dump().replace(example_request().dump().find("\"level\":90"), 10,
                                                          "\"level\":" + long_name) + "]",
      // malformed text quoting its last token
      "[" + long_name.substr(0, long_name.size() - 1),
  };
  for (const std::string& args : cases) {
    const std::string message = failure_of(kDamage, args);
    EXPECT_NE(message, "(no failure)");
    // The quote is cut (an unknown variant's message still lists every
    // accepted name, which is the catalogue's text and not the input's).
    EXPECT_EQ(message.find(std::string(kMaxEchoBytes + 1, 'x')), std::string::npos) << message.substr(0, 120);
    EXPECT_LT(message.size(), 2 * kMaxEchoBytes + 2000) << message.substr(0, 120);
    EXPECT_NE(message.find("xxx..."), std::string::npos) << message.substr(0, 120);
  }
}

TEST(JsonInput, EchoTextKeepsWholeCharacters) {
  struct Case {
    std::string text;
    std::size_t kept;  // bytes before "..."; npos: unchanged
  };
  const std::string e_acute = "\xc3\xa9";
  const Case cases[] = {
      {std::string(kMaxEchoBytes, 'a'), std::string::npos},
      {std::string(kMaxEchoBytes + 1, 'a'), kMaxEchoBytes},
      // A two-byte character across the cut is left out whole.
      {std::string(kMaxEchoBytes - 1, 'a') + e_acute + "b", kMaxEchoBytes - 1},
      {std::string(kMaxEchoBytes - 2, 'a') + e_acute + "b", kMaxEchoBytes},
  };
  for (const Case& c : cases) {
    const std::string got = echo_text(c.text);
    if (c.kept == std::string::npos) {
      EXPECT_EQ(got, c.text);
    } else {
      EXPECT_EQ(got, c.text.substr(0, c.kept) + "...");
    }
  }
}

}  // namespace
}  // namespace zelo
