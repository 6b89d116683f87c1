/*
 * Finds an entry by binary search, which relies on the table being sorted bytewise by key to find
 * present keys.
 */
#include "assets/asset_table.h"

#include <algorithm>

namespace zelo::host {

const AssetEntry* findAsset(AssetTable table, std::string_view key) {
  auto it = std::lower_bound(table.begin(), table.end(), key,
                             [](const AssetEntry& e, std::string_view k) { return e.key < k; });
  return it != table.end() && it->key == key ? &*it : nullptr;
}

}  // namespace zelo::host
