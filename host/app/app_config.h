// The application's fixed configuration.
#pragma once

#include <string_view>

#include "zelo_version.h"

namespace zelo::host {

struct AppConfig {
  std::string_view packageName;
  std::string_view programName;  // the command, the desktop entry's and the icon's name
  std::string_view version;
  std::string_view identifier;  // reverse-domain application identifier
  std::string_view windowLabel;
  std::string_view windowTitle;
  double windowWidth;   // preferred size, reduced to fit smaller screens
  double windowHeight;
  int minimumWidth;     // below this the interface's pages no longer fit side panels
  int minimumHeight;
  std::string_view dataFolder;  // under the user's data directory: the web view's storage
};

inline constexpr AppConfig kAppConfig{
    .packageName = "ostravel",
    .programName = "zelo",
    .version = ZELO_VERSION,
    .identifier = "app.zelo.Zelo",
    .windowLabel = "main",
    .windowTitle = "Zelo",
    .windowWidth = 1280.0,
    .windowHeight = 800.0,
    .minimumWidth = 800,
    .minimumHeight = 560,
    .dataFolder = "zelo",
};

}  // namespace zelo::host
