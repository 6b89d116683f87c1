// The window's size and position: remembered in the data directory between
// runs and fitted to the screen it opens on. Plain data and pure functions,
// so the rules are tested without a display.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelo::host {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct WindowGeometry {
  Size size;
  std::optional<Rect> position;  // only x and y are used; absent: the window manager places it
  bool maximized = false;
  bool operator==(const WindowGeometry& other) const {
    return size == other.size && maximized == other.maximized &&
           position.has_value() == other.position.has_value() &&
           (!position || (position->x == other.position->x && position->y == other.position->y));
  }
};

// The geometry to open with: the saved one, or `preferred` centred by the
// window manager, sized within [minimum, screen] and placed fully on `screen`
// (the work area of the monitor it opens on).
WindowGeometry fitToScreen(const std::optional<WindowGeometry>& saved, Rect screen,
                           Size preferred, Size minimum);

// The smallest size the window may be given on `screen`: `minimum`, unless
// the screen itself is smaller.
Size minimumOn(Rect screen, Size minimum);

// The file's text, one "key=value" per line.
std::string formatGeometry(const WindowGeometry& geometry);

// nullopt when the text is not a geometry this program wrote; the window
// then opens at its default rather than at a damaged size.
std::optional<WindowGeometry> parseGeometry(std::string_view text);

std::optional<WindowGeometry> loadGeometry(const std::string& path);

// Written to a temporary file and renamed over `path`, so a crash while
// saving leaves the previous geometry. False with `error` on failure.
bool saveGeometry(const std::string& path, const WindowGeometry& geometry, std::string& error);

}  // namespace zelo::host
