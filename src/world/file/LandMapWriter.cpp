/*
 * Turns lists of live tiles into the plain records of a LandMapJSON. Land builds the record with
 * its tiles, effectors and portals; the SetDeco functions then fill one decoration list each on
 * that same record. Data that belongs to an extra component on a tile goes into separate side
 * lists, tied to the tile's record by its id. Null tiles are skipped but still use up an index.
 */
#include "world/file/LandMapWriter.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

#include "world/effectors/TileBallGravity.h"
#include "world/effectors/TileJumper.h"
#include "world/effectors/TileObjectSaveMaterial.h"
#include "world/effectors/TileTeleporter.h"
#include "world/effectors/TileTransporterCircle.h"

namespace vandoria::LandMapWriter {

using namespace WorldObjects;

namespace {

// The id is the type followed by the tile's place in its list: type "rock" at index 12 gives
// "rock12".
template <class Record>
Record RecordOf(const TileLand& tile, size_t index) {
    Record r;
    r.id = tile.type + std::to_string(index);
    r.scale = tile.scale;
    r.type = tile.type;
    r.pos = VectorJSON(tile.position);
    r.rot = VectorJSON(tile.rotation);
    return r;
}

// The index counts null slots too: {a, null, b} gives records numbered 0 and 2, so an id follows
// the slot and not the position in the output.
template <class Record, class Tile>
std::vector<Record> Records(const std::vector<Tile*>& tiles) {
    std::vector<Record> out;
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i]) out.push_back(RecordOf<Record>(*tiles[i], i));
    return out;
}

// Replaces the contents of `out`, so a null list leaves it empty, while the ball and material side
// records are appended to the land. `balls` decides whether gravity is looked for.
template <class Tile>
void Decorations(LandMapJSON& land, std::vector<TileJSON>& out, const std::vector<Tile*>* list, bool balls) {
    out.clear();
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        Tile* tile = (*list)[i];
        if (!tile) continue;
        TileJSON r = RecordOf<TileJSON>(*tile, i);
        out.push_back(r);
        // The template keyword is needed because Tile is a template parameter; without it the <
        // would be read as less-than.
        if (balls)
            if (auto* ball = tile->template GetComponent<TileBallGravity>())
                land.tilesBallGravity.push_back({r.id, ball->gravity});
        if (auto* saved = tile->template GetComponent<TileObjectSaveMaterial>(); saved && saved->material)
            land.tilesObjSaveMat.push_back({r.id, saved->material->name});
    }
}

}  // namespace

LandMapJSON Land(const std::string& id, int enbd, const CoordinateJSON& cord, const std::vector<TileBasic*>& basic,
                 const std::vector<TileCorner*>& corner, const std::vector<TileStaircase*>& staircase,
                 const std::vector<TileBridge*>& bridge, const std::vector<TileWater*>& water,
                 const std::vector<TileVehicle*>& vehicles, const std::vector<TileHouse*>& house,
                 const std::vector<TileEarth*>& earth, const std::vector<TileEffector*>& effector,
                 const std::vector<TilePortals*>& portal) {
    engine::Debug::LogWarning("<land> >> Set LandMap");
    LandMapJSON land;
    land.id = id;
    land.cord = cord;
    land.enbd = enbd;
    land.tilesBasic = Records<TileBasicJSON>(basic);
    land.tilesCorner = Records<TileCornerJSON>(corner);
    land.tilesStaircase = Records<TileStaircaseJSON>(staircase);
    land.tilesBridge = Records<TileBridgeJSON>(bridge);
    land.tilesWater = Records<TileWaterJSON>(water);
    land.tilesVehicle = Records<TileVehicleJSON>(vehicles);
    land.tilesHouse = Records<TileHouseJSON>(house);
    land.tilesEarth = Records<TileEarthJSON>(earth);
    // A loop of its own instead of Records, since the side records need r.id again. The component
    // checks are independent, so an effector with two of these components gets two side records.
    for (size_t i = 0; i < effector.size(); ++i) {
        TileEffector* e = effector[i];
        if (!e) continue;
        auto r = RecordOf<TileEffectorJSON>(*e, i);
        land.tilesEffector.push_back(r);
        if (auto* t = e->GetComponent<TileTransporterCircle>())
            land.tilesTrasCircle.push_back({r.id, VectorJSON(t->destiny)});
        if (auto* t = e->GetComponent<TileJumper>())
            land.tilesJumpers.push_back({r.id, VectorJSON(t->jumpTarget), t->freeJump});
        if (auto* t = e->GetComponent<TileTeleporter>())
            land.tilesTeleporter.push_back({r.id, t->ID, t->destinationID, t->coreTransporter ? 1 : 0});
    }
    for (size_t i = 0; i < portal.size(); ++i) {
        if (!portal[i]) continue;
        // Portals need their own loop for stg, which the shared fields do not cover.
        auto r = RecordOf<TilePortalJSON>(*portal[i], i);
        r.stg = portal[i]->siteToGo;
        land.tilesPortal.push_back(r);
    }
    return land;
}

void SetDecoLin(LandMapJSON& land, const std::vector<TileDecorationLinguistic*>* list) {
    engine::Debug::LogWarning("<land> >> SetDecoLin");
    Decorations(land, land.tilesDecoLin, list, false);
}

void SetDecoLog(LandMapJSON& land, const std::vector<TileDecorationLogic*>* list) {
    engine::Debug::LogWarning("<land> >> SetDecoLog");
    Decorations(land, land.tilesDecoLog, list, false);
}

void SetDecoKin(LandMapJSON& land, const std::vector<TileDecorationKinesthetic*>* list) {
    engine::Debug::LogWarning("<land> >> SetDecoKin");
    // The one decoration kind that passes true, so ball gravity is saved for it alone.
    Decorations(land, land.tilesDecoKin, list, true);
}

void SetDecoMus(LandMapJSON& land, const std::vector<TileDecorationMusical*>* list) {
    engine::Debug::LogWarning("<land> >> SetDecoMus " + std::to_string(list ? list->size() : 0));
    Decorations(land, land.tilesDecoMus, list, false);
}

}  // namespace vandoria::LandMapWriter
