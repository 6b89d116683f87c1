// The program's command line, shared by `zelo` and the test build that
// embeds a fixture table instead of the interface.
#pragma once

#include "assets/asset_table.h"

namespace zelo::host {

int zeloMain(int argc, char** argv, AssetTable table);

}  // namespace zelo::host
