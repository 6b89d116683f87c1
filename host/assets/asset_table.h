// The embedded asset table: one entry per file of the interface build,
// generated at build time by tools/asset_pack.cpp.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zelo::host {

struct AssetEntry {
  std::string_view key;         // "/index.html": the file's path inside the interface
  std::string_view compressed;  // the file's bytes, Brotli-compressed, stored whole
  std::size_t size;             // byte count after decompression, so one pass fills one buffer
};

// Entries sorted by key (bytewise), keys unique.
using AssetTable = std::span<const AssetEntry>;

// Exact-key lookup; nullptr when absent.
const AssetEntry* findAsset(AssetTable table, std::string_view key);

}  // namespace zelo::host
