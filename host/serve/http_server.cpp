#include "serve/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "serve/http_request.h"
#include "serve/http_response.h"

namespace zelo::host {

struct HttpServer::Connection {
  enum class State {
    Reading,    // waiting for (the rest of) a request head
    Sending,    // writing `out`
    Refusing,   // over the limit: reading the request so that the 503 is not lost to a reset
    Lingering,  // answer sent and write side shut: reading what the client still sends
  };
  int fd = -1;
  State state = State::Reading;
  bool refused = false;   // counted in refusing_ rather than served_
  bool idle = false;      // Reading between two requests, nothing of the next one received
  bool keepAlive = false;  // after `out`, read the next request
  bool peerDone = false;   // the client shut its write side
  bool dead = false;       // to be closed once the event at hand is handled
  std::string in;
  std::string out;
  std::size_t sent = 0;
  Clock::time_point headDeadline;  // Reading: the head must be complete by then
  Clock::time_point deadline;      // next time-out of the current state
  std::uint32_t events = 0;        // registered with epoll
};

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point after(int milliseconds) {
  return Clock::now() + std::chrono::milliseconds(milliseconds);
}

constexpr std::uint64_t kListenKey = ~std::uint64_t{0};
constexpr std::uint64_t kWakeKey = ~std::uint64_t{0} - 1;

}  // namespace

HttpServer::HttpServer(AssetTable table, ServerLimits limits, LogLine log)
    : table_(table), limits_(limits), log_(std::move(log)) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
  }
  epollFd_ = ::epoll_create1(EPOLL_CLOEXEC);
}

HttpServer::~HttpServer() {
  for (auto& [fd, connection] : connections_) ::close(fd);
  for (int fd : {listenFd_, wakeRead_, wakeWrite_, epollFd_})
    if (fd >= 0) ::close(fd);
}

std::optional<std::uint16_t> HttpServer::listen(std::uint16_t port, std::string& error) {
  if (wakeRead_ < 0 || epollFd_ < 0) {
    error = std::string("cannot set up the event loop: ") + std::strerror(errno);
    return std::nullopt;
  }
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    error = std::string("cannot create a socket: ") + std::strerror(errno);
    return std::nullopt;
  }
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // A deep backlog: a burst of connections waits in the kernel for the loop
  // to accept it instead of being dropped into SYN retries.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, 1024) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
    ::close(fd);
    return std::nullopt;
  }
  listenFd_ = fd;
  return ntohs(address.sin_port);
}

void HttpServer::stop() {
  char byte = 1;
  [[maybe_unused]] ssize_t ignored = ::write(wakeWrite_, &byte, 1);
}

void HttpServer::run() {
  epoll_event wake{EPOLLIN, {.u64 = kWakeKey}};
  ::epoll_ctl(epollFd_, EPOLL_CTL_ADD, wakeRead_, &wake);
  updateListening();
  std::vector<epoll_event> events(256);
  bool stopping = false;
  while (!stopping) {
    int n = ::epoll_wait(epollFd_, events.data(), static_cast<int>(events.size()), nextTimeoutMs());
    if (n < 0 && errno != EINTR) break;
    for (int i = 0; i < n; ++i) {
      std::uint64_t key = events[i].data.u64;
      if (key == kWakeKey) {
        stopping = true;
      } else if (key == kListenKey) {
        acceptAll();
      } else {
        auto found = connections_.find(static_cast<int>(key));
        if (found == connections_.end()) continue;  // closed earlier in this batch
        Connection& c = *found->second;
        if (c.state == Connection::State::Sending)
          onWritable(c);
        else
          onReadable(c);
        if (c.dead) drop(c.fd);
      }
    }
    Clock::time_point now = Clock::now();
    std::vector<int> expired;
    for (auto& [fd, connection] : connections_)
      if (connection->deadline <= now) expired.push_back(fd);
    for (int fd : expired) {
      Connection& c = *connections_.at(fd);
      expire(c, now);
      if (c.dead) drop(fd);
    }
  }
  // Every connection ends with the loop, idle ones included.
  for (auto& [fd, connection] : connections_) {
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }
  connections_.clear();
  served_ = refusing_ = 0;
  if (listening_) ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, listenFd_, nullptr);
  listening_ = false;
  ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, wakeRead_, nullptr);
}

