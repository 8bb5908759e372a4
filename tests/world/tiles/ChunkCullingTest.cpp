/*
 * Puts four lands at known ground distances from a companion and checks which ones ChunkCulling
 * leaves active. The fixture's constructor builds the camera and companion; each test then adds a
 * world through Culling, lets a frame pass and calls StartChunkCulling itself. Active returns the
 * lands' flags in the order they were added, nearest first. The second test goes on to change the
 * agent and the camera, stepping frames so that the lands can react.
 */
#include "world/tiles/ChunkCulling.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"

#include "support/EngineFixture.h"
#include "world/loading/World.h"
#include "world/support/WorldTestSupport.h"

using namespace engine;
using namespace vandoria;

namespace {

class ChunkCullingTest : public testsupport::EngineTest {
protected:
    ChunkCullingTest() { SetUpScene(); }
    // A main orthographic camera of size 5 and a walking companion 3 above the origin.
    void SetUpScene() {
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->tag = "MainCamera";
        cam = camObject->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5.0f;
        companion = worldtest::TestCompanion::Make(Vector3(0, 3, 0));
        companion->AddNavMeshAgent();
    }
    ChunkCulling* Culling(const std::string& worldName) {
        World* world = worldtest::MakeWorld();
        world->nameWorld = worldName;
        auto* culling = world->gameObject()->AddComponent<ChunkCulling>();
        // A point at (0.6 d, 0.8 d) lies d from the origin on the ground, just inside or outside a
        // border of 20 or 30. With the companion's height of 3 counted, the nearest land would be
        // about 20.12 away and wrongly switched off.
        for (float d : {19.9f, 20.1f, 29.9f, 30.1f}) {
            GameObject* land = GameObject::Create("land " + std::to_string(d));
            land->transform()->SetPosition(Vector3(d * 0.6f, 0, d * 0.8f));
            culling->chunks.emplace_back(land);
        }
        return culling;
    }
    static std::vector<bool> Active(const ChunkCulling* c) {
        std::vector<bool> out;
        for (const auto& l : c->chunks) out.push_back(l->activeSelf());
        return out;
    }
    Camera* cam = nullptr;
    worldtest::TestCompanion* companion = nullptr;
};

TEST_F(ChunkCullingTest, LandsWithinTheBorderStayOnMeasuredOnTheGround) {
    const std::pair<const char*, std::vector<bool>> cases[] = {
        {"PK_LIN_World", {true, false, false, false}},  // 15 + 5
        {"PK_VIS_World", {true, true, true, false}},    // 25 + 5
    };
    for (const auto& [world, expected] : cases) {
        // The constructor has already built a scene, so after Restart the camera and companion
        // must be made again before Culling adds the next world.
        Restart();
        SetUpScene();
        ChunkCulling* c = Culling(world);
        Frames(1);
        c->StartChunkCulling();
        EXPECT_EQ(Active(c), expected) << world << ", the companion 3 above the ground";
    }
}

TEST_F(ChunkCullingTest, EveryLandComesBackWhenTheAgentStopsOrTheCameraIsPerspective) {
    ChunkCulling* c = Culling("PK_LIN_World");
    Frames(1);
    c->StartChunkCulling();
    ASSERT_EQ(Active(c), (std::vector<bool>{true, false, false, false}));
    companion->DisableAgent();
    Frames(7);  // a little over 0.1 s
    EXPECT_EQ(Active(c), (std::vector<bool>{true, true, true, true}));
    companion->EnableAgent();
    Frames(7);
    EXPECT_EQ(Active(c), (std::vector<bool>{true, false, false, false}));
    cam->orthographic = false;
    Frames(7);
    EXPECT_EQ(Active(c), (std::vector<bool>{true, true, true, true}));
    // The entry stays in the list with its object gone, so the checks below read the size and the
    // first land directly; Active would dereference the destroyed one.
    DestroyImmediate(c->chunks[1].get());
    cam->orthographic = true;
    Frames(7);
    EXPECT_EQ(c->chunks.size(), 4u) << "a destroyed land is skipped";
    EXPECT_TRUE(c->chunks[0]->activeSelf());
}

}  // namespace
