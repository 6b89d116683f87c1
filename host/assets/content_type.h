// The Content-Type an asset is served with.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zelo::host {

// By the extension of `path` when it has a fixed type, otherwise by the
// first bytes of `content`.
std::string contentTypeFor(std::string_view path, std::span<const std::uint8_t> content);

// The type recognised from the first bytes alone.
std::string sniffContentType(std::span<const std::uint8_t> content);

}  // namespace zelo::host
