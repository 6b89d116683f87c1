// The HTTP server over a real loopback socket, serving the fixture table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "fixture_assets.h"
#include "serve/http_server.h"
#include "test_support.h"

namespace zelo::host {
namespace {

using test::httpExchange;
using namespace std::string_literals;

// A server on a free port, run on its own thread for one test.
class ServerTest : public ::testing::Test {
 protected:
  void start(AssetTable table, ServerLimits limits = {}) {
    // The callback runs on the server's thread while the test reads on its own, so both go through
    // the mutex.
    server_ = std::make_unique<HttpServer>(table, limits, [this](std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
    std::string error;
    // Port 0 lets the system pick a free one, so tests running side by side do not collide.
    // Listening before the thread starts means that a client can connect at once, even if run()
    // has not been reached yet.
    auto port = server_->listen(0, error);
    ASSERT_TRUE(port) << error;
    port_ = *port;
    thread_ = std::thread([this] { server_->run(); });
  }
  void SetUp() override { start(test::fixtureAssets()); }
  void TearDown() override {
    // stop() comes first because run() would otherwise not return and the join would wait forever.
    server_->stop();
    thread_.join();
  }
  // Returns a copy made under the lock, so a caller can inspect it while the server goes on
  // logging.
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

  // Members are destroyed in reverse order, so lines_ and mutex_ go before the server whose
  // callback uses them. This works because TearDown has already joined the thread.
  std::unique_ptr<HttpServer> server_;
  std::thread thread_;
  std::uint16_t port_ = 0;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

std::string fixtureFile(const std::string& relative) {
  return test::readFile(std::string(ZELO_FIXTURE_DIR) + "/" + relative);
}

TEST_F(ServerTest, ServesTheStartPageAtTheRoot) {
  auto reply = httpExchange(port_, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->headers["content-type"], "text/html; charset=utf-8");
  // Cross-origin isolation lets the compute workers of one search share memory.
  EXPECT_EQ(reply->headers["cross-origin-opener-policy"], "same-origin");
  EXPECT_EQ(reply->headers["cross-origin-embedder-policy"], "require-corp");
  EXPECT_EQ(reply->body, fixtureFile("index.html"));
  EXPECT_TRUE(lines().empty());
}

TEST_F(ServerTest, RouteFallsBackToTheStartPage) {
  auto reply = httpExchange(port_, "GET /artifacts?x=1 HTTP/1.1\r\nHost: localhost\r\n\r\n");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->body, fixtureFile("index.html"));
  // The query is absent from the message below, since it is cut before the lookup.
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], "Asset `/artifacts` not found; fallback to /artifacts.html");
}

TEST_F(ServerTest, EngineModuleHasWasmTypeAndLength) {
  std::string wasm = fixtureFile("bbf54d90167f9f3d.module.wasm");
  auto reply = httpExchange(port_, "GET /bbf54d90167f9f3d.module.wasm HTTP/1.1\r\nHost: localhost\r\n\r\n");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->headers["content-type"], "application/wasm");
  // The length is that of the decompressed file, not of its stored form in the table.
  EXPECT_EQ(reply->headers["content-length"], std::to_string(wasm.size()));
  EXPECT_EQ(reply->body, wasm);
}

TEST_F(ServerTest, HeadSendsHeadersOnly) {
  int fd = test::connectLoopback(port_);
  ASSERT_GE(fd, 0);
  // Both requests go out together, so whatever follows the HEAD response on the socket must belong
  // to the GET.
  test::sendAll(fd, "HEAD /js/app.js HTTP/1.1\r\nHost: localhost\r\n\r\n"
                    "GET /js/dep.js HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
  // The flag tells readReply to expect no body; otherwise the announced length would make it take
  // the second response for one.
  auto head = test::readReply(fd, true);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->headers["content-length"], std::to_string(fixtureFile("js/app.js").size()));
  // The next bytes are the second response, not a body of the first.
  auto get = test::readReply(fd);
  ASSERT_TRUE(get);
  EXPECT_EQ(get->body, fixtureFile("js/dep.js"));
  close(fd);
}

TEST_F(ServerTest, KeepAliveCarriesPipelinedRequestsThenHonoursClose) {
  int fd = test::connectLoopback(port_);
  ASSERT_GE(fd, 0);
  // The second request is already sent before the first answer is read. The server must keep those
  // extra bytes and answer in the order of the requests.
  test::sendAll(fd, "GET /js/app.js HTTP/1.1\r\nHost: localhost\r\n\r\n"
                    "GET /app.css HTTP/1.1\r\nHost: localhost\r\n\r\n");
  auto first = test::readReply(fd);
  auto second = test::readReply(fd);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->headers["connection"], "keep-alive");
  EXPECT_EQ(first->body, fixtureFile("js/app.js"));
  EXPECT_EQ(second->headers["content-type"], "text/css; charset=utf-8");
  // Reuses the same socket, which shows that the connection survived the first two answers.
  test::sendAll(fd, "GET / HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
  auto third = test::readReply(fd);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->headers["connection"], "close");
  EXPECT_TRUE(test::peerClosed(fd));
  close(fd);
}

