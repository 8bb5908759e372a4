#pragma once
// The records of a world file: the world, its lands, their tiles kind by kind and the side
// records that configure particular tiles. Keys are the field names; absent keys keep the
// defaults, unknown keys are ignored.
#include <string>
#include <vector>

#include "engine/math/Math.h"

#include "backend/records/JsonRecord.h"

namespace vandoria::WorldObjects {

// A 3D vector as {"x", "y", "z"}.
struct VectorJSON {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    VectorJSON() = default;
    VectorJSON(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit VectorJSON(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    engine::Vector3 ToVector3() const { return engine::Vector3(x, y, z); }
};
VANDORIA_JSON_RECORD(VectorJSON, x, y, z)

struct CoordinateJSON {
    int cX = 0;  // world x of the land's origin
    int cY = 0;  // world z of the land's origin
    int rY = 0;  // turn about the vertical axis, degrees

    CoordinateJSON() = default;
    CoordinateJSON(int px, int py, int pry) : cX(px), cY(py), rY(pry) {}
};
VANDORIA_JSON_RECORD(CoordinateJSON, cX, cY, rY)

struct TileJSON {
    std::string id;
    std::string type;
    float scale = 0.0f;
    VectorJSON pos;
    VectorJSON rot;
};
VANDORIA_JSON_RECORD(TileJSON, id, type, scale, pos, rot)

struct TileBasicJSON : TileJSON {
    bool coin = false;  // true: never a coin on this tile
};
VANDORIA_JSON_RECORD(TileBasicJSON, id, type, scale, pos, rot, coin)

struct TileWaterJSON : TileJSON {
    int play = 0;  // 1: the tile's sound plays
};
VANDORIA_JSON_RECORD(TileWaterJSON, id, type, scale, pos, rot, play)

struct TilePortalJSON : TileJSON {
    std::string stg;  // activity code, story id or placeholder
};
VANDORIA_JSON_RECORD(TilePortalJSON, id, type, scale, pos, rot, stg)

struct TileCornerJSON : TileJSON {};
VANDORIA_JSON_RECORD(TileCornerJSON, id, type, scale, pos, rot)
struct TileStaircaseJSON : TileJSON {};
VANDORIA_JSON_RECORD(TileStaircaseJSON, id, type, scale, pos, rot)
struct TileBridgeJSON : TileJSON {};
VANDORIA_JSON_RECORD(TileBridgeJSON, id, type, scale, pos, rot)
struct TileVehicleJSON : TileJSON {};
VANDORIA_JSON_RECORD(TileVehicleJSON, id, type, scale, pos, rot)
struct TileHouseJSON : TileJSON {};
VANDORIA_JSON_RECORD(TileHouseJSON, id, type, scale, pos, rot)
struct TileEarthJSON : TileJSON {};
VANDORIA_JSON_RECORD(TileEarthJSON, id, type, scale, pos, rot)
struct TileEffectorJSON : TileJSON {};
VANDORIA_JSON_RECORD(TileEffectorJSON, id, type, scale, pos, rot)

// Side records, each naming a tile of its land by "id".
struct TileTransCircleJSON {
    std::string id;
    VectorJSON des;
};
VANDORIA_JSON_RECORD(TileTransCircleJSON, id, des)

struct TileJumperJSON {
    std::string id;
    VectorJSON tgt;
    bool frj = false;
};
VANDORIA_JSON_RECORD(TileJumperJSON, id, tgt, frj)

struct TileTeleporterJSON {
    std::string id;
    int idT = 0;
    int des = 0;
    int core = 0;  // 1 marks the core teleporter
};
VANDORIA_JSON_RECORD(TileTeleporterJSON, id, idT, des, core)

struct TileBallGravityJSON {
    std::string id;
    bool gravity = false;
};
VANDORIA_JSON_RECORD(TileBallGravityJSON, id, gravity)

struct TileObjectSaveMaterialJSON {
    std::string id;
    std::string nmt;  // material name
};
VANDORIA_JSON_RECORD(TileObjectSaveMaterialJSON, id, nmt)

struct LandMapJSON {
    std::string id;
    int enbd = 0;
    CoordinateJSON cord;
    std::vector<TileBasicJSON> tilesBasic;
    std::vector<TileCornerJSON> tilesCorner;
    std::vector<TileStaircaseJSON> tilesStaircase;
    std::vector<TileBridgeJSON> tilesBridge;
    std::vector<TileWaterJSON> tilesWater;
    std::vector<TileVehicleJSON> tilesVehicle;
    std::vector<TileHouseJSON> tilesHouse;
    std::vector<TileEarthJSON> tilesEarth;
    std::vector<TileEffectorJSON> tilesEffector;
    std::vector<TilePortalJSON> tilesPortal;
    std::vector<TileTransCircleJSON> tilesTrasCircle;
    std::vector<TileJumperJSON> tilesJumpers;
    std::vector<TileTeleporterJSON> tilesTeleporter;
    std::vector<TileBallGravityJSON> tilesBallGravity;
    std::vector<TileJSON> tilesDecoLin;
    std::vector<TileJSON> tilesDecoLog;
    std::vector<TileJSON> tilesDecoKin;
    std::vector<TileJSON> tilesDecoMus;
    std::vector<TileJSON> tilesDecoNat;
    std::vector<TileJSON> tilesDecoVis;
    std::vector<TileJSON> tilesDecoIntra;
    std::vector<TileJSON> tilesDecoInter;
    std::vector<TileObjectSaveMaterialJSON> tilesObjSaveMat;
};
VANDORIA_JSON_RECORD(LandMapJSON, id, enbd, cord, tilesBasic, tilesCorner, tilesStaircase, tilesBridge, tilesWater,
                     tilesVehicle, tilesHouse, tilesEarth, tilesEffector, tilesPortal, tilesTrasCircle, tilesJumpers,
                     tilesTeleporter, tilesBallGravity, tilesDecoLin, tilesDecoLog, tilesDecoKin, tilesDecoMus,
                     tilesDecoNat, tilesDecoVis, tilesDecoIntra, tilesDecoInter, tilesObjSaveMat)

struct WorldJSON {
    std::string id;
    std::string intelligence;
    std::string rangeAge;
    std::vector<LandMapJSON> lands;

    WorldJSON() = default;
    WorldJSON(std::string id, std::string inte, std::string range, std::vector<LandMapJSON> lands)
        : id(std::move(id)), intelligence(std::move(inte)), rangeAge(std::move(range)), lands(std::move(lands)) {}
};
VANDORIA_JSON_RECORD(WorldJSON, id, intelligence, rangeAge, lands)

// Bounds of a world file: lands per world, records per list, distance from the origin.
inline constexpr size_t MAX_LANDS = 64;
inline constexpr size_t MAX_RECORDS_PER_LIST = 4096;
inline constexpr float MAX_COORDINATE = 100000.0f;

// Reads a world file. False, with `out` unchanged and the reason in `error`, when the text
// is not JSON of these records or crosses the bounds above.
bool ParseWorld(const std::string& text, WorldJSON& out, std::string* error = nullptr);

}  // namespace vandoria::WorldObjects
