// `zelo --serve`: the asset table over HTTP/1.1 on 127.0.0.1 only, for any
// browser and for the interface's browser tests. One thread runs an event
// loop over every connection, so a slow or silent client holds a descriptor
// and a buffer, never a thread, and cannot keep others waiting. Each
// connection has deadlines: for its request head, while idle between
// requests, and while its answer is being sent.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/asset_lookup.h"
#include "assets/asset_table.h"

namespace zelo::host {

struct ServerLimits {
  std::size_t maxHeadBytes = 16 * 1024;
  std::size_t maxConnections = 512;  // connections being served or kept alive
  std::size_t maxRefusals = 64;      // connections over the limit whose request is read for a 503
  int idleTimeoutMs = 5'000;         // silence allowed before and within a request head
  int headDeadlineMs = 5'000;        // whole time allowed for one request head
  int sendTimeoutMs = 30'000;        // stall allowed while sending
  int refusalReadMs = 1'000;         // time given to a refused client to send its request
  int lingerMs = 500;                // reading what a client still sends after the last answer
};

class HttpServer {
 public:
  explicit HttpServer(AssetTable table, ServerLimits limits = {}, LogLine log = logToStderr);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds 127.0.0.1:port (0 picks a free port) and returns the bound port,
  // or nullopt with `error` saying why.
  std::optional<std::uint16_t> listen(std::uint16_t port, std::string& error);

  // Serves until stop(); returns once every connection has been closed.
  void run();

  // Makes run() return. Async-signal-safe, callable from any thread.
  void stop();

 private:
  struct Connection;
  using Clock = std::chrono::steady_clock;

  void acceptAll();
  void admit(int fd);
  bool evictIdle();
  void onReadable(Connection& c);
  void onWritable(Connection& c);
  void flush(Connection& c);
  void advance(Connection& c);
  void answer(Connection& c, std::string bytes, bool keepAlive);
  void expire(Connection& c, Clock::time_point now);
  void watch(Connection& c);
  void finish(Connection& c);
  void drop(int fd);
  int nextTimeoutMs() const;
  void updateListening();

  AssetTable table_;
  ServerLimits limits_;
  LogLine log_;
  int listenFd_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  int epollFd_ = -1;
  bool listening_ = false;
  std::size_t served_ = 0;   // connections counted against maxConnections
  std::size_t refusing_ = 0;  // connections being refused
  std::map<int, std::unique_ptr<Connection>> connections_;
};

}  // namespace zelo::host
