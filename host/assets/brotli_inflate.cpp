#include "assets/brotli_inflate.h"

#include <brotli/decode.h>

namespace zelo::host {

std::optional<std::vector<std::uint8_t>> brotliInflate(std::string_view compressed,
                                                       std::size_t size) {
  // One spare byte: a stream longer than announced then fails instead of
  // being silently cut to `size`.
  std::vector<std::uint8_t> out(size + 1);
  std::size_t produced = out.size();
  BrotliDecoderResult result =
      BrotliDecoderDecompress(compressed.size(),
                              reinterpret_cast<const std::uint8_t*>(compressed.data()),
                              &produced, out.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || produced != size) return std::nullopt;
  out.resize(size);
  return out;
}

}  // namespace zelo::host
