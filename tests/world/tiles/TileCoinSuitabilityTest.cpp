// Which ground tiles take a coin and which may start a row of coins, on a small land made by
// the world builder: a cross of basic tiles, an end tile, a tile that refuses coins, one
// under a house, a neighbour on the "Tile_Not_Walk" layer, and corner tiles.
#include <gtest/gtest.h>

#include "engine/scene/LayerMask.h"

#include "support/EngineFixture.h"
#include "world/support/WorldTestSupport.h"
#include "world/tiles/TileKinds.h"

using namespace engine;
using namespace vandoria;
using namespace vandoria::WorldObjects;
using worldtest::Tile;

namespace {

class TileCoinSuitabilityTest : public testsupport::EngineTest {
protected:
    static TileLand* Named(const std::string& name) {
        GameObject* go = GameObject::Find("PK_LIN_World/L0/" + name);
        return go ? go->GetComponent<TileLand>() : nullptr;
    }
};

TEST_F(TileCoinSuitabilityTest, TilesTestOnceWhetherTheyTakeACoinAndWhichRowsMayCrossThem) {
    LandMapJSON l;
    l.id = "L0";
    l.enbd = 1;
    // Tiles of scale 2 are 4 wide: a cross around (0, 0), a line of three further off.
    for (const auto& [i, at] : std::vector<std::pair<int, Vector3>>{{0, {0, 0, 0}},
                                                                    {1, {-4, 0, 0}},
                                                                    {2, {4, 0, 0}},
                                                                    {3, {0, 0, 4}},
                                                                    {4, {0, 0, -4}},
                                                                    {5, {20, 0, 0}},
                                                                    {6, {24, 0, 0}},
                                                                    {7, {28, 0, 0}}})
        l.tilesBasic.push_back(Tile<TileBasicJSON>("LTB", i, at, 2.0f));
    auto refusing = Tile<TileBasicJSON>("LTB", 8, {40, 0, 0}, 2.0f);
    refusing.coin = true;
    l.tilesBasic.push_back(refusing);
    l.tilesBasic.push_back(Tile<TileBasicJSON>("LTB", 9, {50, 0, 0}, 2.0f));
    l.tilesHouse.push_back(Tile<TileHouseJSON>("LTH", 0, {50, 0, 0}));
    l.tilesCorner.push_back(Tile<TileCornerJSON>("LTC", 0, {60, 0, 0}, 2.0f));
    l.tilesCorner.push_back(Tile<TileCornerJSON>("LTC", 1, {70, 0, 0}, 2.0f));
    l.tilesHouse.push_back(Tile<TileHouseJSON>("LTH", 1, {70, 0, 0}));
    worldtest::Build(WorldJSON("PK_LIN_World", "LIN", "PK", {l}));
    // The far end of the line stands on a layer rows must not run onto.
    LayerMask::SetLayerName(12, TILE_NOT_WALK);
    Frames(1);
    Named("LTB7")->gameObject()->layer = 12;
    EXPECT_FALSE(Named("LTB0")->canDisplayCoin) << "not tested before a tenth of a second";
    Frames(10);

    struct Case {
        const char* tile;
        bool coin, vertical, horizontal;
    } cases[] = {
        {"LTB0", true, true, true},     // the cross's centre
        {"LTB1", true, false, false},   // its left arm: nothing further left, nothing along z
        {"LTB3", true, false, false},   // its forward arm
        {"LTB5", true, false, false},   // the line's near end
        {"LTB6", true, false, false},   // the line's middle: its right is on "Tile_Not_Walk"
        {"LTB8", false, false, false},  // refuses coins
        {"LTB9", false, false, false},  // a house stands on it
        {"LTC0", true, false, false},   // a free corner: a coin, never a row
        {"LTC1", false, false, false},  // a corner under a house
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        TileLand* t = Named(c.tile);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->canDisplayCoin, c.coin);
        EXPECT_EQ(t->canRowCoinVertical, c.vertical);
        EXPECT_EQ(t->canRowCoinHorizontal, c.horizontal);
    }
    EXPECT_FALSE(static_cast<TileBasic*>(Named("LTB0"))->launchRay) << "tested once";
}

}  // namespace
