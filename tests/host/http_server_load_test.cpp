// The server under clients that hold connections without finishing requests:
// slow or silent clients must not keep a normal one waiting, a full server
// makes room by closing idle keep-alive connections first, and a refusal is
// an answer the client can read.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "fixture_assets.h"
#include "serve/http_server.h"
#include "test_support.h"

namespace zelo::host {
namespace {

using namespace std::chrono_literals;

constexpr char kRequest[] = "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n";

// A server on a free port running on its own thread.
class RunningServer {
 public:
  explicit RunningServer(ServerLimits limits) : server_(test::fixtureAssets(), limits, [](auto) {}) {
    std::string error;
    auto port = server_.listen(0, error);
    EXPECT_TRUE(port) << error;
    port_ = port.value_or(0);
    thread_ = std::thread([this] { server_.run(); });
  }
  ~RunningServer() {
    server_.stop();
    thread_.join();
  }
  std::uint16_t port() const { return port_; }

 private:
  HttpServer server_;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

// Open client sockets, closed at the end of the test.
struct Clients {
  std::vector<int> fds;
  ~Clients() {
    for (int fd : fds) close(fd);
  }
};

// How each held connection behaves.
enum class Hold {
  Silent,   // connects and sends nothing
  Partial,  // sends half a request head and stops
  Idle,     // completes one request and keeps the connection open
};

void holdConnections(Clients& clients, std::uint16_t port, int count, Hold hold) {
  for (int i = 0; i < count; ++i) {
    int fd = test::connectLoopback(port);
    ASSERT_GE(fd, 0) << "connection " << i;
    clients.fds.push_back(fd);
    if (hold == Hold::Partial) test::sendAll(fd, "GET / HTTP/1.1\r\nHost: loc");
    if (hold == Hold::Idle) {
      test::sendAll(fd, kRequest);
      auto reply = test::readReply(fd);
      ASSERT_TRUE(reply) << "connection " << i;
      ASSERT_EQ(reply->status, 200);
    }
  }
}

TEST(ServerUnderLoad, NormalClientIsAnsweredWhileTwoHundredSlowClientsAreConnected) {
  for (Hold hold : {Hold::Silent, Hold::Partial}) {
    RunningServer server(ServerLimits{});
    Clients slow;
    holdConnections(slow, server.port(), 200, hold);
    auto start = std::chrono::steady_clock::now();
    auto reply = test::httpExchange(server.port(), kRequest);
    auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    // A generous bound: the slow clients' own deadlines are 5 s.
    EXPECT_LT(elapsed, 1s) << "hold " << static_cast<int>(hold);
  }
}

TEST(ServerUnderLoad, FullServerClosesIdleKeepAliveConnectionsFirst) {
  RunningServer server(ServerLimits{.maxConnections = 8});
  Clients idle;
  holdConnections(idle, server.port(), 8, Hold::Idle);
  // Newcomers that also stay connected: each one takes an idle one's place.
  Clients newcomers;
  holdConnections(newcomers, server.port(), 3, Hold::Idle);
  // The three longest idle gave way, in order; the others are still open.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(test::peerClosed(idle.fds[i])) << i;
  test::sendAll(idle.fds[7], kRequest);
  auto reply = test::readReply(idle.fds[7]);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
}

TEST(ServerUnderLoad, RefusalIsAReadable503) {
  RunningServer server(ServerLimits{.maxConnections = 4});
  Clients busy;
  holdConnections(busy, server.port(), 4, Hold::Partial);
  // The whole request is sent before the answer is read: closing with it
  // unread would turn the 503 into a reset.
  int fd = test::connectLoopback(server.port());
  ASSERT_GE(fd, 0);
  test::sendAll(fd, "GET /app.css HTTP/1.1\r\nHost: localhost\r\nX-Padding: " +
                        std::string(2000, 'p') + "\r\n\r\n");
  auto reply = test::readReply(fd);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 503);
  EXPECT_EQ(reply->headers["connection"], "close");
  EXPECT_EQ(reply->body, "too many connections\n");
  EXPECT_TRUE(test::peerClosed(fd));
  close(fd);
}

TEST(ServerUnderLoad, TricklingClientMeetsTheHeadDeadline) {
  // Each byte arrives well within the silence limit, but the head as a whole
  // is late: the deadline ends it all the same.
  RunningServer server(ServerLimits{.idleTimeoutMs = 2'000, .headDeadlineMs = 300});
  int fd = test::connectLoopback(server.port());
  ASSERT_GE(fd, 0);
  std::string request = "GET / HTTP/1.1\r\nHost: localhost\r\nX-Slow: " + std::string(60, 's');
  std::size_t sent = 0;
  // Stops sending once the server has answered, as a client would.
  for (pollfd p{fd, POLLIN, 0}; sent < request.size() && poll(&p, 1, 0) == 0; ++sent) {
    ASSERT_EQ(send(fd, &request[sent], 1, MSG_NOSIGNAL), 1);
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_LT(sent, request.size()) << "the answer came only after the whole head";
  auto reply = test::readReply(fd);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 408);
  close(fd);
}

}  // namespace
}  // namespace zelo::host
