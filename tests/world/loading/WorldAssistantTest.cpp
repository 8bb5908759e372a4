/*
 * Builds small worlds from hand-written land records and checks the scene objects, components,
 * flags and log lines that come out. Most tests fill LandMapJSON lists, wrap them in one world
 * record and hand that to worldtest::Build, then look the results up by object name or path. The
 * tests on the finishing flags and on the lost container call the builder's own steps instead,
 * because they need the state between lands. The shared state is WorldManager::instance, so these
 * tests prepare the services before they set a flag or change the catalogue.
 */
#include "world/loading/WorldAssistant.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"

#include "support/EngineFixture.h"
#include "world/climate/WorldNightSounds.h"
#include "world/effectors/TileBallGravity.h"
#include "world/effectors/TileJumper.h"
#include "world/effectors/TileTeleporter.h"
#include "world/effectors/TileTransporterCircle.h"
#include "world/lands/Land.h"
#include "world/loading/HandlerResources.h"
#include "world/loading/LandsPrelations.h"
#include "world/portals/TilePortals.h"
#include "world/support/WorldTestSupport.h"
#include "world/tiles/ChunkCulling.h"
#include "world/tiles/TileKinds.h"

using namespace engine;
using namespace vandoria;
using namespace vandoria::WorldObjects;
using worldtest::Tile;

