/*
 * Finds the embedded asset for a URL and unpacks it. resolveAsset turns the URL into a path and
 * tries several keys in turn; loadAsset inflates the entry it gets and derives the content type
 * from the key and the bytes. Failures are returned in the AssetResult with a kind and a message.
 */
#include "assets/asset_lookup.h"

#include <unistd.h>

#include <cstdio>

#include "assets/asset_path.h"
#include "assets/brotli_inflate.h"
#include "assets/content_type.h"

namespace zelo::host {
namespace {

// Keys are compared with a leading '/'.
const AssetEntry* findPath(AssetTable table, const std::string& path) {
  if (path.starts_with('/')) return findAsset(table, path);
  return findAsset(table, "/" + path);
}

}  // namespace

void logToStderr(std::string_view line) {
  std::string out(line);
  out.push_back('\n');
  std::size_t done = 0;
  while (done < out.size()) {
    ssize_t n = ::write(STDERR_FILENO, out.data() + done, out.size() - done);
    if (n <= 0) break;  // nowhere to report a failing error output
    done += static_cast<std::size_t>(n);
  }
}

// Control characters become escapes, so a path cannot break a log line: a newline turns into \x0A.
// Bytes from 0x80 up pass unchanged, which keeps UTF-8 text whole.
std::string printablePath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// For "about" the keys tried are /about, /about.html, /about/index.html and then the start page.
// `path` keeps the requested path, not the key that matched.
const AssetEntry* resolveAsset(AssetTable table, std::string_view url, std::string& path,
                               const LogLine& log) {
  path = assetPathFromUrl(url);
  if (path.empty()) path = kStartPage;
  if (const AssetEntry* e = findPath(table, path)) return e;
  std::string shown = printablePath(path);
  log("Asset `" + shown + "` not found; fallback to " + shown + ".html");
  if (const AssetEntry* e = findPath(table, path + ".html")) return e;
  if (const AssetEntry* e = findPath(table, path + "/index.html")) return e;
  return findPath(table, std::string(kStartPage));
}

AssetResult loadAsset(AssetTable table, std::string_view url, const LogLine& log) {
  std::string path;
  const AssetEntry* entry = resolveAsset(table, url, path, log);
  // Reached only when the table lacks the start page as well.
  if (!entry) return {std::nullopt, AssetFailure::NotFound, "asset not found: " + printablePath(path)};
  auto bytes = brotliInflate(entry->compressed, entry->size);
  if (!bytes) return {std::nullopt, AssetFailure::Corrupt, "asset corrupt: " + std::string(entry->key)};
  std::string type = contentTypeFor(entry->key, *bytes);
  return {Asset{std::string(entry->key), std::move(type), std::move(*bytes)}, AssetFailure::None, {}};
}

}  // namespace zelo::host
