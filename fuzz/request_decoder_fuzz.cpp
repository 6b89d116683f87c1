// Fuzzes the engine's request path: any bytes handed to an operation must end
// in a result or an EngineError, never a crash or another exception. The first
// byte picks the operation (its index in name order, modulo their count); the
// seeds in corpus/requests hold one sound request per operation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "api/operations.h"
#include "core/common/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> operations = zelo::operation_names();
  if (size < 1 || operations.empty()) return 0;
  const std::string& op = operations[data[0] % operations.size()];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    zelo::call_operation_text(op, text);
  } catch (const zelo::EngineError&) {
  }
  return 0;
}
