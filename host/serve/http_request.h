// Parsing the head of an HTTP/1.x request, strictly: anything this server
// does not serve is refused with a status rather than guessed at.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelo::host {

struct HttpRequest {
  std::string method;
  std::string target;  // origin-form "/path?query" or absolute-form "http://host/path"
  int minorVersion = 1;
  bool keepAlive = true;
};

struct HttpParseResult {
  std::optional<HttpRequest> request;
  int status = 0;      // the error status when `request` is empty
  std::string reason;  // one line saying why
};

// `head` is the request line and header lines, each ended by CRLF, without
// the empty line that closes the head.
HttpParseResult parseRequestHead(std::string_view head);

// True for the host names this server answers to: 127.0.0.1, localhost and
// [::1], with or without a port. Others are refused so that a foreign site
// reaching the loopback port by DNS rebinding is not served.
bool isLoopbackHost(std::string_view host);

}  // namespace zelo::host
