// One-pass decompression into a buffer of the announced size.
#include <gtest/gtest.h>

#include <random>

#include "assets/brotli_inflate.h"
#include "test_support.h"

namespace zelo::host {
namespace {

// As large as the interface's engine module, partly compressible.
std::string engineSizedData() {
  std::string data(2'570'818, '\0');
  // A fixed seed makes the data the same on each run, since the standard defines the output of
  // mt19937.
  std::mt19937 random(7);
  for (std::size_t i = 0; i < data.size(); ++i)
    data[i] = static_cast<char>(i % 3 == 0 ? random() % 251 : i % 64);
  return data;
}

TEST(BrotliInflate, LargeEntryRoundTrips) {
  std::string data = engineSizedData();
  auto out = brotliInflate(test::brotliCompress(data), data.size());
  ASSERT_TRUE(out);
  ASSERT_EQ(out->size(), data.size());
  // Plain char may be signed: the byte 250 would then read as -6 and differ from the uint8_t value
  // 250 without the cast.
  EXPECT_TRUE(std::equal(out->begin(), out->end(), data.begin(),
                         [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
}

TEST(BrotliInflate, WrongAnnouncedSizeOrDamagedDataFails) {
  std::string data = "the start page, and some more text to compress";
  std::string compressed = test::brotliCompress(data);
  // The control case: the right size succeeds, so the failures below are due to the one thing each
  // of them changes.
  EXPECT_TRUE(brotliInflate(compressed, data.size()));
  EXPECT_FALSE(brotliInflate(compressed, data.size() - 1));
  // The announced size is exact, not an upper limit, so a buffer one byte too large fails as well.
  EXPECT_FALSE(brotliInflate(compressed, data.size() + 1));
  EXPECT_FALSE(brotliInflate(compressed.substr(0, compressed.size() / 2), data.size()));
  EXPECT_FALSE(brotliInflate("not brotli at all", data.size()));
}

TEST(BrotliInflate, EmptyContent) {
  auto out = brotliInflate(test::brotliCompress(""), 0);
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->empty());
}

}  // namespace
}  // namespace zelo::host
