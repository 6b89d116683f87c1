// The window's remembered geometry: fitted to the screen, written and read
// back, and damaged files ignored rather than obeyed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "test_support.h"
#include "window/window_geometry.h"

namespace zelo::host {
namespace {

// These tests follow a window geometry from screen to disk and back. minimumOn cuts the smallest
// allowed size to the screen, fitToScreen turns a saved geometry, or none, into one that fits,
// formatGeometry and parseGeometry convert it to and from text, and saveGeometry and loadGeometry
// keep it in a file. The fitting and text tests run over tables of values, while the file tests
// each work in a temporary directory that they remove at the end.
constexpr Size kPreferred{1280, 800};
constexpr Size kMinimum{800, 560};

// Uses one width and height for both the size and the placed rectangle, so the two agree; a
// geometry without a position is spelled out with std::nullopt instead.
WindowGeometry at(int x, int y, int width, int height, bool maximized = false) {
  return {{width, height}, Rect{x, y, width, height}, maximized};
}

TEST(WindowGeometry, FitsTheScreen) {
  struct Case {
    const char* name;
    std::optional<WindowGeometry> saved;
    Rect screen;
    WindowGeometry expected;
  };
  const Rect wide{0, 0, 1920, 1080};
  const Rect small{0, 0, 1024, 768};
  const Rect tiny{0, 0, 640, 480};
  const Rect right{1920, 0, 1280, 1024};  // a second monitor to the right
  // The size is settled before the position, because the room left for x and y depends on it. A
  // 900x700 window at 1800,900 on the wide screen can start no further than 1920 - 900 = 1020 and
  // 1080 - 700 = 380. On the right monitor x runs from 1920 to 1920 + 1280 - 1000 = 2200, so 5000
  // becomes 2200 while y stays 100.
  const Case cases[] = {
      {"default on a wide screen", std::nullopt, wide, {{1280, 800}, std::nullopt, false}},
      {"default shrinks to a small screen", std::nullopt, small, {{1024, 768}, std::nullopt, false}},
      {"default on a screen below the minimum", std::nullopt, tiny, {{640, 480}, std::nullopt, false}},
      {"saved geometry kept", at(100, 50, 900, 700), wide, at(100, 50, 900, 700)},
      {"too small grows to the minimum", at(10, 10, 300, 200), wide, at(10, 10, 800, 560)},
      {"too large shrinks to the screen", at(0, 0, 4000, 3000), small, at(0, 0, 1024, 768)},
      {"off the right edge comes back", at(1800, 900, 900, 700), wide, at(1020, 380, 900, 700)},
      {"off the top left comes back", at(-500, -300, 900, 700), wide, at(0, 0, 900, 700)},
      {"kept on a monitor at an offset", at(2000, 100, 1000, 700), right, at(2000, 100, 1000, 700)},
      {"from a missing monitor onto this one", at(5000, 100, 1000, 700), right,
       at(2200, 100, 1000, 700)},
      {"maximized state kept with its normal size", at(50, 60, 1000, 700, true), wide,
       at(50, 60, 1000, 700, true)},
  };
  for (const Case& c : cases) {
    // The minimum is cut to the screen first; on the 640x480 screen a plain 800x560 minimum would
    // contradict the rule that the window fits.
    Size minimum = minimumOn(c.screen, kMinimum);
    WindowGeometry fitted = fitToScreen(c.saved, c.screen, kPreferred, minimum);
    EXPECT_EQ(fitted, c.expected) << c.name << ": got " << formatGeometry(fitted);
  }
}

TEST(WindowGeometry, MinimumNeverExceedsTheScreen) {
  EXPECT_EQ(minimumOn({0, 0, 1920, 1080}, kMinimum), kMinimum);
  EXPECT_EQ(minimumOn({0, 0, 640, 480}, kMinimum), (Size{640, 480}));
  // Each axis is limited by itself: 800 fits into 1024 and stays, 560 is cut to 500.
  EXPECT_EQ(minimumOn({0, 0, 1024, 500}, kMinimum), (Size{800, 500}));
}

TEST(WindowGeometry, TextRoundTrips) {
  // Between them these cover a negative coordinate, the maximized flag and a missing position.
  for (const WindowGeometry& geometry :
       {at(-20, 35, 1100, 720), at(0, 0, 800, 560, true),
        WindowGeometry{{1280, 800}, std::nullopt, false}}) {
    auto parsed = parseGeometry(formatGeometry(geometry));
    ASSERT_TRUE(parsed) << formatGeometry(geometry);
    EXPECT_EQ(*parsed, geometry) << formatGeometry(geometry);
  }
}

TEST(WindowGeometry, DamagedTextIsIgnored) {
  // One bad line rejects the whole text: with the unknown key, the good 900 by 600 before it is
  // not kept either.
  for (std::string_view text : {
           "",
           "width=900\n",                                // no height
           "width=900\nheight=0\n",                      // empty window
           "width=-5\nheight=600\n",
           "width=900\nheight=600\nx=10\n",              // half a position
           "width=900\nheight=abc\n",
           "width=900\nheight=600 \n",                   // trailing garbage
           "width=900\nheight=600\nheight=700\n",        // repeated key
           "width=900\nheight=600\ncolour=blue\n",       // unknown key
           "width=900\nheight=600\nmaximized=2\n",
           "width=99999999999\nheight=600\n",            // out of range
           "width 900\nheight 600\n",
       }) {
    EXPECT_FALSE(parseGeometry(text)) << text;
  }
}

TEST(WindowGeometry, SavedFileIsReadBackAndReplacedWhole) {
  std::string dir = test::makeTempDir();
  std::string path = dir + "/window.conf";
  std::string error;
  EXPECT_FALSE(loadGeometry(path));  // none yet
  ASSERT_TRUE(saveGeometry(path, at(40, 30, 900, 640), error)) << error;
  // Differs from the first save in every field, so anything left over from the older text would
  // show in the comparison below.
  ASSERT_TRUE(saveGeometry(path, at(41, 31, 901, 641, true), error)) << error;
  auto loaded = loadGeometry(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, at(41, 31, 901, 641, true));
  // The text is written under this name first; after a successful save nothing may remain there.
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));

