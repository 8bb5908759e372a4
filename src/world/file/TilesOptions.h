#pragma once
// The two tile catalogues: a tile record's "type" is an entry id; the entry names the
// object template of that kind.
#include <string>
#include <vector>

#include "backend/records/JsonRecord.h"

namespace vandoria {

struct TileBarSelector {
    std::string id;
    std::string name;        // display name, unused by the game
    std::string namePrefab;  // template of the entry's kind
};
VANDORIA_JSON_RECORD(TileBarSelector, id, name, namePrefab)

struct TilesOptions {
    std::vector<TileBarSelector> basic, corner, staircase, bridge, water, vehicle, house, effector, portal, earth;
};
VANDORIA_JSON_RECORD(TilesOptions, basic, corner, staircase, bridge, water, vehicle, house, effector, portal, earth)

struct TilesOptionsDecoration {
    std::vector<TileBarSelector> lingustic, logical, kinesthetic, musical, naturalist, visual, intrapersonal,
        interpersonal;
};
VANDORIA_JSON_RECORD(TilesOptionsDecoration, lingustic, logical, kinesthetic, musical, naturalist, visual,
                     intrapersonal, interpersonal)

// The first entry of `list` whose id is `id`, or null.
const TileBarSelector* FindTileOption(const std::vector<TileBarSelector>& list, const std::string& id);

}  // namespace vandoria