int HttpServer::nextTimeoutMs() const {
  if (connections_.empty()) return -1;
  Clock::time_point first = Clock::time_point::max();
  for (const auto& [fd, connection] : connections_) first = std::min(first, connection->deadline);
  auto left = std::chrono::ceil<std::chrono::milliseconds>(first - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

// Accepting stops while there is no room at all, so that the kernel's
// backlog holds further clients instead of the loop refusing them blind.
void HttpServer::updateListening() {
  bool idleExists = std::any_of(connections_.begin(), connections_.end(),
                                [](const auto& entry) { return entry.second->idle; });
  bool room = served_ < limits_.maxConnections || refusing_ < limits_.maxRefusals || idleExists;
  if (room == listening_ || listenFd_ < 0) return;
  epoll_event listen{EPOLLIN, {.u64 = kListenKey}};
  ::epoll_ctl(epollFd_, room ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, listenFd_, &listen);
  listening_ = room;
}

void HttpServer::acceptAll() {
  while (listening_) {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      // Out of descriptors: let closing connections free some first.
      if (errno == EMFILE || errno == ENFILE) {
        ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, listenFd_, nullptr);
        listening_ = false;
      }
      return;
    }
    admit(fd);
    updateListening();
  }
}

void HttpServer::admit(int fd) {
  auto connection = std::make_unique<Connection>();
  Connection& c = *connection;
  c.fd = fd;
  if (served_ < limits_.maxConnections || evictIdle()) {
    ++served_;
    c.headDeadline = after(limits_.headDeadlineMs);
    c.deadline = std::min(c.headDeadline, after(limits_.idleTimeoutMs));
  } else {
    ++refusing_;
    c.refused = true;
    c.state = Connection::State::Refusing;
    c.deadline = after(limits_.refusalReadMs);
  }
  connections_.emplace(fd, std::move(connection));
  watch(c);
}

// A full server makes room by closing the connection that has been idle
// longest: it has nothing in flight, so its client loses nothing.
bool HttpServer::evictIdle() {
  Connection* oldest = nullptr;
  for (auto& [fd, connection] : connections_)
    if (connection->idle && (!oldest || connection->deadline < oldest->deadline))
      oldest = connection.get();
  if (!oldest) return false;
  drop(oldest->fd);
  return true;
}

void HttpServer::onReadable(Connection& c) {
  // Heads are bounded: past the limit the answer is 431 or 503, not more reading.
  std::size_t bound = limits_.maxHeadBytes + 4096;
  bool lingering = c.state == Connection::State::Lingering;
  char chunk[4096];
  // A bounded number of reads per event, so one flooding client cannot hold the loop.
  for (int reads = 0; reads < 64 && (lingering || c.in.size() <= bound); ++reads) {
    ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
    if (n > 0) {
      if (!lingering) c.in.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n < 0 || lingering) {  // an error, or the end of a lingering connection
      c.dead = true;
      return;
    }
    c.peerDone = true;
    break;
  }
  if (c.state == Connection::State::Refusing) {
    if (c.peerDone || c.in.size() > bound || c.in.find("\r\n\r\n") != std::string::npos)
      answer(c, errorResponse(503, "too many connections").bytes, false);
  } else if (c.state == Connection::State::Reading) {
    advance(c);
  }
  if (!c.dead) watch(c);
}

