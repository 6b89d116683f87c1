// The request fuzzer's seeds: one sound request per operation, so that
// fuzzing starts inside every operation rather than at its decoder's first
// failure. A seed that stops being sound (a renamed field, a new range)
// fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "api/operations.h"
#include "core/common/error.h"

namespace zelo {
namespace {

TEST(FuzzSeeds, OneSoundRequestPerOperation) {
  const std::vector<std::string> operations = operation_names();
  ASSERT_EQ(operations.size(), 14u);
  std::set<std::string> covered;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(ZELO_SOURCE_DIR) + "/fuzz/corpus/requests")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string bytes = s.str();
    ASSERT_GT(bytes.size(), 1u);
    // The fuzzer's rule: the first byte picks the operation.
    const std::string& op = operations[static_cast<unsigned char>(bytes[0]) % operations.size()];
    try {
      call_operation_text(op, std::string_view(bytes).substr(1));
      covered.insert(op);
    } catch (const EngineError& e) {
      ADD_FAILURE() << entry.path().filename() << " (" << op << "): " << e.what();
    }
  }
  EXPECT_EQ(covered, std::set<std::string>(operations.begin(), operations.end()));
}

}  // namespace
}  // namespace zelo
