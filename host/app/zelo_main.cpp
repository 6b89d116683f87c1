/*
 * Turns the command line into one action: print help or the version, serve over HTTP, or open the
 * window. parseCommand fills a Command or an error text, and zeloMain tests its fields in a fixed
 * order. serve() blocks in run() until a signal handler stops the server through runningServer.
 * The exit status is 2 for bad arguments and 1 when listening fails; the window's status is passed
 * on as it is.
 */
#include "app/zelo_main.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_config.h"
#include "serve/http_server.h"
#include "window/window.h"

namespace zelo::host {
namespace {

constexpr std::string_view kUsage =
    "Zelo keeps your artifact collection and finds the best artifacts for your characters.\n"
    "usage:\n"
    "  zelo                  open the window (or bring the running one to the front)\n"
    "  zelo --serve [PORT]   serve the interface on http://127.0.0.1:PORT/ for a browser\n"
    "                        (PORT 0 or absent: a free port)\n"
    "  zelo --version        print the version\n"
    "  zelo --help           print this help\n"
    "Your data is kept in $XDG_DATA_HOME/zelo (normally ~/.local/share/zelo).\n"
    "test only:\n"
    "  --exit-after-load     close the window once the start page has loaded\n"
    "  --probe-js CODE       with --exit-after-load: run CODE in the loaded page as the body\n"
    "                        of an async function and print \"probe: <JSON result>\"\n";

constexpr int kUsageError = 2;

struct Command {
  bool serve = false;
  std::uint16_t port = 0;
  bool help = false;
  bool version = false;
  WindowOptions window;
};

// Accepts digits only, without sign or spaces. The limit of five characters keeps the value at
// 99999 or less, so it cannot overflow; "70000" passes the loop and is refused by the range check.
std::optional<std::uint16_t> parsePort(std::string_view text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + unsigned(c - '0');
  }
  if (value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

std::optional<Command> parseCommand(int argc, char** argv, std::string& error) {
  Command command;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--serve") {
      command.serve = true;
      // The port is optional: a following argument that starts with "-" is left for the next turn
      // of the loop, so "--serve --version" keeps port 0, while "--serve abc" is an error.
      if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("-")) {
        auto port = parsePort(argv[++i]);
        if (!port) {
          error = "invalid port '" + std::string(argv[i]) + "' (expected 0 to 65535)";
          return std::nullopt;
        }
        command.port = *port;
      }
    } else if (arg == "--exit-after-load") {
      command.window.exitAfterLoad = true;
    } else if (arg == "--probe-js" && i + 1 < argc) {
      command.window.probeScript = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      command.help = true;
    } else if (arg == "--version") {
      command.version = true;
    } else {
      error = "unknown argument '" + std::string(arg) + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop, so the two options may come in either order.
  if (command.window.probeScript && !command.window.exitAfterLoad) {
    error = "--probe-js needs --exit-after-load";
    return std::nullopt;
  }
  if (command.serve && (command.window.exitAfterLoad || command.window.probeScript)) {
    error = "--serve opens no window";
    return std::nullopt;
  }
  return command;
}

// Atomic because a signal handler reads it; null whenever no server is running.
std::atomic<HttpServer*> runningServer{nullptr};

extern "C" void stopServing(int) {
  if (HttpServer* server = runningServer.load()) server->stop();
}

int serve(AssetTable table, std::uint16_t port) {
  HttpServer server(table);
  std::string error;
  std::optional<std::uint16_t> bound = server.listen(port, error);
  if (!bound) {
    std::fprintf(stderr, "zelo: %s\n", error.c_str());
    return 1;
  }
  runningServer = &server;
  std::signal(SIGINT, stopServing);
  std::signal(SIGTERM, stopServing);
  // Prints the port actually bound, which differs from the requested one when that was 0.
  std::printf("serving on http://127.0.0.1:%u/\n", static_cast<unsigned>(*bound));
  // Output to a pipe is buffered, and run() blocks: without the flush a reader would not see the
  // address while the server runs.
  std::fflush(stdout);
  server.run();
  // The server is a local object, so the pointer is cleared before it is destroyed.
  runningServer = nullptr;
  return 0;
}

}  // namespace

int zeloMain(int argc, char** argv, AssetTable table) {
  std::string error;
  std::optional<Command> command = parseCommand(argc, argv, error);
  if (!command) {
    std::fprintf(stderr, "zelo: %s\n%.*s", error.c_str(), static_cast<int>(kUsage.size()),
                 kUsage.data());
    return kUsageError;
  }
  // Help goes before version, and both before serving: "--version --help" prints only the usage.
  if (command->help) {
    std::printf("%.*s", static_cast<int>(kUsage.size()), kUsage.data());
    return 0;
  }
  if (command->version) {
    std::printf("%.*s %.*s\n", static_cast<int>(kAppConfig.programName.size()),
                kAppConfig.programName.data(), static_cast<int>(kAppConfig.version.size()),
                kAppConfig.version.data());
    return 0;
  }
  if (command->serve) return serve(table, command->port);
  return runWindow(kAppConfig, table, command->window);
}

}  // namespace zelo::host
