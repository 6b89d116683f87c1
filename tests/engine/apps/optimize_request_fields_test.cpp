// The single optimisation request's run fields: how many threads, and which
// share of the search to run.
#include <gtest/gtest.h>

#include "api/records.h"
#include "core/common/error.h"

namespace zelo {
namespace {

// Builds a valid request and sets one more field on it; a null `field` leaves the request as it is
// and ignores `value`. `constraint` is left out altogether, which decoding accepts.
Json request_with(const char* field, Json value) {
  Json r = {{"character",
             {{"name", "HuTao"}, {"level", 90}, {"ascend", false}, {"constellation", 0}, {"skill1", 9}, {"skill2", 9},
              {"skill3", 9}, {"params", "NoConfig"}}},
            {"weapon", {{"name", "StaffOfHoma"}, {"level", 90}, {"ascend", false}, {"refine", 1}, {"params", "NoConfig"}}},
            {"target_function", {{"name", "MaxATK"}, {"params", "NoConfig"}}},
            {"buffs", Json::array()}};
  if (field) r[field] = std::move(value);
  return r;
}

TEST(OptimizeRequestFields, ThreadsAndPartAreRead) {
  const OptimizeArtifactInterface none = decode_optimize_artifact_interface(request_with(nullptr, nullptr));
  EXPECT_FALSE(none.threads.has_value());
  EXPECT_FALSE(none.part.has_value());
  // Comparing the optional with 3 also covers absence, since an empty optional is unequal to any
  // number.
  EXPECT_EQ(decode_optimize_artifact_interface(request_with("threads", 3)).threads, 3);
  const OptimizeArtifactInterface part =
      decode_optimize_artifact_interface(request_with("part", {{"index", 2}, {"count", 4}}));
  // Stops the test here if the part is absent, because the next lines dereference the optional.
  ASSERT_TRUE(part.part.has_value());
  EXPECT_EQ(part.part->index, 2u);
  EXPECT_EQ(part.part->count, 4u);
}

TEST(OptimizeRequestFields, OutOfRangeValuesFailWithTheirReason) {
  struct Case {
    const char* field;
    Json value;
    const char* message;
  };
  // The values lie just past the limits: 0 and 257 around the range 1 to 256, and index 3 of 3,
  // the first one too high when counting from 0. With a count of 0 no index could be valid.
  const Case cases[] = {
      {"threads", 0, "threads must be from 1 to 256, got 0"},
      {"threads", 257, "threads must be from 1 to 256, got 257"},
      {"part", {{"index", 3}, {"count", 3}},
       "part index 3 of count 3: the count must be from 1 to 256 and the index below it"},
      {"part", {{"index", 0}, {"count", 0}},
       "part index 0 of count 0: the count must be from 1 to 256 and the index below it"},
  };
  for (const Case& c : cases) {
    try {
      decode_optimize_artifact_interface(request_with(c.field, c.value));
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const EngineError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // A part needs both numbers.
  EXPECT_THROW(decode_optimize_artifact_interface(request_with("part", {{"index", 0}})), EngineError);
}

}  // namespace
}  // namespace zelo
