// The application's fixed configuration.
#pragma once

#include <string_view>

namespace zelo::host {

struct AppConfig {
  std::string_view packageName;
  std::string_view version;
  std::string_view identifier;  // reverse-domain application identifier
  std::string_view windowLabel;
  std::string_view windowTitle;
  double windowWidth;
  double windowHeight;
  std::string_view dataFolder;  // under the user's data directory: the web view's storage
};

inline constexpr AppConfig kAppConfig{
    .packageName = "ostravel",
    .version = "0.1.0",
    .identifier = "app.zelo.desktop",
    .windowLabel = "main",
    .windowTitle = "Zelo",
    .windowWidth = 800.0,
    .windowHeight = 600.0,
    .dataFolder = "zelo",
};

}  // namespace zelo::host
