#include "serve/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

#include "serve/http_request.h"
#include "serve/http_response.h"

namespace zelo::host {
namespace {

using Clock = std::chrono::steady_clock;

enum class ReadOutcome { Head, Closed, TimedOut, TooLarge };

int millisecondsLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for `events` on fd; false on time-out or error.
bool waitFor(int fd, short events, int timeoutMs) {
  pollfd p{fd, events, 0};
  for (;;) {
    int n = ::poll(&p, 1, timeoutMs);
    if (n < 0 && errno == EINTR) continue;
    return n > 0;
  }
}

bool sendAll(int fd, std::string_view bytes, int timeoutMs) {
  while (!bytes.empty()) {
    ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitFor(fd, POLLOUT, timeoutMs)) return false;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return false;
    }
  }
  return true;
}

// Reads until `buffer` holds a complete request head, which is moved to
// `head` (without its closing empty line); bytes after it stay in `buffer`
// for the next request of the connection.
ReadOutcome readHead(int fd, std::string& buffer, std::string& head, const ServerLimits& limits) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limits.headDeadlineMs);
  for (;;) {
    // Empty lines before a request line are tolerated.
    while (buffer.starts_with("\r\n")) buffer.erase(0, 2);
    std::size_t end = buffer.find("\r\n\r\n");
    if (end != std::string::npos && end + 4 > limits.maxHeadBytes) return ReadOutcome::TooLarge;
    if (end != std::string::npos) {
      head = buffer.substr(0, end + 2);
      buffer.erase(0, end + 4);
      return ReadOutcome::Head;
    }
    if (buffer.size() > limits.maxHeadBytes) return ReadOutcome::TooLarge;
    int wait = std::min(limits.idleTimeoutMs, millisecondsLeft(deadline));
    if (!waitFor(fd, POLLIN, wait)) return ReadOutcome::TimedOut;
    char chunk[4096];
    ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) return ReadOutcome::Closed;
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace

HttpServer::HttpServer(AssetTable table, ServerLimits limits, LogLine log)
    : table_(table), limits_(limits), log_(std::move(log)) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
  }
}

HttpServer::~HttpServer() {
  for (int fd : {listenFd_, wakeRead_, wakeWrite_})
    if (fd >= 0) ::close(fd);
}

std::optional<std::uint16_t> HttpServer::listen(std::uint16_t port, std::string& error) {
  if (wakeRead_ < 0) {
    error = std::string("cannot create a pipe: ") + std::strerror(errno);
    return std::nullopt;
  }
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, 64) != 0 ||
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
  pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
  for (;;) {
    int n = ::poll(fds, 2, -1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || fds[1].revents != 0) break;
    if (fds[0].revents != 0) acceptOne();
  }
  // Wake every connection thread out of its wait and let it finish.
  std::unique_lock lock(mutex_);
  for (int fd : connections_) ::shutdown(fd, SHUT_RDWR);
  ended_.wait(lock, [this] { return connections_.empty(); });
}

void HttpServer::acceptOne() {
  int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) {
    // Out of descriptors: back off instead of spinning on the ready socket.
    if (errno == EMFILE || errno == ENFILE)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (connections_.size() < limits_.maxConnections) {
      connections_.insert(fd);
      try {
        std::thread([this, fd] { serveConnection(fd); }).detach();
        return;
      } catch (const std::system_error&) {
        connections_.erase(fd);  // no thread to be had: refuse like a full server
      }
    }
  }
  sendAll(fd, errorResponse(503, "too many connections").bytes, 1000);
  ::close(fd);
}

void HttpServer::serveConnection(int fd) {
  std::string buffer;
  std::string head;
  for (;;) {
    ReadOutcome outcome = readHead(fd, buffer, head, limits_);
    HttpResponse response;
    if (outcome == ReadOutcome::Head) {
      HttpParseResult parsed = parseRequestHead(head);
      response = parsed.request ? respondToRequest(table_, *parsed.request, log_)
                                : errorResponse(parsed.status, parsed.reason);
    } else if (outcome == ReadOutcome::TooLarge) {
      response = errorResponse(431, "request head too large");
    } else if (outcome == ReadOutcome::TimedOut && !buffer.empty()) {
      response = errorResponse(408, "request head incomplete");
    } else {
      break;  // closed by the client, or idle between requests
    }
    if (!sendAll(fd, response.bytes, limits_.sendTimeoutMs) || !response.keepAlive) break;
  }
  endConnection(fd);
}

void HttpServer::endConnection(int fd) {
  // Closing with unread input would reset the connection and could destroy
  // an error answer still in flight: signal the end, then drain briefly.
  ::shutdown(fd, SHUT_WR);
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(500);
  char sink[4096];
  while (Clock::now() < deadline && waitFor(fd, POLLIN, millisecondsLeft(deadline)) &&
         ::recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
  }
  // Forget the descriptor before closing it: once closed its number may be
  // handed to a new connection.
  std::lock_guard lock(mutex_);
  connections_.erase(fd);
  ::close(fd);
  ended_.notify_all();
}

}  // namespace zelo::host
