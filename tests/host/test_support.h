// Helpers shared by the host tests: in-memory asset tables, child processes
// and a minimal HTTP client over loopback sockets.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <initializer_list>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/asset_table.h"

namespace zelo::test {

std::string brotliCompress(std::string_view data);

std::string readFile(const std::string& path);

// An asset table built in memory from (key, content) pairs.
class MemoryTable {
 public:
  MemoryTable(std::initializer_list<std::pair<std::string, std::string>> files);
  // Replaces the stored bytes of `key` (to model a damaged entry).
  void corrupt(const std::string& key, std::string compressed);
  host::AssetTable table() const { return entries_; }

 private:
  void rebuild();
  std::map<std::string, std::pair<std::string, std::size_t>> files_;  // key -> compressed, size
  std::vector<host::AssetEntry> entries_;
};

struct ProcessResult {
  int status = -1;  // exit status, or -1 when killed by a signal
  bool timedOut = false;
  std::string out;
  std::string err;
};

using Environment = std::map<std::string, std::string>;  // overrides; "" value unsets

// Runs argv to completion (killing it after `timeout`) and collects its output.
ProcessResult runProcess(const std::vector<std::string>& argv, const Environment& env,
                         std::chrono::seconds timeout);

// A running child whose standard output is read line by line.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const Environment& env);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  std::optional<std::string> readLine(std::chrono::milliseconds timeout);
  // Sends `signal` and waits for the exit status (-1 when killed by a signal).
  int stop(int signal, std::chrono::seconds timeout);

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string pending_;
};

// An X display for window tests: $DISPLAY when set, otherwise a private
// Xvfb started once per test process (Xvfb -displayfd picks a free display
// number atomically, so parallel test runs cannot collide); nullopt when
// neither is available.
std::optional<std::string> testDisplay();

// A fresh directory under the system's temporary directory.
std::string makeTempDir();

struct HttpReply {
  int status = 0;
  std::map<std::string, std::string> headers;  // lower-case names
  std::string body;
};

// Connects to 127.0.0.1:port; -1 on failure.
int connectLoopback(std::uint16_t port);
void sendAll(int fd, std::string_view bytes);
// Reads one response; `head` means the request was HEAD (no body follows).
std::optional<HttpReply> readReply(int fd, bool head = false);
// True when the peer closed the connection (reads end of stream) within 2 s.
bool peerClosed(int fd);
// One request on a fresh connection.
std::optional<HttpReply> httpExchange(std::uint16_t port, std::string_view request,
                                      bool head = false);

}  // namespace zelo::test
