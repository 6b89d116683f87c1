// The module's one entry point: a qualified operation name and the JSON text
// of its argument array in, the JSON result or the failure's message out.
//
// The returned text starts with a status character, '=' for a result and '!'
// for a failure, so that one UTF-8 string carries both cases across the
// boundary; the caller releases it with zelo_free.
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "api/operations.h"

namespace {

char* to_c_string(char status, std::string_view text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 2));
  if (out == nullptr) return nullptr;
  out[0] = status;
  std::memcpy(out + 1, text.data(), text.size());
  out[text.size() + 1] = '\0';
  return out;
}

}  // namespace

extern "C" {

char* zelo_call(const char* operation, const char* args_json) {
  try {
    return to_c_string('=', zelo::call_operation_text(operation, args_json));
  } catch (const std::exception& e) {
    return to_c_string('!', e.what());
  } catch (...) {
    return to_c_string('!', "the engine failed without a message");
  }
}

void zelo_free(char* text) { std::free(text); }

}  // extern "C"
