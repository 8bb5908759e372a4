/*
 * Builds worlds without the full scene, some from JSON files and others from records made in
 * memory, and checks what the build leaves behind. LoadWorldFile fills worldData and
 * CreateLandsInWorld turns that into objects, in that order; LoadWord does the loading by itself
 * once frames run. Progress is read from the flags of the shared WorldManager. The later stages,
 * nav meshes, agent and culling, are observed by stepping frames against the level clock.
 */
#include "world/loading/World.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"

#include "activity/host/ActivityManager.h"
#include "support/EngineFixture.h"
#include "world/climate/WorldNightSounds.h"
#include "world/loading/LoadWord.h"
#include "world/portals/TilePortals.h"
#include "world/support/WorldTestSupport.h"
#include "world/tiles/ChunkCulling.h"

using namespace engine;
using namespace vandoria;
using namespace vandoria::WorldObjects;
using worldtest::Tile;

namespace {

class WorldTest : public testsupport::EngineTest {
protected:
    // Each comparison adds 0 or 1, so warnings and plain messages in the capture do not count.
    static size_t Errors(const Debug::Capture& log) {
        size_t n = 0;
        for (const auto& e : log.entries()) n += e.type == LogType::Error;
        return n;
    }
    // One land with sixteen ground tiles on a 4 by 4 grid and a water tile farther out at z 10.
    // The tile number is the list size before the push, so the numbers run from 0 to 15 without
    // repeats. Passing LIN gives the world id PK_LIN_World.
    static WorldJSON Ground(const std::string& inte) {
        LandMapJSON l;
        l.id = "L0";
        for (int x : {-6, -2, 2, 6})
            for (int z : {-6, -2, 2, 6})
                l.tilesBasic.push_back(Tile<TileBasicJSON>("LTB", static_cast<int>(l.tilesBasic.size()),
                                                           Vector3(float(x), 0, float(z)), 2.0f));
        l.tilesWater.push_back(Tile<TileWaterJSON>("LTW", 0, Vector3(0, -0.2f, 10), 2.0f));
        return WorldJSON("PK_" + inte + "_World", inte, "PK", {l});
    }
};

TEST_F(WorldTest, MissingEmptyOrUnreadableFilesAndAnEmptyIdBuildNothing) {
    testsupport::TempDir root;
    std::filesystem::create_directories(root.path() + "/World");
    std::ofstream(root.path() + "/World/Empty.json") << "";
    std::ofstream(root.path() + "/World/Bad.json") << R"({"id": "Bad", "lands": [{"id": )";
    Resources::SetRoot(root.path());
    EnsureWorldServices();
    // Missing has no file, Empty has no characters and Bad stops in the middle of an object; all
    // three must end with the same two messages and no lands.
    for (const char* id : {"Missing", "Empty", "Bad"}) {
        Debug::Capture log;
        World* world = worldtest::MakeWorld();
        world->LoadWorldFile(id);
        world->CreateLandsInWorld();
        EXPECT_TRUE(log.Contains(std::string("<world> - NOT EXIST WORLD FILE ") + id)) << id;
        EXPECT_TRUE(log.Contains("<world> - Not lands in world object, review load file.")) << id;
        // The name is set even though the load failed, so nameWorld alone does not show that a
        // world is there.
        EXPECT_EQ(world->nameWorld, id);
        EXPECT_TRUE(world->worldData.lands.empty());
        EXPECT_FALSE(WorldManager::instance->worldCreated);
        EXPECT_EQ(GameObject::Find("L0"), nullptr);
        // Removed at once, so the next id starts without this World object in the scene.
        DestroyImmediate(world->gameObject());
    }
    Debug::Capture log;
    World* world = worldtest::MakeWorld();
    // Here the loader runs by itself with debugLoadWorld left unset, so it reports the empty
    // choice and loads nothing.
    world->gameObject()->AddComponent<LoadWord>()->world = world;
    Frames(2);
    EXPECT_TRUE(
        log.Contains("<world> - DataManager worldToLoad is empty. Please select a world on \"debugLoadWorld\""
                     " or Login any user."));
    EXPECT_TRUE(world->nameWorld.empty()) << "nothing loaded";
}

TEST_F(WorldTest, DebugWorldIsLoadedWithoutAnyOtherChoice) {
    EnsureWorldServices();
    World* world = worldtest::MakeWorld();
    auto* loader = world->gameObject()->AddComponent<LoadWord>();
    loader->world = world;
    loader->debugLoadWorld = WorldConstants::WORLD::PK_VIS_World;
    // The loader acts when frames run, so world and debugLoadWorld have to be set before this.
    Frames(2);
    EXPECT_EQ(world->nameWorld, "PK_VIS_World");
    EXPECT_EQ(world->worldData.intelligence, "VIS");
    EXPECT_TRUE(WorldManager::instance->worldCreated);
    EXPECT_EQ(world->gameObject()->name, "PK_VIS_World") << "the container takes the world's id";
    EXPECT_FLOAT_EQ(world->chunkCulling->maxDistanceCulling, 25.0f);
}

TEST_F(WorldTest, MeshesAgentAndCullingFollowTheBuildOneSecondApart) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject()->tag = "MainCamera";
    cam->orthographic = true;
    worldtest::TestCompanion* companion = worldtest::TestCompanion::Make(Vector3(0, 0.5f, 0));
    WorldJSON data = Ground("LIN");
    LandMapJSON far = data.lands[0];
    far.id = "L1";
    // L1 is a copy of L0 with only its id and cord changed. It is the land expected to be culled,
    // while L0, where the companion stands, must stay active.
    far.cord = CoordinateJSON(100, 0, 0);
    data.lands.push_back(far);
    worldtest::Build(data);
    const float built = Time::timeSinceLevelLoad();
    WorldManager* wm = WorldManager::instance;
    // Fetched once before the loop, so that the land can be watched through the pointer as it
    // switches off.
    GameObject* farLand = GameObject::Find("L1");

