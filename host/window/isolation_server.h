// The loopback server behind the window's first page. WebKitGTK makes a web
// process cross-origin isolated only when a navigation response that came
// over the network carries COOP and COEP; responses of the window's own
// scheme never do, although they send both headers. So the window opens one
// small page over http://127.0.0.1 (in a process then isolated) and that
// page goes on to zelo://localhost in the same process. The server lives
// until the interface's origin has loaded.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zelo::host {

class HttpServer;

class IsolationServer {
 public:
  // Listens on a free loopback port and serves on a thread of its own;
  // nullopt with `error` saying why when no port could be bound.
  static std::optional<IsolationServer> start(std::string& error);

  IsolationServer(IsolationServer&&) noexcept;
  IsolationServer& operator=(IsolationServer&&) noexcept;
  ~IsolationServer();  // stops serving

  // The first page's address, e.g. "http://127.0.0.1:40123/".
  const std::string& url() const { return url_; }

 private:
  struct Running;
  explicit IsolationServer(std::unique_ptr<Running> running, std::string url);

  std::unique_ptr<Running> running_;
  std::string url_;
};

}  // namespace zelo::host
