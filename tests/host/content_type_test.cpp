// Content types: fixed by extension, sniffed from the first bytes otherwise.
#include <gtest/gtest.h>

#include "assets/content_type.h"

namespace zelo::host {
namespace {

using namespace std::string_view_literals;

// Reinterprets the characters without copying them, so the span is valid only while the viewed
// text is.
std::span<const std::uint8_t> bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

struct TypeCase {
  std::string_view path;
  // A plain literal converts to a view that ends at its first NUL, so the "/picture" content is
  // just the eight signature bytes. Contents whose later bytes matter, such as the WEBP and wasm
  // ones, therefore carry the sv suffix.
  std::string_view content;
  std::string_view type;
};

TEST(ContentType, ExtensionDecidesWhenItHasAFixedType) {
  const TypeCase cases[] = {
      {"/index.html", "", "text/html; charset=utf-8"},
      {"/js/app.5d0a57f9.js", "", "text/javascript; charset=utf-8"},
      {"/css/app.06d55643.css", "", "text/css; charset=utf-8"},
      {"/bbf54d90167f9f3d.module.wasm", "", "application/wasm"},
      {"/img/Amber_splash.6e435b38.png", "", "image/png"},
      {"/img/Amber.WEBP", "", "image/webp"},  // case-insensitive
      {"/favicon.ico", "", "image/vnd.microsoft.icon"},
      {"/fonts/x.woff2", "", "font/woff2"},
      {"/data.json", "", "application/json"},
      {"/page.html", "\x89PNG\r\n\x1a\n", "text/html; charset=utf-8"},  // the extension wins
  };
  // Most contents here are empty, which on their own would be sniffed as plain text; the expected
  // types can thus only come from the extension.
  for (const TypeCase& c : cases)
    EXPECT_EQ(contentTypeFor(c.path, bytes(c.content)), c.type) << c.path;
}

TEST(ContentType, OtherExtensionsAreSniffed) {
  const TypeCase cases[] = {
      {"/download.py", "print('x')\n", "text/plain; charset=utf-8"},
      {"/picture", "\x89PNG\r\n\x1a\n\0\0", "image/png"},
      {"/photo.bin", "\xFF\xD8\xFF\xE0", "image/jpeg"},
      {"/anim", "GIF89a...", "image/gif"},
      {"/pic.x", "RIFF\x10\0\0\0WEBPVP8 "sv, "image/webp"},
      {"/riff.x", "RIFF\x10\0\0\0WAVEfmt "sv, "application/octet-stream"},
      {"/engine", "\0asm\1\0\0\0"sv, "application/wasm"},
      {"/report", "  <!DOCTYPE HTML><html>", "text/html; charset=utf-8"},
      {"/bom", "\xEF\xBB\xBF<html>", "text/html; charset=utf-8"},
      {"/logo", "<svg xmlns='http://www.w3.org/2000/svg'/>", "image/svg+xml"},
      {"/blob.dat", "\x01\x02\x03\0"sv, "application/octet-stream"},
      {"/empty", "", "text/plain; charset=utf-8"},
      {"/.hidden", "text", "text/plain; charset=utf-8"},  // a dot file has no extension
      {"/dir.d/file", "abc", "text/plain; charset=utf-8"},
  };
  // The two RIFF cases share their first eight bytes and differ in the tag that follows, so the
  // container signature alone must not decide for WebP.
  for (const TypeCase& c : cases)
    EXPECT_EQ(contentTypeFor(c.path, bytes(c.content)), c.type) << c.path;
}

}  // namespace
}  // namespace zelo::host