namespace {

// The helpers are static, so a lambda without captures, such as kin further down, can call Land.
class WorldAssistantTest : public testsupport::EngineTest {
protected:
    // The second coordinate is a ground position, not a height: cord (16, -16) puts the land at
    // world (16, 0, -16). The last argument is the turn about the vertical axis in degrees.
    static LandMapJSON Land(const std::string& id, int cx = 0, int cy = 0, int ry = 0) {
        LandMapJSON l;
        l.id = id;
        l.enbd = 1;
        l.cord = CoordinateJSON(cx, cy, ry);
        return l;
    }
    // The world name stays PK_LIN_World whatever inte says, and TileNamed depends on that name as
    // the root of its path.
    static WorldJSON Of(std::vector<LandMapJSON> lands, const std::string& inte = "LIN") {
        return WorldJSON("PK_LIN_World", inte, "PK", std::move(lands));
    }
    // Searches by the full path because tiles in different lands share names; a bare "LTB0" could
    // return the tile of another land.
    static GameObject* TileNamed(const std::string& land, const std::string& name) {
        return GameObject::Find("PK_LIN_World/" + land + "/" + name);
    }
};

TEST_F(WorldAssistantTest, TilesAreNamedScaledAndPlacedRelativeToTheirLand) {
    LandMapJSON a = Land("L0", 0, 0);
    a.tilesBasic.push_back(Tile<TileBasicJSON>("LTB", 0, Vector3(2, 1, 0), 2.0f, Vector3(0, 90, 0)));
    a.tilesBasic.push_back(Tile<TileBasicJSON>("LTB", 1, Vector3(-6, 0, 6)));
    // Only the second tile carries the coin mark. The checks below expect notCoinInThisTile to be
    // true for LTB1 and false for LTB0, which leaves the mark at its default.
    a.tilesBasic[1].coin = true;
    // Copied after the tiles are added, so the three lands hold the same tiles and differ only in
    // id and placement.
    LandMapJSON b = a;
    b.id = "L1";
    b.cord = CoordinateJSON(16, -16, 0);
    LandMapJSON c = a;
    c.id = "L2";
    c.cord = CoordinateJSON(32, 0, 90);
    worldtest::Build(Of({a, b, c}));

    for (const auto& [land, origin] : {std::pair{"L0", Vector3(0, 0, 0)}, std::pair{"L1", Vector3(16, 0, -16)}}) {
        GameObject* t = TileNamed(land, "LTB0");
        ASSERT_NE(t, nullptr) << land;
        EXPECT_EQ(t->transform()->localScale, Vector3(2, 2, 2));
        // The tile's own position is an offset from its land: (2, 1, 0) in L1 ends at (18, 1,
        // -16). The small tolerance allows for float rounding in the transforms.
        EXPECT_LT(Vector3::Distance(t->transform()->position(), origin + Vector3(2, 1, 0)), 1e-4f) << land;
        EXPECT_NEAR(t->transform()->localEulerAngles().y, 90.0f, 1e-3f);
        EXPECT_FALSE(t->GetComponent<TileBasic>()->notCoinInThisTile);
        EXPECT_TRUE(TileNamed(land, "LTB1")->GetComponent<TileBasic>()->notCoinInThisTile);
    }
    // "rY" 90 turns the land and its tiles a quarter turn about its origin: local +x goes to -z.
    GameObject* turned = TileNamed("L2", "LTB0");
    ASSERT_NE(turned, nullptr);
    // The offset (2, 1, 0) turned by 90 degrees becomes (0, 1, -2); added to the land's origin
    // (32, 0, 0) this gives (32, 1, -2).
    EXPECT_LT(Vector3::Distance(turned->transform()->position(), Vector3(32, 1, -2)), 1e-4f);
    EXPECT_NEAR(GameObject::Find("L2")->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(GameObject::Find("L0")->transform()->eulerAngles().y, 0.0f, 1e-3f);

    // Must stop the test on a wrong size, since the next lines index into the list.
    ASSERT_EQ(WorldManager::instance->landsInWorld.size(), 3u);
    EXPECT_EQ(WorldManager::instance->landsInWorld[1]->id, "L1");
    EXPECT_TRUE(WorldManager::instance->landsInWorld[0]->enabledByDefault);
    EXPECT_EQ(World::_instance->chunkCulling->chunks.size(), 3u);
}

TEST_F(WorldAssistantTest, ListsAreBuiltInTableOrderAndUnknownTypesAreSkipped) {
    LandMapJSON l = Land("L0");
    // Filled first on purpose: the signage still comes out as the last child, so the order follows
    // the builder's sequence of lists and not the order of filling.
    l.tilesDecoInter.push_back(Tile("LTINTSIGNAGE", 0, Vector3(1, 0, 0)));
    l.tilesBasic.push_back(Tile<TileBasicJSON>("LTB", 0, Vector3()));
    // This type has no catalogue entry. It must leave neither a child in the list of names below
    // nor a line in the log.
    l.tilesBasic.push_back(Tile<TileBasicJSON>("NOPE", 0, Vector3()));
    l.tilesPortal.push_back(Tile<TilePortalJSON>("LTPO", 0, Vector3(2, 0, 0)));
    l.tilesPortal[0].stg = "PK3_LLK_DRP";
    l.tilesStaircase.push_back(Tile<TileStaircaseJSON>("LTS", 0, Vector3()));
    l.tilesWater.push_back(Tile<TileWaterJSON>("LTW", 0, Vector3()));
    l.tilesWater.push_back(Tile<TileWaterJSON>("LTW", 1, Vector3()));
    // Only the value 1 turns the sound on. With 2 the tile is built all the same, but GetPlaySound
    // is false and its AudioSource is disabled.
    l.tilesWater[0].play = 1;
    l.tilesWater[1].play = 2;
    Debug::Capture log;
    worldtest::Build(Of({l}));

    std::vector<std::string> names;
    // Children are read in sibling order, so the comparison covers the build order as well as the
    // set of tiles.
    for (Transform* t : GameObject::Find("L0")->transform()->children()) names.push_back(t->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"LTS0", "LTB0", "LTPO0", "LTW0", "LTW1", "LTINTSIGNAGE0"}));
    EXPECT_FALSE(log.Contains("NOPE")) << "an unknown type is skipped silently";
    EXPECT_EQ(GameObject::Find("LTPO0")->GetComponent<TilePortals>()->siteToGo, "PK3_LLK_DRP");
    for (const auto& [name, plays] : {std::pair{"LTW0", true}, std::pair{"LTW1", false}}) {
        GameObject* w = GameObject::Find(name);
        EXPECT_EQ(w->GetComponent<TileWater>()->GetPlaySound(), plays) << name;
        EXPECT_EQ(w->GetComponent<AudioSource>()->enabled(), plays) << name;
    }
}