TEST_F(ServerTest, RefusalsCloseTheConnection) {
  struct Case {
    std::string request;
    int status;
  };
  const Case cases[] = {
      {"POST /index.html HTTP/1.1\r\nHost: localhost\r\nContent-Length: 3\r\n\r\nabc", 400},
      {"PUT / HTTP/1.1\r\nHost: localhost\r\n\r\n", 405},
      {"GET / HTTP/3\r\nHost: localhost\r\n\r\n", 505},
      {"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n"s, 400},  // TLS on the plain port
      {"GET / HTTP/1.1\r\nHost: attacker.example\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: localhost\r\nX: " + std::string(20'000, 'a') + "\r\n\r\n", 431},
  };
  // The POST gets 400 rather than 405 because it announces a body, and that outweighs the method.
  // The TLS case needs its s suffix: a plain literal would end at the first NUL and lose the blank
  // line that completes the head. The 20,000-byte header exceeds the head limit and gets 431.
  for (const Case& c : cases) {
    int fd = test::connectLoopback(port_);
    ASSERT_GE(fd, 0);
    test::sendAll(fd, c.request);
    auto reply = test::readReply(fd);
    ASSERT_TRUE(reply) << c.request.substr(0, 40);
    EXPECT_EQ(reply->status, c.status) << c.request.substr(0, 40);
    EXPECT_EQ(reply->headers["connection"], "close");
    // Allow lists the accepted methods and is checked just for 405, the status that requires it.
    if (c.status == 405) {
      EXPECT_EQ(reply->headers["allow"], "GET, HEAD");
    }
    EXPECT_TRUE(test::peerClosed(fd)) << c.request.substr(0, 40);
    close(fd);
  }
  // The server is still answering after all that.
  auto reply = httpExchange(port_, "GET / HTTP/1.0\r\n\r\n");
  // The request above has no Host header, which HTTP/1.0 permits.
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
}

TEST_F(ServerTest, HostilePathsGetTheStartPage) {
  for (std::string_view target : {"/../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd",
                                  "/..%2F..%2Fetc%2Fpasswd", "/%C0%AE%C0%AE/etc/passwd"}) {
    // The target is pasted in unchanged, so its dots and escapes reach the server exactly as
    // written, with no client normalising them first.
    auto reply = httpExchange(port_, "GET " + std::string(target) +
                                         " HTTP/1.1\r\nHost: localhost\r\n\r\n");
    ASSERT_TRUE(reply) << target;
    EXPECT_EQ(reply->status, 200) << target;
    EXPECT_EQ(reply->body, fixtureFile("index.html")) << target;
  }
}

TEST_F(ServerTest, StopEndsOpenIdleConnections) {
  int fd = test::connectLoopback(port_);
  ASSERT_GE(fd, 0);
  test::sendAll(fd, "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n");
  // Reading the whole reply first leaves the connection idle, which is the state this test needs
  // when stop() is called.
  ASSERT_TRUE(test::readReply(fd));
  // TearDown calls stop() once more, so a second call on a stopped server has to be harmless.
  server_->stop();
  thread_.join();  // returns although the client keeps its connection open
  EXPECT_TRUE(test::peerClosed(fd));
  close(fd);
  // The thread was joined above, and joining it again would throw; an empty thread gives TearDown
  // something joinable.
  thread_ = std::thread([] {});  // for TearDown
}

TEST(HttpServer, IncompleteHeadTimesOutWith408) {
  HttpServer server(test::fixtureAssets(), ServerLimits{.idleTimeoutMs = 200}, [](auto) {});
  std::string error;
  auto port = server.listen(0, error);
  ASSERT_TRUE(port) << error;
  std::thread thread([&] { server.run(); });
  int fd = test::connectLoopback(*port);
  // The text breaks off inside the Host header and the client then stays silent, so the 200 ms
  // idle limit is what ends the wait.
  test::sendAll(fd, "GET / HTTP/1.1\r\nHost: local");
  auto reply = test::readReply(fd);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 408);
  close(fd);
  server.stop();
  thread.join();
}

TEST(HttpServer, MissingStartPageIs404) {
  test::MemoryTable table({{"/app.js", "let a;"}});
  HttpServer server(table.table(), {}, [](auto) {});
  std::string error;
  auto port = server.listen(0, error);
  ASSERT_TRUE(port) << error;
  std::thread thread([&] { server.run(); });
  auto reply = httpExchange(*port, "GET /artifacts HTTP/1.1\r\nHost: localhost\r\n\r\n");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 404);
  // The body is the lookup's error text with a line break added.
  EXPECT_EQ(reply->body, "asset not found: /artifacts\n");
  server.stop();
  thread.join();
}

TEST(HttpServer, PortInUseIsReported) {
  HttpServer first(test::fixtureAssets(), {}, [](auto) {});
  std::string error;
  // The first server listens but never runs; holding the socket is enough to occupy the port.
  auto port = first.listen(0, error);
  ASSERT_TRUE(port) << error;
  HttpServer second(test::fixtureAssets(), {}, [](auto) {});
  EXPECT_FALSE(second.listen(*port, error));
  // The message has to contain the address and port, so the user can tell which one was taken.
  EXPECT_NE(error.find("cannot listen on 127.0.0.1:" + std::to_string(*port)), std::string::npos);
}

}  // namespace
}  // namespace zelo::host
