// Request heads: what is served, and what is refused with which status.
#include <gtest/gtest.h>

#include "serve/http_request.h"

namespace zelo::host {
namespace {

TEST(HttpRequest, WellFormedGetAndHead) {
  // The heads passed here end with the last header's line break; the blank line that closes a head
  // on the wire is not included.
  auto get = parseRequestHead("GET /js/app.js?v=1 HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n");
  ASSERT_TRUE(get.request);
  EXPECT_EQ(get.request->method, "GET");
  // The target comes back as sent, query included.
  EXPECT_EQ(get.request->target, "/js/app.js?v=1");
  EXPECT_TRUE(get.request->keepAlive);

  // Header names match in any letter case, and the space after the colon is optional.
  auto head = parseRequestHead("HEAD / HTTP/1.1\r\nhOsT:localhost\r\nAccept: */*\r\n");
  ASSERT_TRUE(head.request);
  EXPECT_EQ(head.request->method, "HEAD");

  // The absolute form is accepted for a loopback origin and kept whole in the target.
  auto absolute = parseRequestHead("GET http://localhost:9/x HTTP/1.1\r\nHost: localhost:9\r\n");
  ASSERT_TRUE(absolute.request);
  EXPECT_EQ(absolute.request->target, "http://localhost:9/x");
}

TEST(HttpRequest, ConnectionPersistence) {
  struct Case {
    std::string_view head;
    bool keepAlive;
  };
  // HTTP/1.1 persists unless told to close, HTTP/1.0 closes unless told to persist. Connection is
  // a list whose tokens ignore case, so "Upgrade, CLOSE" closes. The 1.0 heads also show that Host
  // is optional there.
  const Case cases[] = {
      {"GET / HTTP/1.1\r\nHost: localhost\r\n", true},
      {"GET / HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n", false},
      {"GET / HTTP/1.1\r\nHost: localhost\r\nConnection: Upgrade, CLOSE\r\n", false},
      {"GET / HTTP/1.0\r\n", false},
      {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n", true},
  };
  for (const Case& c : cases) {
    auto parsed = parseRequestHead(c.head);
    // Must be an ASSERT: the next line dereferences the request, which is empty after a refusal.
    ASSERT_TRUE(parsed.request) << c.head;
    EXPECT_EQ(parsed.request->keepAlive, c.keepAlive) << c.head;
  }
}

TEST(HttpRequest, RefusedRequests) {
  struct Case {
    std::string_view head;
    int status;
  };
  // 405 is for a well-formed request with another method, 505 for a well-formed but unsupported
  // version, and 400 for the rest. Where two faults meet, the cases fix the answer: "OPTIONS *"
  // gets 400 for its target rather than 405, and "G(T" gets 400 because a parenthesis cannot occur
  // in a method name.
  const Case cases[] = {
      {"POST / HTTP/1.1\r\nHost: localhost\r\n", 405},
      {"DELETE /index.html HTTP/1.1\r\nHost: localhost\r\n", 405},
      {"OPTIONS * HTTP/1.1\r\nHost: localhost\r\n", 400},
      {"GET / HTTP/2.0\r\nHost: localhost\r\n", 505},
      {"GET / HTTQ/1.1\r\nHost: localhost\r\n", 400},
      {"GET /\r\nHost: localhost\r\n", 400},
      {"GET  / HTTP/1.1\r\nHost: localhost\r\n", 400},
      {"GET / HTTP/1.1 extra\r\nHost: localhost\r\n", 400},
      {"G(T / HTTP/1.1\r\nHost: localhost\r\n", 400},
      {"GET index.html HTTP/1.1\r\nHost: localhost\r\n", 400},
      {"GET /\x01 HTTP/1.1\r\nHost: localhost\r\n", 400},
      {"GET /\xC3\xA9 HTTP/1.1\r\nHost: localhost\r\n", 400},  // raw bytes must be encoded
      {"GET / HTTP/1.1\r\n", 400},                               // Host is required in 1.1
      {"GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: evil.example\r\n", 400},         // DNS rebinding
      {"GET / HTTP/1.1\r\nHost: 127.0.0.1.evil.example\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: localhost:99999\r\n", 400},           // no such port
      {"GET http://localhost:99999/ HTTP/1.1\r\nHost: localhost\r\n", 400},
      {"GET http://evil.example/ HTTP/1.1\r\nHost: localhost\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 5\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: localhost\r\n folded\r\n", 400},
      {"GET / HTTP/1.1\r\nHost : localhost\r\n", 400},
      {"GET / HTTP/1.1\r\nNoColon\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: localhost\r\nX: a\x01z\r\n", 400},
      {"", 400},
  };
  for (const Case& c : cases) {
    auto parsed = parseRequestHead(c.head);
    // A refusal carries no request, only a status and a reason; the reason's wording is left open.
    EXPECT_FALSE(parsed.request) << c.head;
    EXPECT_EQ(parsed.status, c.status) << c.head;
    EXPECT_FALSE(parsed.reason.empty()) << c.head;
  }
}

TEST(HttpRequest, LoopbackHostNames) {
  // Names ignore case, an IPv6 address needs its brackets, and the port is optional but must lie
  // between 1 and 65535.
  for (std::string_view host : {"127.0.0.1", "127.0.0.1:8080", "localhost", "LOCALHOST:1",
                                "localhost:65535", "[::1]", "[::1]:8080"})
    EXPECT_TRUE(isLoopbackHost(host)) << host;
  for (std::string_view host : {"", "example.com", "127.0.0.2", "localhost:", "localhost:abc",
                                "localhost:123456", "localhost:99999", "localhost:65536",
                                "localhost:0", "[::1]:70000", "[::2]", "localhost.evil"})
    EXPECT_FALSE(isLoopbackHost(host)) << host;
}

}  // namespace
}  // namespace zelo::host