    // -1 means not seen yet. Each time is taken on the first frame its condition holds, and the
    // loop ends when the land goes off or after 192 frames, three seconds at 64 frames a second.
    // An event that never came leaves its -1, which fails the checks below.
    float meshesAt = -1, cullAt = -1;
    for (int i = 0; i < 64 * 3 && cullAt < 0; ++i) {
        Frames(1);
        if (meshesAt < 0 && wm->navMeshesCreated) meshesAt = Time::timeSinceLevelLoad();
        if (cullAt < 0 && !farLand->activeSelf()) cullAt = Time::timeSinceLevelLoad();
    }
    // Events are noticed only at frame ends, so the tolerance is two frames, about 0.031 seconds.
    const float frame = 2.0f / 64.0f;
    EXPECT_NEAR(meshesAt - built, 1.0f, frame);
    // The tolerance is far below one frame of about 0.016 seconds, so the agent must be added in
    // the very frame that raised the flag.
    EXPECT_NEAR(companion->agentAddedAt, meshesAt, 1e-4f) << "the agent comes with the flag";
    EXPECT_NEAR(cullAt - meshesAt, 1.0f, frame);
    EXPECT_TRUE(companion->agent->isOnNavMesh()) << "the lands were baked";
    EXPECT_TRUE(GameObject::Find("L0")->activeSelf());
}

TEST_F(WorldTest, AreaThreeSurfacesAreBakedOnlyInTheNatureWorld) {
    for (const char* inte : {"NAT", "LIN", "VIS"}) {
        Restart();
        // Areas 0 and 3 become surfaces[0] and surfaces[1]. The first must have data in all three
        // worlds tried, the second only when the key is NAT.
        World* world = worldtest::MakeWorld({0, 3});
        worldtest::Build(Ground(inte), world);
        // Called directly, so the test need not step through the delay that normally comes before
        // the meshes.
        world->BakeMeshes();
        EXPECT_TRUE(world->surfaces[0]->hasData()) << inte;
        EXPECT_EQ(world->surfaces[1]->hasData(), std::string(inte) == "NAT") << inte;
    }
}

TEST_F(WorldTest, EverySampleWorldBuildsCleanlyWithItsStartPortalsAndBook) {
    // The list is copied by value, so the loop does not depend on this ActivityManager surviving
    // Restart.
    const auto catalogue = GameObject::Create("ActivityManager")->AddComponent<ActivityManager>()->pkActivities;
    ASSERT_EQ(catalogue.size(), 8u);
    for (const auto& [key, codes] : catalogue) {
        Restart();
        const std::string id = "PK_" + key + "_World";
        // Opened before the services and the world are made, so errors from those steps count too.
        Debug::Capture log;
        EnsureWorldServices();
        World* world = worldtest::MakeWorld();
        world->LoadWorldFile(id);
        world->CreateLandsInWorld();
        Frames(1);
        EXPECT_EQ(Errors(log), 0u) << id;
        EXPECT_TRUE(WorldManager::instance->worldCreated) << id;
        EXPECT_EQ(world->worldData.intelligence, key) << id;
        EXPECT_EQ(GameObject::FindGameObjectsWithTag("LTBPOS").size(), 1u) << id;
        std::set<std::string> sites;
        for (auto* p : FindObjectsOfType<TilePortals>()) sites.insert(p->siteToGo);
        // Only one direction is checked: each code needs a portal, but a portal may also lead
        // somewhere outside the catalogue.
        for (const auto& code : codes) EXPECT_TRUE(sites.count(code)) << id << " has no portal for " << code;
        for (const auto& land : world->worldData.lands)
            for (const auto& t : land.tilesBasic)
                EXPECT_LE(std::max(std::abs(t.pos.x), std::abs(t.pos.z)), 8.0f) << id << " " << t.id;
    }
}

