#pragma once
// Placed on a land laid out by hand: collects the land's tile components and writes its
// land record.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include "world/effectors/TileObjectSaveMaterial.h"
#include "world/file/WorldObjects.h"
#include "world/portals/TilePortals.h"
#include "world/tiles/TileDecorations.h"
#include "world/tiles/TileEffector.h"
#include "world/tiles/TileKinds.h"

namespace vandoria {

class LandMapCreator : public engine::Behaviour {
public:
    // The outline drawn around a selected land in the authoring view.
    static inline const engine::Vector3 OUTLINE_SIZE{16.0f, 3.0f, 16.0f};
    static constexpr float OUTLINE_HEIGHT = 1.0f;
    static inline const engine::Color OUTLINE_COLOR{0.24313726f, 0.4627451f, 0.8156863f, 0.29411766f};

    std::string landID;
    bool enableByDefault = false;
    std::vector<TileBasic*> tilesBasic;
    std::vector<TileCorner*> tilesCorner;
    std::vector<TileStaircase*> tilesStaircase;
    std::vector<TileBridge*> tilesBridge;
    std::vector<TileWater*> tilesWater;
    std::vector<TileVehicle*> tilesVehicle;
    std::vector<TileEarth*> tilesEarth;
    std::vector<TileHouse*> tilesHouse;
    std::vector<TileEffector*> tilesEffector;
    std::vector<TilePortals*> tilesPortal;
    std::vector<TileDecorationLinguistic*> tilesLinguistic;
    std::vector<TileObjectSaveMaterial*> tilesSaveMaterial;

    // Appends every tile component below the land's object, in hierarchy order.
    void SetTilesLand();
    // The land record of the collected tiles at `cord`.
    WorldObjects::LandMapJSON CreateLandMap(const WorldObjects::CoordinateJSON& cord) const;

    static int GetIntFromBoolean(bool b) { return b ? 1 : 0; }
    static bool GetBooleanFromInt(int i) { return i == 1; }
};

}  // namespace vandoria