  EXPECT_FALSE(saveGeometry(dir + "/missing/window.conf", at(0, 0, 900, 640), error));
  EXPECT_NE(error.find("cannot save the window's size to " + dir + "/missing/window.conf"),
            std::string::npos)
      << error;
  std::filesystem::remove_all(dir);
}

// What is not a regular file is ignored like a damaged one: a FIFO never
// blocks the start, a device never fills memory. Saving replaces it.
TEST(WindowGeometry, OnlyARegularFileIsRead) {
  std::string dir = test::makeTempDir();
  std::string path = dir + "/window.conf";
  struct Thing {
    const char* name;
    std::function<void()> make;
  };
  // The huge file opens with a well-formed 900 by 640 and adds 1 << 20 = 1048576 newlines, so a
  // loader that judged only its beginning would accept it.
  const Thing things[] = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
      {"directory", [&] { std::filesystem::create_directory(path); }},
      {"huge file", [&] { std::ofstream(path) << "width=900\nheight=640\n" << std::string(1 << 20, '\n'); }},
  };
  std::string error;
  for (const Thing& thing : things) {
    thing.make();
    EXPECT_FALSE(loadGeometry(path)) << thing.name;
    // A file cannot be renamed over a directory, so saving has to fail there; the FIFO, the link
    // and the huge file are replaced and then read back.
    if (std::filesystem::is_directory(path)) {
      EXPECT_FALSE(saveGeometry(path, at(1, 2, 900, 640), error)) << thing.name;
    } else {
      ASSERT_TRUE(saveGeometry(path, at(1, 2, 900, 640), error)) << thing.name << ": " << error;
      EXPECT_EQ(loadGeometry(path), at(1, 2, 900, 640)) << thing.name;
    }
    // Clears the name for the next thing; for a link, remove_all deletes the link and not its
    // target.
    std::filesystem::remove_all(path);
  }
  // A FIFO left where the new text is written first must not hold the save.
  ASSERT_EQ(::mkfifo((path + ".new").c_str(), 0600), 0);
  // Opening a FIFO for writing normally blocks until a reader appears, and none ever does here, so
  // the save must get past the leftover without waiting on it.
  ASSERT_TRUE(saveGeometry(path, at(3, 4, 900, 640), error)) << error;
  EXPECT_EQ(loadGeometry(path), at(3, 4, 900, 640));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zelo::host
