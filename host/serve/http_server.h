// `zelo --serve`: the asset table over HTTP/1.1 on 127.0.0.1 only, for any
// browser and for the interface's browser tests. One thread per connection,
// bounded in number; every read and write has a time limit.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "assets/asset_lookup.h"
#include "assets/asset_table.h"

namespace zelo::host {

struct ServerLimits {
  std::size_t maxHeadBytes = 16 * 1024;
  std::size_t maxConnections = 64;
  int idleTimeoutMs = 10'000;   // silence allowed before and within a request head
  int headDeadlineMs = 30'000;  // whole time allowed for one request head
  int sendTimeoutMs = 30'000;   // stall allowed while sending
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

  // Serves until stop(); returns once every connection has ended.
  void run();

  // Makes run() return. Async-signal-safe, callable from any thread.
  void stop();

 private:
  void acceptOne();
  void serveConnection(int fd);
  void endConnection(int fd);

  AssetTable table_;
  ServerLimits limits_;
  LogLine log_;
  int listenFd_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::mutex mutex_;
  std::condition_variable ended_;
  std::set<int> connections_;  // open client sockets, each with its own thread
};

}  // namespace zelo::host