TEST_F(WorldTest, TheLinguisticWorldCarriesEveryKindOfRecord) {
    EnsureWorldServices();
    World* world = worldtest::MakeWorld();
    world->LoadWorldFile("PK_LIN_World");
    const WorldJSON& w = world->worldData;
    ASSERT_EQ(w.lands.size(), 10u);  // the town is L9
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.lands[i].id, "L" + std::to_string(i));
    // Takes a pointer to one of the tile lists and returns at the first land where that list is
    // not empty, so a kind needs to occur in only one of the ten lands.
    auto any = [&](auto member) {
        for (const auto& l : w.lands)
            if (!(l.*member).empty()) return true;
        return false;
    };
    EXPECT_TRUE(any(&LandMapJSON::tilesBasic) && any(&LandMapJSON::tilesCorner) && any(&LandMapJSON::tilesStaircase) &&
                any(&LandMapJSON::tilesBridge) && any(&LandMapJSON::tilesWater) && any(&LandMapJSON::tilesVehicle) &&
                any(&LandMapJSON::tilesHouse) && any(&LandMapJSON::tilesEarth) && any(&LandMapJSON::tilesEffector) &&
                any(&LandMapJSON::tilesPortal) && any(&LandMapJSON::tilesTrasCircle) &&
                any(&LandMapJSON::tilesJumpers) && any(&LandMapJSON::tilesTeleporter) &&
                any(&LandMapJSON::tilesBallGravity) && any(&LandMapJSON::tilesObjSaveMat));
    EXPECT_TRUE(any(&LandMapJSON::tilesDecoLin) && any(&LandMapJSON::tilesDecoLog) && any(&LandMapJSON::tilesDecoKin) &&
                any(&LandMapJSON::tilesDecoMus) && any(&LandMapJSON::tilesDecoNat) && any(&LandMapJSON::tilesDecoVis) &&
                any(&LandMapJSON::tilesDecoIntra) && any(&LandMapJSON::tilesDecoInter));

    world->CreateLandsInWorld();
    Frames(2);
    // Where the first visit's tutorial walks: the first activity's portal and the game portal.
    auto portalAt = [](const std::string& code) -> GameObject* {
        // Gives the first portal with the code, or null, which is why the callers check for null
        // before reading a position.
        for (auto* p : FindObjectsOfType<TilePortals>())
            if (p->siteToGo == code) return p->gameObject();
        return nullptr;
    };
    ASSERT_NE(portalAt("PK3_LLV_DVU"), nullptr);
    EXPECT_LT(Vector3::Distance(portalAt("PK3_LLV_DVU")->transform()->position(), Vector3(-4.5f, 3, 4.4f)), 1e-3f);
    ASSERT_NE(portalAt("PK3_GME_SPI"), nullptr);
    EXPECT_LT(Vector3::Distance(portalAt("PK3_GME_SPI")->transform()->position(), Vector3(-6, 3, 17)), 1e-3f);
    EXPECT_NE(portalAt("MYACTIVITYID"), nullptr);
    EXPECT_EQ(GameObject::Find("L0")->GetComponentsInChildren<WorldNightSounds>().size(), 3u);
    // The path requires the ball to sit under L8 of this world, whereas the signage below is found
    // by its bare name because it has no parent.
    GameObject* ball = GameObject::Find("PK_LIN_World/L8/LKB0");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->layer, 0);
    GameObject* signage = GameObject::Find("LTINTSIGNAGE0");
    ASSERT_NE(signage, nullptr);
    EXPECT_EQ(signage->transform()->parent(), nullptr) << "it left its land when it started";
    // activeInHierarchy also depends on the parents, so it would turn false here if the signage
    // still hung under L7.
    GameObject::Find("L7")->SetActive(false);
    EXPECT_TRUE(signage->activeInHierarchy()) << "so culling its land leaves it visible";
}

}  // namespace
