#include "app/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

namespace zelo::host {
namespace {

using Clock = std::chrono::steady_clock;

// Both sides know these texts, so the length alone marks the end of a message: 5 bytes for the
// request, 6 for the answer.
constexpr std::string_view kRequest = "show\n";
constexpr std::string_view kAnswer = "shown\n";
constexpr int kExchangeMs = 2000;  // a primary answers at once; this only bounds a stuck one

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

bool socketAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // Equality is refused too, because the terminating zero needs a place: a 108-byte sun_path holds
  // at most 107 characters.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// send() may take only part of the bytes, so the rest is sent again. MSG_NOSIGNAL turns a closed
// peer into an error return instead of a SIGPIPE that would end the process.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Reads until `expected` has arrived whole or the time is up.
bool readExpected(int fd, std::string_view expected, int timeoutMs) {
  // One deadline covers the whole message, so a peer sending single bytes cannot stretch the wait.
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string got;
  while (got.size() < expected.size()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd p{fd, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[16];
    // Never asks for more than is still lacking: with 3 of 5 bytes read, at most 2. MSG_DONTWAIT
    // keeps a false wakeup from blocking past the deadline.
    ssize_t n = ::recv(fd, buffer, std::min(sizeof buffer, expected.size() - got.size()),
                       MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return got == expected;
}

// Asks the primary listening at `path` to show its window.
bool askPrimary(const std::string& path, std::string& error) {
  sockaddr_un address;
  if (!socketAddress(path, address)) {
    error = "the path " + path + " is too long for a local socket";
    return false;
  }
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = systemError("cannot create a socket");
    return false;
  }
  bool answered = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                  writeAll(fd, kRequest) && readExpected(fd, kAnswer, kExchangeMs);
  if (!answered) error = "the running Zelo did not answer on " + path;
  ::close(fd);
  return answered;
}

// The lock file, opened only as a regular file: anything else under its name
// (a FIFO, a link to a device, an empty directory) is left from something
// broken and is replaced, as a damaged file would be.
int openLockFile(const std::string& path, std::string& error) {
  constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = ::open(path.c_str(), kFlags | O_CREAT, 0600);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
    if (fd < 0 && errno != ELOOP && errno != EISDIR && errno != ENXIO) break;
    if (fd >= 0) ::close(fd);
    struct stat there {};
    if (::lstat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode) &&
        (S_ISDIR(there.st_mode) ? ::rmdir(path.c_str()) : ::unlink(path.c_str())) != 0) {
      error = systemError("cannot replace " + path + ", which is not a regular file");
      return -1;
    }
    // Made with O_EXCL: another start replacing it at the same time makes it only once.
    fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = systemError("cannot open " + path);
  return -1;
}

}  // namespace

SingleInstance SingleInstance::claim(const std::string& dataDir,
                                     std::chrono::milliseconds timeout) {
  SingleInstance instance;
  instance.socketPath_ = dataDir + "/instance.sock";
  std::string lockPath = dataDir + "/instance.lock";
  instance.lockFd_ = openLockFile(lockPath, instance.error_);
  if (instance.lockFd_ < 0) return instance;
  Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    if (::flock(instance.lockFd_, LOCK_EX | LOCK_NB) == 0) break;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      instance.error_ = systemError("cannot lock " + lockPath);
      return instance;
    }
    // Taken: the holder may still be binding its socket or already leaving,
    // so both the request and the lock are tried again until the time is up.
    std::string error;
    if (askPrimary(instance.socketPath_, error)) {
      instance.role_ = Role::Secondary;
      return instance;
    }
    if (Clock::now() >= deadline) {
      instance.error_ = "Zelo is already running on " + dataDir + ", but " + error;
      return instance;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  instance.role_ = Role::Primary;
  // Holding the lock, any socket file left here is a crashed run's.
  ::unlink(instance.socketPath_.c_str());
  sockaddr_un address;
  int fd = -1;
  if (!socketAddress(instance.socketPath_, address)) {
    instance.error_ = "the path " + instance.socketPath_ + " is too long for a local socket";
  } else if ((fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) < 0 ||
             ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
             ::listen(fd, 8) != 0) {
    instance.error_ = systemError("cannot listen on " + instance.socketPath_);
    if (fd >= 0) ::close(fd);
  } else {
    instance.listenFd_ = fd;
  }
  return instance;
}

// The source's descriptors become -1, so its destructor neither removes the socket file nor
// releases the lock now owned here.
SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : role_(other.role_),
      error_(std::move(other.error_)),
      lockFd_(std::exchange(other.lockFd_, -1)),
      listenFd_(std::exchange(other.listenFd_, -1)),
      socketPath_(std::move(other.socketPath_)) {}

SingleInstance::~SingleInstance() {
  if (listenFd_ >= 0) {
    // Removed while the lock is still held, so it never belongs to a newer primary.
    ::unlink(socketPath_.c_str());
    ::close(listenFd_);
  }
  if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
}

bool SingleInstance::answerRequest(const std::function<void()>& show) {
  int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return false;
  bool valid = readExpected(fd, kRequest, kExchangeMs);
  if (valid) {
    // Shown before answering, so the answer tells the other start that show() has returned. It
    // waits only kExchangeMs, so show() must be quick.
    show();
    writeAll(fd, kAnswer);
  }
  ::close(fd);
  return valid;
}

}  // namespace zelo::host
