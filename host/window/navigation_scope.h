// Which documents the window may load. Its web process is kept across sites
// so that it stays cross-origin isolated, so a page of another site must
// never come in: it would share that process and its memory. No GTK here,
// so the tests exercise it without a display.
#pragma once

#include <string_view>

namespace zelo::host {

inline constexpr char kWindowOrigin[] = "zelo://localhost/";

// True for the window's own origin, the loopback first page `firstPage`
// (empty once it has handed over), and the documents a page makes itself
// (about:, blob:, data:).
bool staysInWindow(std::string_view uri, std::string_view firstPage);

}  // namespace zelo::host
