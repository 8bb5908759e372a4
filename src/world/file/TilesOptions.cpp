/*
 * A linear lookup whose result points into the caller's list and dies with it.
 */
#include "world/file/TilesOptions.h"

namespace vandoria {

const TileBarSelector* FindTileOption(const std::vector<TileBarSelector>& list, const std::string& id) {
    for (const auto& entry : list)
        if (entry.id == id) return &entry;
    return nullptr;
}

}  // namespace vandoria
