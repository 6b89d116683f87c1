/*
 * Runs programs as child processes, talks HTTP to them over loopback, and prepares assets,
 * directories and a display for the tests. runProcess and Child both start programs through spawn,
 * which gives each one its own process group: the first collects both output streams until they
 * end, the second hands out lines on request and lives until stop or its destructor. On the HTTP
 * side, httpExchange chains connectLoopback, sendAll and readReply, which can also be used one by
 * one to keep a connection open. Failures to set up a pipe, process or directory throw, while a
 * silent or closed peer gives an empty result. Time limits are fixed deadlines turned into poll
 * timeouts, so a slow trickle of data does not extend them.
 */
#include "test_support.h"

#include <arpa/inet.h>
#include <brotli/encode.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace zelo::test {
namespace {

using Clock = std::chrono::steady_clock;

// Never returns a negative number, because poll takes that as "wait forever". A deadline passed 5
// ms ago gives 0, which makes poll check once and return.
int remainingMs(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Starts from this process's environment and applies the overrides on top, so {"DISPLAY", ""}
// removes DISPLAY while the other variables stay. Entries are split at the first '=', so a value
// may itself contain one.
std::vector<std::string> mergedEnvironment(const Environment& overrides) {
  std::map<std::string, std::string> merged;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::size_t eq = entry.find('=');
    if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [name, value] : overrides) {
    if (value.empty()) merged.erase(name);
    else merged[name] = value;
  }
  std::vector<std::string> out;
  for (const auto& [name, value] : merged) out.push_back(name + "=" + value);
  return out;
}

// The result points into the given strings, which must stay alive and unchanged while it is used.
// The closing nullptr is the end mark that argv and envp need.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Starts argv with stdout (and, when errFd >= 0, stderr) on pipes.
pid_t spawn(std::vector<std::string> argv, const Environment& env, int outFd, int errFd) {
  std::vector<std::string> envStrings = mergedEnvironment(env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The pipe ends are close-on-exec, but the copies made by dup2 are not, so the child keeps them
  // only as its standard streams.
  posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  // With errFd at -1 the child shares the test's own standard error.
  if (errFd >= 0) posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
  // Own process group, so a time-out can end the child and its helpers.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 means a new group whose id is the child's pid, which is why kill(-pid) reaches the
  // whole group.
  posix_spawnattr_setpgroup(&attributes, 0);
  std::vector<char*> args = pointers(argv);
  std::vector<char*> envp = pointers(envStrings);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // posix_spawnp returns its error code directly. The throw waits until the actions and attributes
  // are destroyed, so a failed start leaks neither.
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

int exitStatus(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

}  // namespace

std::string brotliCompress(std::string_view data) {
  std::string out(BrotliEncoderMaxCompressedSize(data.size()), '\0');
  // Goes in as the room available and comes back as the compressed length, to which the string is
  // then cut.
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                             reinterpret_cast<const std::uint8_t*>(data.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data())))
    throw std::runtime_error("compression failed");
  out.resize(size);
  return out;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

MemoryTable::MemoryTable(std::initializer_list<std::pair<std::string, std::string>> files) {
  // The size kept beside the compressed bytes is that of the original content. A key given twice
  // keeps its last content.
  for (const auto& [key, content] : files) files_[key] = {brotliCompress(content), content.size()};
  rebuild();
}

void MemoryTable::corrupt(const std::string& key, std::string compressed) {
  // Only the bytes change; the recorded size stays that of the original content. An unknown key
  // throws std::out_of_range.
  files_.at(key).first = std::move(compressed);
  rebuild();
}

void MemoryTable::rebuild() {
  entries_.clear();
  for (const auto& [key, value] : files_) entries_.push_back({key, value.first, value.second});
}

ProcessResult runProcess(const std::vector<std::string>& argv, const Environment& env,
                         std::chrono::seconds timeout) {
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  pid_t pid = spawn(argv, env, out[1], err[1]);
  // The parent must drop its write ends, or the reads below would never see end of file and each
  // run would last until the time-out.
  close(out[1]);
  close(err[1]);
  ProcessResult result;
  Clock::time_point deadline = Clock::now() + timeout;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  // Both pipes are drained in one loop, because a child that fills one while the parent waits on
  // the other would block. The loop ends when both have reached end of file or the time is up.
  while (open > 0) {
    int n = poll(fds, 2, remainingMs(deadline));
    if (n == 0) {
      result.timedOut = true;
      kill(-pid, SIGKILL);
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // A closed pipe has fd -1, which poll skips. Any event counts, not just POLLIN, since a
      // hang-up may be the only sign that the stream has ended.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buf[4096];
      ssize_t got = read(fds[i].fd, buf, sizeof buf);
      if (got > 0) {
        sinks[i]->append(buf, static_cast<std::size_t>(got));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  // After a time-out one or both read ends are still open.
  for (pollfd& p : fds)
    if (p.fd >= 0) close(p.fd);
  int status = 0;
  // Reaps the child in either case; one killed at the time-out gives status -1.
  waitpid(pid, &status, 0);
  result.status = exitStatus(status);
  return result;
}

Child::Child(const std::vector<std::string>& argv, const Environment& env) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  pid_ = spawn(argv, env, out[1], -1);
  close(out[1]);
  out_ = out[0];
}

Child::~Child() {
  // stop() resets pid_, so a child that a test has already stopped is not signalled again.
  if (pid_ > 0) stop(SIGKILL, std::chrono::seconds(5));
  if (out_ >= 0) close(out_);
}

// Bytes read beyond the newline stay in pending_ for the next call: after reading "a\nb" it
// returns "a" and keeps "b". A time-out, or end of output without a newline, gives nullopt, and
// the partial line stays in pending_.
std::optional<std::string> Child::readLine(std::chrono::milliseconds timeout) {
  Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    std::size_t newline = pending_.find('\n');
    if (newline != std::string::npos) {
      std::string line = pending_.substr(0, newline);
      pending_.erase(0, newline + 1);
      return line;
    }
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, remainingMs(deadline)) <= 0) return std::nullopt;
    char buf[1024];
    ssize_t got = read(out_, buf, sizeof buf);
    if (got <= 0) return std::nullopt;
    pending_.append(buf, static_cast<std::size_t>(got));
  }
}

// Checks every 20 ms whether the child has ended. The requested signal goes to the child alone; if
// the timeout passes, SIGKILL goes to its whole group and the result is -1. A second call also
// returns -1, because pid_ is cleared once the child is reaped and its number may be reused.
int Child::stop(int signal, std::chrono::seconds timeout) {
  if (pid_ <= 0) return -1;
  kill(pid_, signal);
  Clock::time_point deadline = Clock::now() + timeout;
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(-pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    usleep(20'000);
  }
  pid_ = -1;
  return exitStatus(status);
}

namespace {

// The private X server of this test process, ended when the process ends.
class PrivateXServer {
 public:
  // A failure at any step leaves display_ empty, which testDisplay passes on as nullopt.
  PrivateXServer() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    constexpr int kDisplayFd = 3;  // where Xvfb writes the display number it chose
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kDisplayFd);
    std::vector<std::string> argv = {"Xvfb", "-displayfd", std::to_string(kDisplayFd),
                                     "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
    std::vector<char*> args = pointers(argv);
    int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, an Xvfb that exits early ends the read at once instead of
    // after 20 seconds.
    close(fds[1]);
    if (rc != 0) {
      pid_ = -1;
      close(fds[0]);
      return;
    }
    std::string number;
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
    pollfd p{fds[0], POLLIN, 0};
    // The newline marks a complete number: "12\n" becomes ":12", while "1" cut off by the deadline
    // is not used.
    while (!number.ends_with('\n') && poll(&p, 1, remainingMs(deadline)) > 0) {
      char c;
      if (read(fds[0], &c, 1) != 1) break;
      number.push_back(c);
    }
    close(fds[0]);
    if (number.ends_with('\n')) {
      number.pop_back();
      display_ = ":" + number;
    }
  }
  ~PrivateXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::optional<std::string>& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::optional<std::string> display_;
};

}  // namespace

// An empty DISPLAY counts as unset. The static server starts on the first call that needs it and
// is shared by later calls, so a failed start is not tried again.
std::optional<std::string> testDisplay() {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return std::string(display);
  static PrivateXServer server;
  return server.display();
}

std::string makeTempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/zelo-host-test-XXXXXX";
  // mkdtemp creates the directory and writes the chosen name over the X's in place, so pattern
  // then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

int connectLoopback(std::uint16_t port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  // A recv that runs into this limit returns -1, which readReply reports as nullopt.
  timeval limit{5, 0};  // no test waits forever on a silent server
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  return fd;
}

// Repeats after partial sends. MSG_NOSIGNAL keeps a closed peer from ending the test process with
// SIGPIPE; a failed send just returns, and the caller notices when reading the reply.
void sendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::optional<HttpReply> readReply(int fd, bool head) {
  // Byte by byte up to the end of the head, so that nothing of a following
  // response is consumed.
  std::string text;
  while (!text.ends_with("\r\n\r\n")) {
    char c;
    if (recv(fd, &c, 1, 0) != 1) return std::nullopt;
    text.push_back(c);
  }
  HttpReply reply;
  if (!text.starts_with("HTTP/1.1 ")) return std::nullopt;
  // In "HTTP/1.1 200 OK" the first nine characters are the version and a space, so characters 9 to
  // 11 are "200".
  reply.status = std::stoi(text.substr(9, 3));
  std::size_t pos = text.find("\r\n") + 2;
  // The last two bytes are the blank line that ends the head, so the loop stops before them.
  while (pos < text.size() - 2) {
    std::size_t end = text.find("\r\n", pos);
    std::string line = text.substr(pos, end - pos);
    std::size_t colon = line.find(':');
    std::string name = line.substr(0, colon);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t start = line.find_first_not_of(' ', colon + 1);
    // Spaces before the value are dropped, and a header with nothing after the colon is stored as
    // "". A repeated header keeps its last value.
    reply.headers[name] = start == std::string::npos ? "" : line.substr(start);
    pos = end + 2;
  }
  // A reply to HEAD may still announce a content-length, and waiting for that body would run into
  // the receive limit.
  if (head) return reply;
  // The body length comes from this header alone; a reply without it makes at() throw.
  std::size_t length = std::stoul(reply.headers.at("content-length"));
  reply.body.resize(length);
  std::size_t got = 0;
  while (got < length) {
    ssize_t n = recv(fd, reply.body.data() + got, length - got, 0);
    if (n <= 0) return std::nullopt;
    got += static_cast<std::size_t>(n);
  }
  return reply;
}

// Readable with zero bytes means end of stream. A waiting byte gives false and is consumed.
bool peerClosed(int fd) {
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, 2000) <= 0) return false;
  char c;
  return recv(fd, &c, 1, 0) == 0;
}

std::optional<HttpReply> httpExchange(std::uint16_t port, std::string_view request, bool head) {
  int fd = connectLoopback(port);
  if (fd < 0) return std::nullopt;
  sendAll(fd, request);
  auto reply = readReply(fd, head);
  close(fd);
  return reply;
}

}  // namespace zelo::test
