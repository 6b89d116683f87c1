// The main window: one top-level window whose whole client area is a web
// view, fed from the asset table. The platform layer behind this header is a
// single file (window_webkitgtk.cpp) so another web view can replace it.
#pragma once

#include <optional>
#include <string>

#include "app/app_config.h"
#include "assets/asset_table.h"

namespace zelo::host {

struct WindowOptions {
  // Test only: close the window once the start page has loaded.
  bool exitAfterLoad = false;
  // Test only, with exitAfterLoad: JavaScript run as the body of an async
  // function in the loaded page; its result is printed as "probe: <JSON>".
  std::optional<std::string> probeScript;
};

// Exit statuses of runWindow() besides 0 (window closed).
inline constexpr int kWindowFailed = 1;     // window, web view or storage could not be set up
inline constexpr int kStartPageFailed = 2;  // test mode: the start page did not load
inline constexpr int kProbeFailed = 3;      // test mode: the probe script threw
inline constexpr int kPageCrashed = 4;      // test mode: the web process ended

// Runs the window until it is closed; returns the process exit status.
int runWindow(const AppConfig& config, AssetTable table, const WindowOptions& options);

}  // namespace zelo::host
