// One program per data directory: the lock, the request to show the running
// window, and what happens when the holder is gone.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "app/single_instance.h"
#include "test_support.h"

namespace zelo::host {
namespace {

using namespace std::chrono_literals;
using Role = SingleInstance::Role;

// The tests claim a temporary directory through SingleInstance::claim and check the role that
// comes back: Primary for the holder, Secondary for a start whose request the holder answered,
// Failed with a message otherwise. Tests that expect Secondary need somebody serving the primary's
// listening socket, so they run an Answering thread beside it. Scopes carry meaning here: ending a
// SingleInstance gives up the lock, and an Answering is declared after the primary it refers to so
// that its thread is joined first.
class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test::makeTempDir(); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

// The primary's side of the event loop: answers requests until told to stop.
class Answering {
 public:
  explicit Answering(SingleInstance& primary)
      : thread_([this, &primary] {
          while (!stop_) {
            pollfd p{primary.listenFd(), POLLIN, 0};
            // The 20 ms limit brings the loop back to stop_ when no request comes; with an endless
            // poll the join in the destructor could hang.
            if (poll(&p, 1, 20) > 0) primary.answerRequest([this] { ++shown_; });
          }
        }) {}
  ~Answering() {
    // Set before the join, or the loop would never end.
    stop_ = true;
    thread_.join();
  }
  int shown() const { return shown_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> shown_{0};
  // Declared last so that the flag and the counter are initialized before the thread that uses
  // them starts.
  std::thread thread_;
};

TEST_F(SingleInstanceTest, SecondStartAsksTheFirstToShowItsWindow) {
  SingleInstance first = SingleInstance::claim(dir_);
  ASSERT_EQ(first.role(), Role::Primary) << first.error();
  ASSERT_GE(first.listenFd(), 0) << first.error();
  Answering answering(first);
  for (int i = 1; i <= 2; ++i) {
    SingleInstance again = SingleInstance::claim(dir_);
    EXPECT_EQ(again.role(), Role::Secondary) << again.error();
    // Read right after claim returns, so the primary must have counted the request before the
    // second start learns its role: 1 after the first round, 2 after the second.
    EXPECT_EQ(answering.shown(), i);
  }
}

TEST_F(SingleInstanceTest, ASilentHolderIsReportedNotWaitedForever) {
  SingleInstance first = SingleInstance::claim(dir_);
  ASSERT_EQ(first.role(), Role::Primary);
  // Nobody answers the first one's socket.
  SingleInstance second = SingleInstance::claim(dir_, 300ms);
  EXPECT_EQ(second.role(), Role::Failed);
  EXPECT_NE(second.error().find("Zelo is already running on " + dir_), std::string::npos)
      << second.error();
}

// Whatever stands under the lock's name that is not a regular file is
// replaced by one, and the lock then works as ever.
TEST_F(SingleInstanceTest, ALockThatIsNoRegularFileIsReplaced) {
  std::string lock = dir_ + "/instance.lock";
  struct Thing {
    const char* name;
    std::function<void()> make;
  };
  const Thing things[] = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
      {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", lock); }},
      {"empty directory", [&] { std::filesystem::create_directory(lock); }},
  };
  for (const Thing& thing : things) {
    thing.make();
    {
      SingleInstance first = SingleInstance::claim(dir_);
      ASSERT_EQ(first.role(), Role::Primary) << thing.name << ": " << first.error();
      // symlink_status does not follow links, so a link left in place would be seen as a link and
      // not judged by its target.
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lock)))
          << thing.name;
      Answering answering(first);
      SingleInstance again = SingleInstance::claim(dir_);
      EXPECT_EQ(again.role(), Role::Secondary) << thing.name << ": " << again.error();
    }
    // The inner scope has ended the thread and both instances; the name must be free before the
    // next thing can be made under it.
    std::filesystem::remove_all(lock);
  }
  // Replacing the link must remove the link itself, not the device it points to.
  EXPECT_TRUE(std::filesystem::exists("/dev/zero"));
}

TEST_F(SingleInstanceTest, ANonEmptyDirectoryAsLockIsReportedNotRemoved) {
  std::string lock = dir_ + "/instance.lock";
  std::filesystem::create_directories(lock + "/inside");
  SingleInstance first = SingleInstance::claim(dir_);
  EXPECT_EQ(first.role(), Role::Failed);
  EXPECT_NE(first.error().find("which is not a regular file"), std::string::npos) << first.error();
  EXPECT_TRUE(std::filesystem::exists(lock + "/inside"));
}

TEST_F(SingleInstanceTest, TheLockIsFreeOnceTheHolderEnds) {
  {
    SingleInstance first = SingleInstance::claim(dir_);
    ASSERT_EQ(first.role(), Role::Primary);
  }
  // Ending the holder takes its socket file away too, not just the lock.
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/instance.sock"));
  SingleInstance next = SingleInstance::claim(dir_);
  EXPECT_EQ(next.role(), Role::Primary) << next.error();
}

TEST_F(SingleInstanceTest, ACrashedRunsSocketFileDoesNotStandInTheWay) {
  // A crash leaves the socket file but no lock (the kernel drops it).
  std::ofstream(dir_ + "/instance.sock") << "stale";
  SingleInstance first = SingleInstance::claim(dir_);
  ASSERT_EQ(first.role(), Role::Primary);
  // A file already under the socket's name makes bind fail, so a valid descriptor shows that the
  // stale one was cleared first.
  EXPECT_GE(first.listenFd(), 0) << first.error();
  Answering answering(first);
  EXPECT_EQ(SingleInstance::claim(dir_).role(), Role::Secondary);
}

TEST_F(SingleInstanceTest, AStrangerOnTheSocketIsNotARequest) {
  SingleInstance first = SingleInstance::claim(dir_);
  ASSERT_GE(first.listenFd(), 0);
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string path = dir_ + "/instance.sock";
  // The extra byte copies the terminating null; the whole path has to fit into sun_path.
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // The kernel queues the connection on the listening socket, so connect returns before the
  // primary accepts and one thread can play both sides.
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  test::sendAll(fd, "GET / HTTP/1.1\r\n");
  bool shown = false;
  EXPECT_FALSE(first.answerRequest([&] { shown = true; }));
  EXPECT_FALSE(shown);
  close(fd);
}

TEST_F(SingleInstanceTest, MissingDirectoryFailsWithMessage) {
  SingleInstance instance = SingleInstance::claim(dir_ + "/absent");
  EXPECT_EQ(instance.role(), Role::Failed);
  EXPECT_NE(instance.error().find("cannot open " + dir_ + "/absent/instance.lock"),
            std::string::npos)
      << instance.error();
}

}  // namespace
}  // namespace zelo::host
