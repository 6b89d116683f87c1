// One-pass Brotli decompression into a buffer sized from the known output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zelo::host {

// Decompresses `compressed`, which must expand to exactly `size` bytes.
// nullopt when the data is corrupt or its length differs.
std::optional<std::vector<std::uint8_t>> brotliInflate(std::string_view compressed,
                                                       std::size_t size);

}  // namespace zelo::host
