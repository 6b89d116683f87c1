// One window per data directory: two windows on one store would overwrite
// each other's saves. The first start takes a lock file in the data
// directory and listens on a local socket beside it; a later start finds the
// lock taken and asks, through the socket, for the running window to come to
// the front instead of opening its own.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace zelo::host {

class SingleInstance {
 public:
  enum class Role {
    Primary,    // holds the lock: open the window and answer listenFd()
    Secondary,  // another program holds the lock and was asked to show its window
    Failed,     // neither: error() says why
  };

  // Claims `dataDir` (which must exist). When another program holds it,
  // asks that program to show its window, waiting up to `timeout` for it to
  // answer (it may still be starting, or just ending: then this start may
  // become the primary after all).
  static SingleInstance claim(const std::string& dataDir,
                              std::chrono::milliseconds timeout = std::chrono::seconds(5));

  SingleInstance(SingleInstance&& other) noexcept;
  SingleInstance& operator=(SingleInstance&&) = delete;
  SingleInstance(const SingleInstance&) = delete;
  ~SingleInstance();

  Role role() const { return role_; }
  const std::string& error() const { return error_; }

  // Primary: readable when another start is asking for the window; -1 when
  // the socket could not be set up (the lock still keeps others out).
  int listenFd() const { return listenFd_; }

  // Primary, when listenFd() is readable: reads one request, calls `show`
  // for it and acknowledges it. False when the request was not one.
  bool answerRequest(const std::function<void()>& show);

 private:
  SingleInstance() = default;

  Role role_ = Role::Failed;
  std::string error_;
  int lockFd_ = -1;
  int listenFd_ = -1;
  std::string socketPath_;
};

}  // namespace zelo::host
