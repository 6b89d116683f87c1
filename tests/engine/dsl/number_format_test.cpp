// Number texts: shortest round-trip digits, never an exponent; and literals
// read back to the nearest double.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "dsl/number_format.h"

namespace zelo::dsl {
namespace {

// Pins number formatting and literal parsing from both sides: fixed texts for chosen values,
// random doubles sent through the formatter and back through the parser, and literals with odd
// shapes or extreme sizes.
TEST(NumberFormat, Texts) {
  const std::pair<double, const char*> cases[] = {
      {1, "1"},
      {0.5, "0.5"},
      {-3, "-3"},
      {0, "0"},
      {-0.0, "-0"},
      {100, "100"},
      {1e21, "1000000000000000000000"},
      {1e16, "10000000000000000"},
      {1.5e-7, "0.00000015"},
      {0.1 + 0.2, "0.30000000000000004"},
      {123.45, "123.45"},
      {-0.000001, "-0.000001"},
      {1234567, "1234567"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::nan(""), "NaN"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(format_number(v), text) << text;
  // The smallest subnormal: 323 zeros put the 5 at the 324th decimal place.
  EXPECT_EQ(format_number(5e-324), "0." + std::string(323, '0') + "5");
  EXPECT_EQ(format_number(1.7976931348623157e308).size(), 309u);
  // The debug form adds ".0" to whole numbers, but not to infinity.
  EXPECT_EQ(format_number_debug(150), "150.0");
  EXPECT_EQ(format_number_debug(225.5), "225.5");
  EXPECT_EQ(format_number_debug(-0.0), "-0.0");
  EXPECT_EQ(format_number_debug(std::numeric_limits<double>::infinity()), "inf");
}

TEST(NumberFormat, RoundTrip) {
  // Every finite double's text reads back as the same double.
  std::mt19937_64 rng(42);
  for (int i = 0; i < 20000; ++i) {
    // Random bit patterns, unlike a uniform range of values, spread over all exponents; those that
    // form NaN or an infinity are skipped.
    std::uint64_t bits = rng();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v)) continue;
    // The sign is dropped because the grammar reads a minus as an operator, not as part of a
    // literal.
    const std::string text = format_number(std::fabs(v));
    ASSERT_EQ(text.find('e'), std::string::npos) << text;
    ASSERT_EQ(parse_number_literal(text), std::fabs(v)) << text;
  }
}

TEST(NumberFormat, Literals) {
  EXPECT_EQ(parse_number_literal("12"), 12.0);
  EXPECT_EQ(parse_number_literal("1."), 1.0);
  EXPECT_EQ(parse_number_literal("007.250"), 7.25);
  EXPECT_EQ(parse_number_literal("0.1"), 0.1);
  // Too large for a double, whose maximum is about 1.8e308, so it becomes infinity; 1e-401 below
  // likewise underflows to zero.
  EXPECT_EQ(parse_number_literal(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(parse_number_literal("0." + std::string(400, '0') + "1"), 0.0);
  // The literal's "." is a point whatever the locale says.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
    EXPECT_EQ(parse_number_literal("1.5"), 1.5);
    // The locale is process-wide, so later tests would inherit the comma.
    std::setlocale(LC_NUMERIC, "C");
  }
}

}  // namespace
}  // namespace zelo::dsl