TEST_F(WorldAssistantTest, ACatalogueEntryWithoutTemplateSkipsTheTileWithItsIdAndType) {
    EnsureWorldServices();
    // Unlike a type missing from the catalogue, this one is listed but names a template that does
    // not exist, and that case has to be logged. The entry must be in place before the build reads
    // the catalogue.
    HandlerResources::tiles->basic.push_back({"LTGHOST", "ghost", "tile_that_is_not_there"});
    LandMapJSON l = Land("L0");
    l.tilesBasic.push_back(Tile<TileBasicJSON>("LTGHOST", 0, Vector3()));
    // Placed after the failing tile, so finding LTB0 shows that the loop carried on past it.
    l.tilesBasic.push_back(Tile<TileBasicJSON>("LTB", 0, Vector3()));
    Debug::Capture log;
    worldtest::Build(Of({l}));
    EXPECT_EQ(GameObject::Find("LTGHOST0"), nullptr);
    EXPECT_NE(GameObject::Find("LTB0"), nullptr);
    EXPECT_TRUE(log.Contains("LTGHOST0")) << "the tile id";
    EXPECT_TRUE(log.Contains("of type LTGHOST"));
    EXPECT_TRUE(WorldManager::instance->worldCreated) << "the build goes on";
}

TEST_F(WorldAssistantTest, SideRecordsReachTheirTiles) {
    LandMapJSON l = Land("L1");
    l.tilesEffector = {Tile<TileEffectorJSON>("LTETP", 0, Vector3()), Tile<TileEffectorJSON>("LTEJ", 0, Vector3()),
                       Tile<TileEffectorJSON>("LTETC", 0, Vector3()), Tile<TileEffectorJSON>("LTEC", 0, Vector3())};
    // Both LTETP0 records are applied in turn: the numbers go from 1 and 2 to 3 and 4, while the
    // core mark set by the first survives the 0 of the second. The OTHER record matches no tile
    // here.
    l.tilesTeleporter = {{"LTETP0", 1, 2, 1}, {"LTETP0", 3, 4, 0}, {"OTHER", 9, 9, 0}};
    // The rule is the reverse of the teleporters': the first matching record wins and the second
    // is ignored.
    l.tilesJumpers = {{"LTEJ0", VectorJSON(1, 2, 3), true}, {"LTEJ0", VectorJSON(9, 9, 9), false}};
    l.tilesTrasCircle = {{"LTETC0", VectorJSON(4, 5, 6)}};
    // For materials too the first record per tile counts, so LTEC0 ends with mat_red and not
    // mat_blue. A name that cannot be found still takes effect, by emptying slot 0.
    l.tilesObjSaveMat = {{"LTEC0", "mat_red"}, {"LTETC0", "no_such_material"}, {"LTEC0", "mat_blue"}};
    worldtest::Build(Of({l}));

    auto* tp = GameObject::Find("LTETP0")->GetComponent<TileTeleporter>();
    EXPECT_EQ(tp->ID, 3) << "of two records the last sets the numbers";
    EXPECT_EQ(tp->destinationID, 4);
    EXPECT_TRUE(tp->coreTransporter) << "and the core mark stays";
    auto* jumper = GameObject::Find("LTEJ0")->GetComponent<TileJumper>();
    EXPECT_EQ(jumper->jumpTarget, Vector3(1, 2, 3)) << "the first jumper record applies";
    EXPECT_TRUE(jumper->freeJump);
    EXPECT_EQ(GameObject::Find("LTETC0")->GetComponent<TileTransporterCircle>()->destiny, Vector3(4, 5, 6));

    auto* saved = GameObject::Find("LTEC0")->GetComponent<Renderer>();
    ASSERT_FALSE(saved->sharedMaterials.empty());
    ASSERT_NE(saved->sharedMaterials[0], nullptr);
    EXPECT_EQ(saved->sharedMaterials[0]->name, "mat_red");
    auto* cleared = GameObject::Find("LTETC0")->GetComponent<Renderer>();
    ASSERT_FALSE(cleared->sharedMaterials.empty());
    EXPECT_EQ(cleared->sharedMaterials[0], nullptr) << "an unknown material clears the slot";
}