// Answers every complete request head in `c.in`, one at a time.
void HttpServer::advance(Connection& c) {
  while (c.state == Connection::State::Reading && !c.dead) {
    // Empty lines before a request line are tolerated.
    std::size_t blank = 0;
    while (c.in.compare(blank, 2, "\r\n") == 0) blank += 2;
    c.in.erase(0, blank);
    if (c.idle && !c.in.empty()) {
      c.idle = false;
      c.headDeadline = after(limits_.headDeadlineMs);
    }
    if (!c.in.empty()) c.deadline = std::min(c.headDeadline, after(limits_.idleTimeoutMs));
    std::size_t end = c.in.find("\r\n\r\n");
    if (end == std::string::npos ? c.in.size() > limits_.maxHeadBytes
                                 : end + 4 > limits_.maxHeadBytes) {
      answer(c, errorResponse(431, "request head too large").bytes, false);
    } else if (end != std::string::npos) {
      std::string head = c.in.substr(0, end + 2);
      c.in.erase(0, end + 4);
      HttpParseResult parsed = parseRequestHead(head);
      HttpResponse response = parsed.request ? respondToRequest(table_, *parsed.request, log_)
                                             : errorResponse(parsed.status, parsed.reason);
      answer(c, std::move(response.bytes), response.keepAlive);
    } else {
      if (c.peerDone) c.dead = true;  // the client left without finishing a request
      return;
    }
  }
}

void HttpServer::answer(Connection& c, std::string bytes, bool keepAlive) {
  c.state = Connection::State::Sending;
  c.out = std::move(bytes);
  c.sent = 0;
  c.keepAlive = keepAlive;
  c.deadline = after(limits_.sendTimeoutMs);
  flush(c);  // most answers fit the socket buffer at once
}

void HttpServer::onWritable(Connection& c) {
  flush(c);
  if (!c.dead && c.state == Connection::State::Reading) advance(c);  // pipelined heads
  if (!c.dead) watch(c);
}

// Sends what the socket takes; once everything is sent, the connection
// waits for its next request or ends.
void HttpServer::flush(Connection& c) {
  while (c.sent < c.out.size()) {
    ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent,
                       MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      c.sent += static_cast<std::size_t>(n);
      c.deadline = after(limits_.sendTimeoutMs);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return;
    } else {
      c.dead = true;
      return;
    }
  }
  c.out.clear();
  if (!c.keepAlive || c.refused) {
    finish(c);
    return;
  }
  c.state = Connection::State::Reading;
  c.idle = true;
  c.deadline = after(limits_.idleTimeoutMs);
}

// Ends the answer side, then reads what the client still sends for a while:
// closing with unread input would reset the connection and could destroy the
// answer still in flight.
void HttpServer::finish(Connection& c) {
  ::shutdown(c.fd, SHUT_WR);
  c.state = Connection::State::Lingering;
  c.idle = false;
  c.in.clear();
  c.deadline = after(limits_.lingerMs);
}

void HttpServer::expire(Connection& c, Clock::time_point) {
  switch (c.state) {
    case Connection::State::Reading:
      if (c.idle || c.in.empty()) {
        c.dead = true;  // silent between requests or before the first: just close
      } else {
        answer(c, errorResponse(408, "request head incomplete").bytes, false);
      }
      break;
    case Connection::State::Refusing:
      answer(c, errorResponse(503, "too many connections").bytes, false);
      break;
    case Connection::State::Sending:
    case Connection::State::Lingering:
      c.dead = true;
      break;
  }
  if (!c.dead) watch(c);
}

void HttpServer::watch(Connection& c) {
  std::uint32_t wanted = c.state == Connection::State::Sending ? EPOLLOUT : EPOLLIN;
  if (wanted == c.events) return;
  epoll_event event{wanted, {.u64 = static_cast<std::uint64_t>(c.fd)}};
  if (::epoll_ctl(epollFd_, c.events == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, c.fd, &event) != 0) {
    c.dead = true;
    return;
  }
  c.events = wanted;
}

void HttpServer::drop(int fd) {
  auto found = connections_.find(fd);
  if (found == connections_.end()) return;
  if (found->second->refused)
    --refusing_;
  else
    --served_;
  ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
  // Forget the descriptor before closing it: once closed its number may be
  // handed to a new connection.
  connections_.erase(found);
  ::close(fd);
  updateListening();
}

}  // namespace zelo::host
