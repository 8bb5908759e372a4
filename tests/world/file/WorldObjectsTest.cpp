/*
 * Pins down the JSON form of the world records: ParseWorld turns text into a WorldJSON, ToJsonText
 * turns records into text, and NameOf gives the world ids. Reading tolerates unknown and absent
 * keys, but input that is malformed, wrongly typed, too large or out of range is refused as a
 * whole. The tests work on plain records and strings, so they use no engine fixture.
 */
#include "world/file/WorldObjects.h"

#include <gtest/gtest.h>

#include "world/file/WorldConstants.h"

using namespace vandoria;
using namespace vandoria::WorldObjects;

namespace {

TEST(WorldObjects, ReadsEveryListAndLeavesAbsentKeysAtTheirDefaults) {
    // The key "extra" stands for one the record does not know, and parsing must still succeed. The
    // second land has only an id, so its other fields show the defaults.
    const std::string text = R"({
        "id": "PK_LIN_World", "intelligence": "LIN", "rangeAge": "PK", "extra": [1, 2],
        "lands": [{
            "id": "L0", "enbd": 2, "cord": {"cX": 16, "cY": -16, "rY": 90},
            "tilesBasic": [{"id": "LTB0", "type": "LTB", "scale": 1.5, "pos": {"x": 1, "y": 2, "z": 3},
                            "rot": {"x": 0, "y": 90, "z": 0}, "coin": true}],
            "tilesWater": [{"id": "LTW0", "type": "LTW", "play": 2}],
            "tilesPortal": [{"id": "LTPO0", "type": "LTPO", "stg": "PK3_LLK_DRP"}],
            "tilesTeleporter": [{"id": "E0", "idT": 1, "des": 2, "core": 1}],
            "tilesJumpers": [{"id": "E1", "tgt": {"x": 4, "y": 5, "z": 6}, "frj": true}],
            "tilesDecoKin": [{"id": "LKB0", "type": "LKB"}],
            "tilesObjSaveMat": [{"id": "LKB0", "nmt": "mat_red"}]
        }, {"id": "L1"}]
    })";
    WorldJSON w;
    ASSERT_TRUE(ParseWorld(text, w));
    EXPECT_EQ(w.id, "PK_LIN_World");
    EXPECT_EQ(w.intelligence, "LIN");
    EXPECT_EQ(w.rangeAge, "PK");
    ASSERT_EQ(w.lands.size(), 2u);
    const LandMapJSON& l = w.lands[0];
    EXPECT_EQ(l.enbd, 2);
    EXPECT_EQ(l.cord.cX, 16);
    EXPECT_EQ(l.cord.cY, -16);
    EXPECT_EQ(l.cord.rY, 90);
    ASSERT_EQ(l.tilesBasic.size(), 1u);
    EXPECT_TRUE(l.tilesBasic[0].coin);
    EXPECT_FLOAT_EQ(l.tilesBasic[0].scale, 1.5f);
    EXPECT_EQ(l.tilesBasic[0].pos.ToVector3(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(l.tilesWater[0].play, 2);
    // The water tile gives no scale, and an absent scale reads as 0, not 1.
    EXPECT_FLOAT_EQ(l.tilesWater[0].scale, 0.0f);
    EXPECT_EQ(l.tilesPortal[0].stg, "PK3_LLK_DRP");
    EXPECT_EQ(l.tilesTeleporter[0].core, 1);
    EXPECT_TRUE(l.tilesJumpers[0].frj);
    EXPECT_EQ(l.tilesObjSaveMat[0].nmt, "mat_red");
    const LandMapJSON& empty = w.lands[1];
    EXPECT_EQ(empty.enbd, 0);
    EXPECT_TRUE(empty.tilesBallGravity.empty());
    EXPECT_TRUE(empty.tilesBasic.empty());
}

TEST(WorldObjects, DamagedFilesAreRefusedWithAReasonAndLeaveTheRecordAlone) {
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    std::string manyLands = R"({"lands": [)";
    // A comma goes before each land but the first, so the text stays valid JSON and only the
    // number of lands, 65, is at fault.
    for (int i = 0; i < 65; ++i) manyLands += std::string(i ? "," : "") + R"({"id": "L"})";
    manyLands += "]}";
    // The last two cases hold numbers that fit their types, 1e9 in a float and 2000000000 in a
    // 32-bit integer. They are refused for their distance, whereas 1e20 does not fit an integer at
    // all.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"id\": "},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"wrong type", R"({"id": 5})"},
        {"integer out of range", R"({"lands": [{"enbd": 1e20}]})"},
        {"too deep", deep},
        {"too many lands", manyLands},
        {"far away", R"({"lands": [{"tilesBasic": [{"pos": {"x": 1e9}}]}]})"},
        {"far land", R"({"lands": [{"cord": {"cX": 2000000000}}]})"},
    };
    for (const auto& [what, text] : cases) {
        WorldJSON w;
        // The marker shows whether a refused parse touched the target: a record reset to defaults
        // or partly filled would lose "kept".
        w.id = "kept";
        std::string error;
        EXPECT_FALSE(ParseWorld(text, w, &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        EXPECT_EQ(w.id, "kept") << what;
    }
}

TEST(WorldObjects, WritesKeysInDeclarationOrder) {
    TileBasicJSON t;
    t.id = "LTB0";
    t.type = "LTB";
    t.scale = 1;
    // The whole text is compared, so key order counts. Floats keep a decimal part even when whole,
    // as scale 1 becomes 1.0, while the integers of a coordinate are written bare.
    EXPECT_EQ(ToJsonText(t), R"({"id":"LTB0","type":"LTB","scale":1.0,"pos":{"x":0.0,"y":0.0,"z":0.0},)"
                             R"("rot":{"x":0.0,"y":0.0,"z":0.0},"coin":false})");
    EXPECT_EQ(ToJsonText(CoordinateJSON(1, 2, 3)), R"({"cX":1,"cY":2,"rY":3})");
}

TEST(WorldConstants, NamesAreTheWorldIds) {
    EXPECT_EQ(WorldConstants::NameOf(WorldConstants::WORLD::PK_LIN_World), "PK_LIN_World");
    EXPECT_EQ(WorldConstants::NameOf(WorldConstants::WORLD::PK_INTER_World), "PK_INTER_World");
    EXPECT_EQ(WorldConstants::NameOf(WorldConstants::WORLD::None), "None");
    // A number that names no world gives "None", the same answer as the None entry.
    EXPECT_EQ(WorldConstants::NameOf(static_cast<WorldConstants::WORLD>(42)), "None");
}

}  // namespace
