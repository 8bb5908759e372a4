/*
 * Drops a ball onto a floor in the physics simulation and checks what the component on the ball
 * does when they meet. DropBall builds the scene, each test adds the component and starts a log
 * capture, and two seconds of frames leave time for the fall and the rest on the floor.
 */
#include "ui/effects/ActionOnCollision.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class ActionOnCollisionTest : public testsupport::EngineTest {
protected:
    // Matches the physics step to the length of a frame, 1/64 s.
    ActionOnCollisionTest() { player->clock().fixedDeltaTime = 1.0f / 64.0f; }
    // A ball that falls onto a floor.
    GameObject* DropBall() {
        GameObject* floor = GameObject::Create("floor");
        floor->AddComponent<BoxCollider>()->size = Vector3(10, 1, 10);
        GameObject* ball = GameObject::Create("ball");
        ball->transform()->SetPosition(Vector3(0, 2, 0));
        ball->AddComponent<SphereCollider>();
        // Only the ball gets a body, so it falls while the floor stays put.
        ball->AddComponent<Rigidbody>();
        return ball;
    }
};

TEST_F(ActionOnCollisionTest, ReportsTheOtherObjectOnceWhenTheContactStarts) {
    GameObject* ball = DropBall();
    auto* action = ball->AddComponent<ActionOnCollision>();
    std::vector<std::string> hits;
    // A missing object is recorded as a word, so it would show as a failed comparison and not as a
    // null access.
    action->actionOnCollisionEnter = [&](GameObject* other) { hits.push_back(other ? other->name : "none"); };
    Debug::Capture capture;
    Frames(64 * 2);
    // Must stop the test when empty, because front() on an empty vector is undefined.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), "floor");
    EXPECT_EQ(hits.size(), 1u);  // resting on the floor is no new contact
    bool logged = false;
    for (const auto& e : capture.entries()) logged = logged || e.message == "Collision Enter";
    EXPECT_TRUE(logged);
}

TEST_F(ActionOnCollisionTest, WithoutACallbackItOnlyLogs) {
    GameObject* ball = DropBall();
    ball->AddComponent<ActionOnCollision>();
    Debug::Capture capture;
    Frames(64 * 2);
    int logged = 0;
    for (const auto& e : capture.entries()) logged += e.message == "Collision Enter";
    EXPECT_GE(logged, 1);
}

}  // namespace
