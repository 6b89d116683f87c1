// Answering an asset request: URL -> table entry (with the fallbacks that
// let history-style routes reload into the start page) -> bytes and type.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_table.h"

namespace zelo::host {

// The start page: what the empty path and every unknown path resolve to.
inline constexpr std::string_view kStartPage = "index.html";

// Receives one diagnostic line (without its newline).
using LogLine = std::function<void(std::string_view)>;

// Writes the line to standard error with a single write, so lines from
// concurrent requests do not interleave.
void logToStderr(std::string_view line);

struct Asset {
  std::string path;  // the table key that answered
  std::string contentType;
  std::vector<std::uint8_t> bytes;
};

enum class AssetFailure { None, NotFound, Corrupt };

struct AssetResult {
  std::optional<Asset> asset;
  AssetFailure failure = AssetFailure::None;
  std::string error;  // "asset not found: <path>" when `asset` is empty
};

// The entry a URL resolves to, or nullptr; `path` receives the decoded path.
const AssetEntry* resolveAsset(AssetTable table, std::string_view url, std::string& path,
                               const LogLine& log = logToStderr);

// Resolves, decompresses and types the asset a URL names.
AssetResult loadAsset(AssetTable table, std::string_view url,
                      const LogLine& log = logToStderr);

// The path as it may appear in a diagnostic line: control characters are
// written as \xNN so a crafted URL cannot forge or break log lines.
std::string printablePath(std::string_view path);

}  // namespace zelo::host
