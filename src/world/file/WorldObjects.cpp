/*
 * Parses a world file and lets it through only when its sizes and numbers stay within the header's
 * bounds. ParseWorld reads the text into a local record, counts the lands and then sends each
 * through OutOfBounds, which checks the lists one by one and names the first that fails. The
 * caller's record is written only at the end, after the checks have passed.
 */
#include "world/file/WorldObjects.h"

#include <cmath>

namespace vandoria::WorldObjects {

namespace {

// The limit itself passes: 100000 is accepted, while 100001, NaN and infinities are refused.
bool Near(float v) { return std::isfinite(v) && std::fabs(v) <= MAX_COORDINATE; }
bool Near(const VectorJSON& v) { return Near(v.x) && Near(v.y) && Near(v.z); }

// The count is tested first, so an oversized list is refused without walking its records.
template <class List>
bool TilesWithin(const List& list) {
    if (list.size() > MAX_RECORDS_PER_LIST) return false;
    for (const auto& t : list)
        if (!Near(t.pos) || !Near(t.rot) || !Near(t.scale)) return false;
    return true;
}

// For side records that carry no position, or whose vectors are checked separately.
template <class List>
bool CountWithin(const List& list) {
    return list.size() <= MAX_RECORDS_PER_LIST;
}

// The first list of the land that crosses the bounds, or null.
const char* OutOfBounds(const LandMapJSON& l) {
    // Widened before abs because the absolute value of the smallest int does not fit in an int.
    if (std::abs(static_cast<long long>(l.cord.cX)) > MAX_COORDINATE ||
        std::abs(static_cast<long long>(l.cord.cY)) > MAX_COORDINATE)
        return "cord";
    if (!TilesWithin(l.tilesBasic)) return "tilesBasic";
    if (!TilesWithin(l.tilesCorner)) return "tilesCorner";
    if (!TilesWithin(l.tilesStaircase)) return "tilesStaircase";
    if (!TilesWithin(l.tilesBridge)) return "tilesBridge";
    if (!TilesWithin(l.tilesWater)) return "tilesWater";
    if (!TilesWithin(l.tilesVehicle)) return "tilesVehicle";
    if (!TilesWithin(l.tilesHouse)) return "tilesHouse";
    if (!TilesWithin(l.tilesEarth)) return "tilesEarth";
    if (!TilesWithin(l.tilesEffector)) return "tilesEffector";
    if (!TilesWithin(l.tilesPortal)) return "tilesPortal";
    if (!TilesWithin(l.tilesDecoLin)) return "tilesDecoLin";
    if (!TilesWithin(l.tilesDecoLog)) return "tilesDecoLog";
    if (!TilesWithin(l.tilesDecoKin)) return "tilesDecoKin";
    if (!TilesWithin(l.tilesDecoMus)) return "tilesDecoMus";
    if (!TilesWithin(l.tilesDecoNat)) return "tilesDecoNat";
    if (!TilesWithin(l.tilesDecoVis)) return "tilesDecoVis";
    if (!TilesWithin(l.tilesDecoIntra)) return "tilesDecoIntra";
    if (!TilesWithin(l.tilesDecoInter)) return "tilesDecoInter";
    if (!CountWithin(l.tilesTrasCircle) || !CountWithin(l.tilesJumpers) || !CountWithin(l.tilesTeleporter) ||
        !CountWithin(l.tilesBallGravity) || !CountWithin(l.tilesObjSaveMat))
        return "side records";
    // Reached only after the counts have passed, so these loops run over at most 4096 records
    // each.
    for (const auto& r : l.tilesTrasCircle)
        if (!Near(r.des)) return "tilesTrasCircle";
    for (const auto& r : l.tilesJumpers)
        if (!Near(r.tgt)) return "tilesJumpers";
    return nullptr;
}

}  // namespace

bool ParseWorld(const std::string& text, WorldJSON& out, std::string* error) {
    WorldJSON read;
    std::string reason;
    if (!TryParseJson(text, read, &reason)) {
        // A parser that fails without giving a reason still yields a message.
        if (error) *error = reason.empty() ? "not JSON" : reason;
        return false;
    }
    if (read.lands.size() > MAX_LANDS) {
        if (error) *error = "more than " + std::to_string(MAX_LANDS) + " lands";
        return false;
    }
    for (const auto& land : read.lands) {
        if (const char* where = OutOfBounds(land)) {
            if (error) *error = std::string("land ") + land.id + ": " + where + " out of bounds";
            return false;
        }
    }
    out = std::move(read);
    return true;
}

}  // namespace vandoria::WorldObjects
