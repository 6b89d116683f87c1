// The host's own files in the data directory: only regular files are read,
// and a directory nothing can be written to is found before it is used.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/data_files.h"
#include "test_support.h"

namespace zelo::host {
namespace {

TEST(DataFiles, ReadsOnlyRegularFilesWithinTheBound) {
  std::string dir = test::makeTempDir();
  std::ofstream(dir + "/small") << "abc";
  std::ofstream(dir + "/large") << std::string(100, 'x');
  ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir + "/zero");
  std::filesystem::create_symlink(dir + "/small", dir + "/link");
  EXPECT_EQ(readRegularFile(dir + "/small", 99), "abc");
  EXPECT_EQ(readRegularFile(dir + "/link", 99), "abc");  // a link to a regular file is one
  EXPECT_EQ(readRegularFile(dir + "/large", 100), std::string(100, 'x'));
  for (const char* name : {"large", "fifo", "zero", "missing", ""})
    EXPECT_FALSE(readRegularFile(dir + "/" + name, 99)) << name;
  std::filesystem::remove_all(dir);
}

TEST(DataFiles, ADirectoryThatTakesNoFileIsReportedByName) {
  std::string dir = test::makeTempDir();
  std::string error;
  EXPECT_TRUE(canWriteIn(dir, error)) << error;
  EXPECT_TRUE(std::filesystem::is_empty(dir));  // the probe is gone again
  std::ofstream(dir + "/file") << "x";
  for (std::string place : {dir + "/missing", dir + "/file"}) {
    EXPECT_FALSE(canWriteIn(place, error)) << place;
    EXPECT_NE(error.find("the data directory " + place + " is not writable ("), std::string::npos)
        << error;
  }
  // Root writes through the permission bits, so this part only shows for other users.
  if (::geteuid() != 0) {
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read |
                                          std::filesystem::perms::owner_exec);
    EXPECT_FALSE(canWriteIn(dir, error));
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zelo::host
