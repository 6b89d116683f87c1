/*
 * Picks a media type for a path and its bytes. A known extension decides at once; otherwise the
 * first 512 bytes are examined in stages: binary signatures, then a test for control bytes, then
 * opening markup, with plain text as what remains. The stages must keep this order, since several
 * signatures themselves contain control bytes. The tables are constant, so calls share no changing
 * state.
 */
#include "assets/content_type.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zelo::host {
namespace {

struct ExtensionType {
  // Lower case and without the dot, because contentTypeFor compares it for equality with a lowered
  // extension.
  std::string_view extension;
  std::string_view type;
};

// Textual types carry their charset: the interface's texts are UTF-8.
constexpr std::array kExtensionTypes{
    ExtensionType{"html", "text/html; charset=utf-8"},
    ExtensionType{"htm", "text/html; charset=utf-8"},
    ExtensionType{"js", "text/javascript; charset=utf-8"},
    ExtensionType{"mjs", "text/javascript; charset=utf-8"},
    ExtensionType{"cjs", "text/javascript; charset=utf-8"},
    ExtensionType{"css", "text/css; charset=utf-8"},
    ExtensionType{"json", "application/json"},
    ExtensionType{"map", "application/json"},
    ExtensionType{"webmanifest", "application/manifest+json"},
    ExtensionType{"wasm", "application/wasm"},
    ExtensionType{"txt", "text/plain; charset=utf-8"},
    ExtensionType{"csv", "text/csv; charset=utf-8"},
    ExtensionType{"xml", "application/xml"},
    ExtensionType{"svg", "image/svg+xml"},
    ExtensionType{"png", "image/png"},
    ExtensionType{"jpg", "image/jpeg"},
    ExtensionType{"jpeg", "image/jpeg"},
    ExtensionType{"gif", "image/gif"},
    ExtensionType{"webp", "image/webp"},
    ExtensionType{"avif", "image/avif"},
    ExtensionType{"ico", "image/vnd.microsoft.icon"},
    ExtensionType{"woff", "font/woff"},
    ExtensionType{"woff2", "font/woff2"},
    ExtensionType{"ttf", "font/ttf"},
    ExtensionType{"otf", "font/otf"},
    ExtensionType{"pdf", "application/pdf"},
    ExtensionType{"mp3", "audio/mpeg"},
    ExtensionType{"ogg", "audio/ogg"},
    ExtensionType{"wav", "audio/wav"},
    ExtensionType{"mp4", "video/mp4"},
    ExtensionType{"webm", "video/webm"},
};

struct Signature {
  std::size_t offset;
  std::string_view magic;
  std::string_view type;
};

// The first match wins. The magics that begin with a NUL byte give their length explicitly: built
// from the bare literal, "\0asm" would end before its first character, become an empty view and
// match every head.
constexpr std::array kSignatures{
    Signature{0, "\x89PNG\r\n\x1a\n", "image/png"},
    Signature{0, "\xFF\xD8\xFF", "image/jpeg"},
    Signature{0, "GIF87a", "image/gif"},
    Signature{0, "GIF89a", "image/gif"},
    Signature{8, "WEBP", "image/webp"},  // after "RIFF" and a length, checked below
    Signature{0, std::string_view("\0asm", 4), "application/wasm"},
    Signature{0, std::string_view("\0\0\1\0", 4), "image/vnd.microsoft.icon"},
    Signature{0, "%PDF-", "application/pdf"},
    Signature{0, "wOFF", "font/woff"},
    Signature{0, "wOF2", "font/woff2"},
    Signature{0, "OggS", "audio/ogg"},
    Signature{0, "ID3", "audio/mpeg"},
    Signature{0, "\x1F\x8B", "application/gzip"},
    Signature{0, "PK\x03\x04", "application/zip"},
};

struct TextPrefix {
  std::string_view prefix;  // lower case
  std::string_view type;
};

constexpr std::array kTextPrefixes{
    TextPrefix{"<!doctype html", "text/html; charset=utf-8"},
    TextPrefix{"<html", "text/html; charset=utf-8"},
    TextPrefix{"<svg", "image/svg+xml"},
    TextPrefix{"<?xml", "application/xml"},
};

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view asText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool hasSignature(std::string_view head, const Signature& s) {
  // Without this test a head shorter than the offset would make substr throw. A WEBP match needs 8
  // + 4 = 12 bytes.
  if (head.size() < s.offset + s.magic.size()) return false;
  // Offset 8 doubles as the mark of a RIFF container, so a further signature at that offset would
  // also need "RIFF" in front.
  if (s.offset == 8 && !head.starts_with("RIFF")) return false;
  return head.substr(s.offset, s.magic.size()) == s.magic;
}

// Control bytes that do not occur in text files.
bool isBinaryByte(unsigned char c) {
  // Tab, line ends, form feed and ESC (0x1B) pass as text. So do bytes from 0x80 up, which keeps
  // multi-byte UTF-8 from counting as binary.
  return c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0x1B;
}

}  // namespace

std::string sniffContentType(std::span<const std::uint8_t> content) {
  std::string_view head = asText(content.first(std::min<std::size_t>(content.size(), 512)));
  for (const Signature& s : kSignatures)
    if (hasSignature(head, s)) return std::string(s.type);
  if (std::any_of(head.begin(), head.end(),
                  [](char c) { return isBinaryByte(static_cast<unsigned char>(c)); }))
    return "application/octet-stream";
  std::string_view text = head;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // For blank text find_first_not_of gives npos, which min turns into dropping all of it; the
  // result is then text/plain, as for empty content.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n\f")));
  // Sixteen characters cover the longest prefix, "<!doctype html" with 14; an entry longer than 16
  // could never match.
  std::string start = lower(text.substr(0, 16));
  for (const TextPrefix& p : kTextPrefixes)
    if (std::string_view(start).starts_with(p.prefix)) return std::string(p.type);
  return "text/plain; charset=utf-8";
}

std::string contentTypeFor(std::string_view path, std::span<const std::uint8_t> content) {
  std::string_view name = path.substr(path.find_last_of('/') + 1);
  std::size_t dot = name.find_last_of('.');
  // A leading dot does not count: ".html" has no extension here and is sniffed, while
  // "/a/b.min.JS" yields "js".
  if (dot != std::string_view::npos && dot > 0) {
    std::string extension = lower(name.substr(dot + 1));
    for (const ExtensionType& e : kExtensionTypes)
      if (e.extension == extension) return std::string(e.type);
  }
  return sniffContentType(content);
}

}  // namespace zelo::host
