/*
 * Turns the text of one request head into either a method, target, version and keep-alive choice,
 * or an error status with a reason. The head is cut into lines that are views into the caller's
 * buffer, so it must stay alive during the call; method and target are copied out. The request
 * line is checked first, then each header in order, and the first broken rule decides the status.
 * Rules that need both parts, such as target against Host, wait until every header has been read.
 */
#include "serve/http_request.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace zelo::host {
namespace {

HttpParseResult fail(int status, std::string reason) {
  return {std::nullopt, status, std::move(reason)};
}

// The cast matters: isalnum is undefined for a negative char, which bytes from 0x80 up are where
// char is signed.
bool isTokenChar(char c) {
  static constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  return std::isalnum(static_cast<unsigned char>(c)) || kSymbols.find(c) != std::string_view::npos;
}

bool isToken(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), isTokenChar);
}

// Bytes from 0x80 up fail whether char is signed (negative) or unsigned (above 0x7F), so a target
// must percent-encode them.
bool isVisible(char c) { return c > 0x20 && c < 0x7F; }

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// `option` must be lower case, since only the list's side is lowered. For "foo, Close," and
// "close", "foo" fails, then " Close" is trimmed and lowered and matches.
bool hasConnectionOption(std::string_view value, std::string_view option) {
  while (!value.empty()) {
    std::size_t comma = value.find(',');
    if (lower(trim(value.substr(0, comma))) == option) return true;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return false;
}

// The CRLF that ends the last line adds no empty entry, so an empty entry is a real blank line. A
// lone CR or LF does not split; it stays in its line, where the later character checks refuse it.
std::vector<std::string_view> splitLines(std::string_view head) {
  std::vector<std::string_view> lines;
  while (!head.empty()) {
    std::size_t end = head.find("\r\n");
    if (end == std::string_view::npos) {
      lines.push_back(head);
      break;
    }
    lines.push_back(head.substr(0, end));
    head.remove_prefix(end + 2);
  }
  return lines;
}

// The authority of an absolute-form target, or nullopt when it is not one
// this server accepts ("http://" only).
std::optional<std::string_view> absoluteAuthority(std::string_view target) {
  static constexpr std::string_view kPrefix = "http://";
  if (target.size() < kPrefix.size() || lower(target.substr(0, kPrefix.size())) != kPrefix)
    return std::nullopt;
  std::string_view rest = target.substr(kPrefix.size());
  return rest.substr(0, rest.find_first_of("/?#"));
}

}  // namespace

bool isLoopbackHost(std::string_view host) {
  std::string h = lower(host);
  std::string_view name = h;
  std::size_t colon = name.rfind(':');
  // In a bare "[::1]" the last colon has a ']' after it and is part of the address; in "[::1]:80"
  // it starts the port.
  if (colon != std::string_view::npos && name.find(']', colon) == std::string_view::npos) {
    std::string_view port = name.substr(colon + 1);
    // Five digits at most keep the sum below at 99999 or less, so it cannot overflow.
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    // A port no connection can have (0, or past 65535) is not this server's.
    unsigned number = 0;
    for (char c : port) number = number * 10 + unsigned(c - '0');
    if (number == 0 || number > 65535) return false;
    name = name.substr(0, colon);
  }
  return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

HttpParseResult parseRequestHead(std::string_view head) {
  std::vector<std::string_view> lines = splitLines(head);
  if (lines.empty()) return fail(400, "empty request");

  // request-line = method SP request-target SP HTTP-version
  std::string_view line = lines[0];
  std::size_t sp1 = line.find(' ');
  // A missing first space carries npos over to sp2, so the next test covers both.
  std::size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
  if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos)
    return fail(400, "malformed request line");
  HttpRequest request;
  request.method = line.substr(0, sp1);
  request.target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  std::string_view version = line.substr(sp2 + 1);
  if (!isToken(request.method)) return fail(400, "malformed method");
  if (request.target.empty() ||
      !std::all_of(request.target.begin(), request.target.end(), isVisible))
    return fail(400, "malformed request target");
  if (version == "HTTP/1.1") request.minorVersion = 1;
  else if (version == "HTTP/1.0") request.minorVersion = 0;
  else if (version.starts_with("HTTP/")) return fail(505, "only HTTP/1.0 and HTTP/1.1 are served");
  else return fail(400, "malformed HTTP version");

  std::optional<std::string_view> host;
  std::string connection;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string_view field = lines[i];
    if (field.empty()) return fail(400, "empty header line");
    if (field.front() == ' ' || field.front() == '\t')
      return fail(400, "folded header lines are not accepted");
    std::size_t colon = field.find(':');
    // A space before the colon is refused too, as it is no token character.
    if (colon == std::string_view::npos || !isToken(field.substr(0, colon)))
      return fail(400, "malformed header line");
    std::string name = lower(field.substr(0, colon));
    std::string_view value = trim(field.substr(colon + 1));
    if (std::any_of(value.begin(), value.end(), [](char c) {
          auto u = static_cast<unsigned char>(c);
          return (u < 0x20 && c != '\t') || u == 0x7F;
        }))
      return fail(400, "control character in header " + name);
    if (name == "host") {
      if (host) return fail(400, "more than one Host header");
      host = value;
    } else if (name == "content-length") {
      // No request this server answers has a body.
      if (value != "0") return fail(400, "request bodies are not accepted");
    } else if (name == "transfer-encoding") {
      return fail(400, "request bodies are not accepted");
    } else if (name == "connection") {
      // Repeated Connection headers join into one list, the comma keeping their options apart.
      connection += std::string(value) + ",";
    }
  }

  if (std::optional<std::string_view> authority = absoluteAuthority(request.target)) {
    if (!isLoopbackHost(*authority)) return fail(400, "request target names a foreign host");
  } else if (!request.target.starts_with('/')) {
    return fail(400, "malformed request target");
  }
  if (request.minorVersion == 1 && !host) return fail(400, "missing Host header");
  // Checked even when an absolute target has already named a loopback host; neither replaces the
  // other.
  if (host && !isLoopbackHost(*host)) return fail(400, "unexpected Host header");

  request.keepAlive = request.minorVersion == 1 ? !hasConnectionOption(connection, "close")
                                                : hasConnectionOption(connection, "keep-alive");
  // Tested last, so a POST with "Content-Length: 5" gets 400 and only an otherwise acceptable head
  // gets 405.
  if (request.method != "GET" && request.method != "HEAD")
    return fail(405, "only GET and HEAD are served");
  return {std::move(request), 0, {}};
}

}  // namespace zelo::host
