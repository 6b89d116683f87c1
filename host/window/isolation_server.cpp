/*
 * Runs an HttpServer on a thread of its own for as long as the IsolationServer lives. The thread
 * keeps a raw pointer to the server, so both sit in a heap-allocated Running whose address
 * survives moves of its owner.
 */
#include "window/isolation_server.h"

#include <thread>

#include "assets/isolation_assets.h"
#include "serve/http_server.h"

namespace zelo::host {

struct IsolationServer::Running {
  HttpServer server{isolationAssets(), ServerLimits{}, [](std::string_view) {}};
  std::thread thread;

  // run() returns only after stop(), so joining first would wait forever. The thread is not
  // joinable when listen() failed.
  ~Running() {
    server.stop();
    if (thread.joinable()) thread.join();
  }
};

std::optional<IsolationServer> IsolationServer::start(std::string& error) {
  auto running = std::make_unique<Running>();
  std::optional<std::uint16_t> port = running->server.listen(0, error);
  if (!port) return std::nullopt;
  running->thread = std::thread([server = &running->server] { server->run(); });
  return IsolationServer(std::move(running),
                         "http://127.0.0.1:" + std::to_string(*port) + "/");
}

IsolationServer::IsolationServer(std::unique_ptr<Running> running, std::string url)
    : running_(std::move(running)), url_(std::move(url)) {}
IsolationServer::IsolationServer(IsolationServer&&) noexcept = default;
IsolationServer& IsolationServer::operator=(IsolationServer&&) noexcept = default;
IsolationServer::~IsolationServer() = default;

}  // namespace zelo::host