TEST_F(WorldAssistantTest, BallsAndTheL8LayerRuleOnKinestheticDecorations) {
    // Both decorations get a ball record, but only LKB has a TileBallGravity to receive it; LKR0
    // is there to trigger the log line about the missing component.
    auto kin = [](const std::string& land) {
        LandMapJSON l = Land(land);
        l.tilesDecoKin = {Tile("LKB", 0, Vector3()), Tile("LKR", 0, Vector3())};
        l.tilesBallGravity = {{"LKB0", true}, {"LKR0", true}};
        return l;
    };
    Debug::Capture log;
    // The same content goes into both lands, so any difference in layers can only come from the
    // land id.
    worldtest::Build(Of({kin("L8"), kin("L7")}));
    GameObject* ball8 = GameObject::Find("PK_LIN_World/L8/LKB0");
    GameObject* ball7 = GameObject::Find("PK_LIN_World/L7/LKB0");
    ASSERT_NE(ball8, nullptr);
    ASSERT_NE(ball7, nullptr);
    EXPECT_EQ(ball8->layer, 0);
    // The layer is checked on the first child as well, because the change has to reach below the
    // tile's root.
    EXPECT_EQ(ball8->transform()->GetChild(0)->gameObject()->layer, 0);
    EXPECT_EQ(ball7->layer, 9) << "only in L8";
    EXPECT_EQ(ball7->transform()->GetChild(0)->gameObject()->layer, 9);
    // Two lands with the same ball were built, so a count of one shows that the special case ran
    // for L8 alone.
    EXPECT_EQ(log.Count("<> Hey 1"), 1u);
    EXPECT_TRUE(ball8->GetComponentInChildren<TileBallGravity>()->gravity);
    EXPECT_EQ(log.Count("Not have TileBallGravity LKR0"), 2u) << "once per land; building goes on";
}

TEST_F(WorldAssistantTest, UpToThreeDistinctTreesPerLandGetAForestSound) {
    LandMapJSON few = Land("L0");
    // Two trees and a rock: fewer trees than the limit of three, so each tree must sound whatever
    // the random draw.
    few.tilesEarth = {Tile<TileEarthJSON>("LTP", 0, Vector3()), Tile<TileEarthJSON>("LTROCK", 0, Vector3()),
                      Tile<TileEarthJSON>("LTBA", 0, Vector3())};
    LandMapJSON many = Land("L1", 16);
    for (const char* id : {"LTBAB", "LTBA", "LTP", "LTRBIG", "LTRTALL"})
        many.tilesEarth.push_back(Tile<TileEarthJSON>(id, 0, Vector3()));
    // Which tiles sound in the fuller land depends on the draw, so the count is checked under
    // several seeds. Each round restarts first and seeds just before building, so its draws begin
    // from the given state.
    for (uint32_t seed : {1u, 2u, 3u}) {
        Restart();
        Random::InitState(seed);
        worldtest::Build(Of({few, many}));
        auto sounding = [](const std::string& land) {
            std::set<std::string> out;
            // Names go into a set, so two sounds on one tile would count once; a size of three
            // therefore means three different tiles.
            for (auto* s : GameObject::Find(land)->GetComponentsInChildren<WorldNightSounds>()) out.insert(s->name());
            return out;
        };
        EXPECT_EQ(sounding("L0"), (std::set<std::string>{"LTP0", "LTBA0"})) << "both trees, not the rock";
        EXPECT_EQ(sounding("L1").size(), 3u) << "seed " << seed;
        for (auto* s : GameObject::Find("L1")->GetComponentsInChildren<WorldNightSounds>()) {
            EXPECT_TRUE(s->playOnAwake);
            ASSERT_NE(s->dayClip, nullptr);
            EXPECT_EQ(s->dayClip->name, "forest_day");
            auto* src = s->GetComponent<AudioSource>();
            EXPECT_TRUE(src->loop);
            EXPECT_FLOAT_EQ(src->maxDistance, 7.0f);
            EXPECT_FLOAT_EQ(src->volume, 0.75f);
            EXPECT_EQ(src->rolloffMode, AudioRolloffMode::Linear);
        }
    }
}

