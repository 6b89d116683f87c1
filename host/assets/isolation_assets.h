// The window's first page (host/isolation), generated at build time.
#pragma once

#include "assets/asset_table.h"

namespace zelo::host {

AssetTable isolationAssets();

}  // namespace zelo::host
