// The World scene as its builder makes it: the follow camera is the main camera, glides in
// from fully zoomed out, follows the companion and lets culling keep only the lands near it;
// a quick return to the world starts its coins and hints once.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

#include "companion/camera/CharCamera.h"
#include "companion/world/CompanionWorldCore.h"
#include "world/loading/World.h"
#include "world/manager/WorldCompanion.h"
#include "world/support/WorldSceneFixture.h"
#include "world/tiles/ChunkCulling.h"

namespace worldtest {
namespace {

using namespace vandoria;
using engine::Vector3;

class WorldCameraTest : public WorldSceneTest {
protected:
    static engine::GameObject* Body() {
        WorldCompanion* c = WorldCompanion::Current();
        return c ? c->companionObject() : nullptr;
    }
    bool CompanionWalks() {
        return StepUntil([] { return WorldCompanion::Current() && WorldCompanion::Current()->AgentEnabled(); });
    }
};

TEST_F(WorldCameraTest, TheFollowCameraGlidesInFollowsTheCompanionAndCullsTheFarLands) {
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    CharCamera* follow = CharCamera::instance;
    ASSERT_NE(follow, nullptr) << "the scene has its follow camera";
    engine::Camera* cam = engine::Camera::main();
    ASSERT_EQ(follow->thisCamera.get(), cam) << "and it is the main camera";
    EXPECT_GT(cam->orthographicSize, follow->minZoom()) << "the glide starts zoomed out";
    ASSERT_TRUE(CompanionWalks());
    RunFor(World::WAIT_AGENT + World::WAIT_CULLING + 1.0f);  // the agent, then culling
    EXPECT_NEAR(cam->orthographicSize, follow->minZoom(), 0.5f) << "and ends at the closest zoom";

    // The camera keeps its offset from the companion, wherever the companion goes.
    auto lag = [&] { return Vector3::Distance(cam->transform()->position(), Body()->transform()->position()); };
    const float offset = follow->offsetCamera.magnitude();
    EXPECT_NEAR(lag(), offset, 1.0f);
    const Vector3 toCompanion = Vector3(Body()->transform()->position() - cam->transform()->position()).normalized();
    EXPECT_GT(Vector3::Dot(cam->transform()->forward(), toCompanion), 0.95f) << "and looks down at it";

    // Of the ten lands, culling keeps those near the companion.
    ChunkCulling* culling = World::_instance->chunkCulling.get();
    ASSERT_NE(culling, nullptr);
    ASSERT_EQ(culling->chunks.size(), 10u);
    int active = 0;
    for (const auto& land : culling->chunks) active += land && land->activeSelf();
    EXPECT_GT(active, 0);
    EXPECT_LT(active, 10) << "the far lands are culled";
    const float limit = culling->maxDistanceCulling + cam->orthographicSize;
    for (const auto& land : culling->chunks) {
        Vector3 d = land->transform()->position() - Body()->transform()->position();
        d.y = 0;
        EXPECT_EQ(land->activeSelf(), d.magnitude() <= limit) << land->name;
    }
}

TEST_F(WorldCameraTest, AQuickReturnStartsTheCoinsAndHintsOnce) {
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    RunFor(1.0f);  // before the coins' wait is over
    engine::SceneManager::LoadScene("MenuHouses");
    ASSERT_TRUE(GoTo("MenuHouses"));
    Frames(3);
    WorldManager::instance->SetNeedRefreshWorld();
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    RunFor(WorldManager::TIME_COINS + WorldManager::TIME_HINTS_AFTER + 2.0f);
    EXPECT_EQ(recorder->Count("Coins"), 1);
    EXPECT_EQ(recorder->Count("HintsInit"), 1);
}

}  // namespace
}  // namespace worldtest
