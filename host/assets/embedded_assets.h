// The program's own asset table, generated from ZELO_ASSET_DIR at build time.
#pragma once

#include "assets/asset_table.h"

namespace zelo::host {

AssetTable embeddedAssets();

}  // namespace zelo::host