TEST_F(WorldAssistantTest, TheLastLandRaisesWorldCreatedAndABuildLowersBothFlags) {
    EnsureWorldServices();
    // Both flags are raised by hand so that the build has something to lower. Only
    // navMeshesCreated can be seen lowered afterwards, as worldCreated is up again by the time the
    // build returns.
    WorldManager::instance->worldCreated = true;
    WorldManager::instance->navMeshesCreated = true;
    World* world = worldtest::MakeWorld();
    world->worldData = Of({Land("L0"), Land("L1"), Land("L2")});
    WorldAssistant* builder = WorldManager::instance->worldAssistant.get();
    bool raisedEarly = false;
    Debug::Capture log;
    world->CreateLandsInWorld();
    EXPECT_TRUE(WorldManager::instance->worldCreated);
    EXPECT_FALSE(WorldManager::instance->navMeshesCreated) << "lowered when the build began";
    EXPECT_TRUE(log.Contains("<world> - World Created -> 3 = 3"));
    EXPECT_EQ(log.Count("<world> - World Created"), 1u);

    // The loop below calls the builder land by land, without CreateLandsInWorld, so the flag and
    // the count left by the first build are put back by hand.
    WorldManager::instance->worldCreated = false;
    builder->landsReady = 0;
    for (int i = 0; i < 3; ++i) {
        builder->CreateLandMapFromList(Land("X" + std::to_string(i)), 3);
        // Sampled after the first and second land only; the third brings the count to the total of
        // 3 and is the one that may raise the flag.
        if (i < 2) raisedEarly |= WorldManager::instance->worldCreated;
    }
    EXPECT_FALSE(raisedEarly);
    EXPECT_TRUE(WorldManager::instance->worldCreated);
}

TEST_F(WorldAssistantTest, WithoutAContainerNoLandCounts) {
    EnsureWorldServices();
    Debug::Capture log;
    WorldManager::instance->worldAssistant->worldObject.reset();
    // The total is 1, so this single land would raise worldCreated if it were counted; the flag
    // staying down shows that it was not.
    EXPECT_EQ(WorldManager::instance->worldAssistant->CreateLandMapFromList(Land("L0"), 1), nullptr);
    EXPECT_TRUE(log.Contains("<world> - World Container object not create."));
    EXPECT_FALSE(WorldManager::instance->worldCreated);
    EXPECT_NE(GameObject::Find("L0"), nullptr) << "left where it was made";
}

TEST(LandsPrelations, OnlyThePreKindergartenLinguisticWorldHasATable) {
    LandsPrelations lin("PK", "LIN");
    // Guards the indexing of entries 1 and 4 below.
    ASSERT_EQ(lin.prelations.size(), 5u);
    EXPECT_EQ(lin.prelations[1].landID, "L1");
    // The comparison is by order too: L7 has to come before L2.
    EXPECT_EQ(lin.prelations[1].landsToEnable, (std::vector<std::string>{"L7", "L2"}));
    EXPECT_EQ(lin.prelations[4].landsToEnable, (std::vector<std::string>{"L8"}));
    // Level and world must both match; changing either one alone gives an empty table.
    EXPECT_TRUE(LandsPrelations("PK", "MAT").prelations.empty());
    EXPECT_TRUE(LandsPrelations("K", "LIN").prelations.empty());
}

}  // namespace
