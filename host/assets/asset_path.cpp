#include "assets/asset_path.h"

#include <optional>

namespace zelo::host {
namespace {

std::optional<unsigned> hexValue(char c) {
  if (c >= '0' && c <= '9') return unsigned(c - '0');
  if (c >= 'a' && c <= 'f') return unsigned(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return unsigned(c - 'A' + 10);
  return std::nullopt;
}

bool isSchemeChar(char c, bool first) {
  bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return alpha;
  return alpha || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// Length of a leading "scheme://authority", or 0 when the URL has none.
std::size_t originLength(std::string_view url) {
  std::size_t colon = url.find("://");
  if (colon == 0 || colon == std::string_view::npos) return 0;
  for (std::size_t i = 0; i < colon; ++i)
    if (!isSchemeChar(url[i], i == 0)) return 0;
  std::size_t slash = url.find('/', colon + 3);
  return slash == std::string_view::npos ? url.size() : slash;
}

// Number of bytes of the well-formed sequence starting at s[i] (Unicode
// table 3-7), or 0 when s[i] does not start one; `maximal` receives the
// length of the longest ill-formed prefix that could have started one.
std::size_t wellFormedLength(std::string_view s, std::size_t i, std::size_t& maximal) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  maximal = 1;
  if (b0 < 0x80) return 1;
  std::size_t need;
  unsigned char lo = 0x80, hi = 0xBF;  // range allowed for the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) need = 2;
  else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 3;
    if (b0 == 0xE0) lo = 0xA0;   // no overlong forms
    if (b0 == 0xED) hi = 0x9F;   // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 4;
    if (b0 == 0xF0) lo = 0x90;   // no overlong forms
    if (b0 == 0xF4) hi = 0x8F;   // nothing past U+10FFFF
  } else {
    return 0;  // C0, C1, F5..FF and lone continuation bytes
  }
  for (std::size_t k = 1; k < need; ++k) {
    if (i + k >= s.size()) return 0;
    unsigned char b = byte(i + k);
    bool ok = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
    if (!ok) return 0;
    maximal = k + 1;
  }
  return need;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      auto hi = hexValue(text[i + 1]);
      auto lo = hexValue(text[i + 2]);
      if (hi && lo) {
        out.push_back(static_cast<char>(*hi * 16 + *lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string toValidUtf8(std::string_view bytes) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t maximal = 1;
    std::size_t n = wellFormedLength(bytes, i, maximal);
    if (n > 0) {
      out.append(bytes.substr(i, n));
      i += n;
    } else {
      out.append(kReplacement);
      i += maximal;
    }
  }
  return out;
}

std::string assetPathFromUrl(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  url.remove_prefix(originLength(url));
  if (!url.empty() && url.back() == '/') url.remove_suffix(1);
  return toValidUtf8(percentDecode(url));
}

}  // namespace zelo::host
