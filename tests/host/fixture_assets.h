// The asset table generated from fixtures/assets at build time.
#pragma once

#include "assets/asset_table.h"

namespace zelo::test {

host::AssetTable fixtureAssets();

}  // namespace zelo::test
