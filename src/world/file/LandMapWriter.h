#pragma once
// The authoring side of the world file: land and decoration records from the tile
// components of a land laid out by hand (their pose as recorded when they woke).
#include <string>
#include <vector>

#include "world/file/WorldObjects.h"
#include "world/portals/TilePortals.h"
#include "world/tiles/TileDecorations.h"
#include "world/tiles/TileEffector.h"
#include "world/tiles/TileKinds.h"

namespace vandoria::LandMapWriter {

// The land record: ids are the catalogue id followed by the index in its list; effectors
// add their transporter, jumper and teleporter side records, portals their "stg".
WorldObjects::LandMapJSON Land(const std::string& id, int enbd, const WorldObjects::CoordinateJSON& cord,
                               const std::vector<TileBasic*>& basic, const std::vector<TileCorner*>& corner,
                               const std::vector<TileStaircase*>& staircase, const std::vector<TileBridge*>& bridge,
                               const std::vector<TileWater*>& water, const std::vector<TileVehicle*>& vehicles,
                               const std::vector<TileHouse*>& house, const std::vector<TileEarth*>& earth,
                               const std::vector<TileEffector*>& effector, const std::vector<TilePortals*>& portal);

// Replace a decoration list (empty for a missing one); kinesthetic ones add ball records,
// every one its saved material.
void SetDecoLin(WorldObjects::LandMapJSON& land, const std::vector<TileDecorationLinguistic*>* list);
void SetDecoLog(WorldObjects::LandMapJSON& land, const std::vector<TileDecorationLogic*>* list);
void SetDecoKin(WorldObjects::LandMapJSON& land, const std::vector<TileDecorationKinesthetic*>* list);
void SetDecoMus(WorldObjects::LandMapJSON& land, const std::vector<TileDecorationMusical*>* list);

}  // namespace vandoria::LandMapWriter
