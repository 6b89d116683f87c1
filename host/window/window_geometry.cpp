/*
 * Turns a window geometry into text and back, and fits one to a screen. Loading reads the file and
 * accepts it whole or not at all, so one bad line discards everything. Fitting settles the size
 * first and then the position, because the room left for the position depends on the final size.
 * Saving writes a sibling file and renames it into place.
 */
#include "window/window_geometry.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "app/data_files.h"

namespace zelo::host {
namespace {

// Sizes and positions beyond this are not from any real screen.
constexpr int kLargest = 100'000;

// The whole text must be one number within ±kLargest: "", "12px" and "+5" all give nullopt, as
// from_chars takes no plus sign.
std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < -kLargest || value > kLargest) return std::nullopt;
  return value;
}

// When `high` is below `low`, `low` wins; std::clamp would be undefined there.
int clampInt(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

// A work area of zero width or height counts as 1, so the result stays positive whenever `minimum`
// is.
Size minimumOn(Rect screen, Size minimum) {
  return {std::min(minimum.width, std::max(screen.width, 1)),
          std::min(minimum.height, std::max(screen.height, 1))};
}

WindowGeometry fitToScreen(const std::optional<WindowGeometry>& saved, Rect screen,
                           Size preferred, Size minimum) {
  Size least = minimumOn(screen, minimum);
  // Never below `least`, so the size limits cannot cross even on an empty screen.
  Size most{std::max(screen.width, least.width), std::max(screen.height, least.height)};
  WindowGeometry fitted = saved.value_or(WindowGeometry{preferred, std::nullopt, false});
  fitted.size.width = clampInt(fitted.size.width, least.width, most.width);
  fitted.size.height = clampInt(fitted.size.height, least.height, most.height);
  // On a 1920 wide screen at x=0, a window 1000 wide saved at x=1500 moves to 920, the last x that
  // shows all of it.
  if (fitted.position) {
    // Wholly on the screen: a window left on a monitor that is gone, or
    // dragged half off the edge, comes back where it can be reached.
    fitted.position->x =
        clampInt(fitted.position->x, screen.x, screen.x + screen.width - fitted.size.width);
    fitted.position->y =
        clampInt(fitted.position->y, screen.y, screen.y + screen.height - fitted.size.height);
    fitted.position->width = fitted.size.width;
    fitted.position->height = fitted.size.height;
  }
  return fitted;
}

std::string formatGeometry(const WindowGeometry& geometry) {
  std::string text = "width=" + std::to_string(geometry.size.width) + "\n" +
                     "height=" + std::to_string(geometry.size.height) + "\n";
  if (geometry.position)
    text += "x=" + std::to_string(geometry.position->x) + "\n" +
            "y=" + std::to_string(geometry.position->y) + "\n";
  text += std::string("maximized=") + (geometry.maximized ? "1" : "0") + "\n";
  return text;
}

// Keys may come in any order and blank lines are skipped, but an unknown or repeated key refuses
// the text.
std::optional<WindowGeometry> parseGeometry(std::string_view text) {
  std::optional<int> width, height, x, y, maximized;
  struct Field {
    std::string_view key;
    std::optional<int>* value;
  };
  const Field fields[] = {{"width", &width}, {"height", &height}, {"x", &x}, {"y", &y},
                          {"maximized", &maximized}};
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its newline; the rest is then consumed, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty()) continue;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::string_view key = line.substr(0, equals);
    const Field* field = std::find_if(std::begin(fields), std::end(fields),
                                      [&](const Field& f) { return f.key == key; });
    if (field == std::end(fields) || field->value->has_value()) return std::nullopt;
    *field->value = parseInt(line.substr(equals + 1));
    if (!*field->value) return std::nullopt;
  }
  // Width and height are required and positive; x and y come together or not at all, and may be
  // negative.
  if (!width || !height || *width <= 0 || *height <= 0 || x.has_value() != y.has_value())
    return std::nullopt;
  if (maximized && *maximized != 0 && *maximized != 1) return std::nullopt;
  WindowGeometry geometry{{*width, *height}, std::nullopt, maximized.value_or(0) == 1};
  if (x) geometry.position = Rect{*x, *y, *width, *height};
  return geometry;
}

std::optional<WindowGeometry> loadGeometry(const std::string& path) {
  // A saved geometry is under 100 bytes; anything far larger is not one.
  std::optional<std::string> text = readRegularFile(path, 4096);
  if (!text) return std::nullopt;
  return parseGeometry(*text);
}

bool saveGeometry(const std::string& path, const WindowGeometry& geometry, std::string& error) {
  std::string temporary = path + ".new";
  std::string text = formatGeometry(geometry);
  // Made anew, never opened through what is there: a FIFO or a link left
  // under that name would block the write or send it elsewhere.
  ::unlink(temporary.c_str());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // close() can report a write error that write() did not, so its result counts too.
  if (fd >= 0 && ::close(fd) != 0) written = false;
  // A short write counts as failure, and the rename is then skipped, leaving the file at `path`
  // untouched.
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot save the window's size to " + path + ": " + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace zelo::host
