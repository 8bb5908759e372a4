// A walker on a floor: it falls onto the ground, stops at a wall and slides along it, climbs
// a low step but not a high one, and a walk at a speed covers speed x time.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// Walks the controller each frame for `frames` frames.
struct Walker : Behaviour {
    Vector3 speed;
    void Update() override { GetComponent<CharacterController>()->SimpleMove(speed); }
};

class CharacterControllerTest : public testsupport::EngineTest {
protected:
    CharacterControllerTest() {
        Box("floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
        GameObject* g = GameObject::Create("walker");
        g->transform()->SetPosition(Vector3(0, 2, 0));
        controller = g->AddComponent<CharacterController>();
        controller->center = Vector3(0, 0.8f, 0);  // feet at the object's origin
        walker = g->AddComponent<Walker>();
    }
    void Box(const std::string& name, const Vector3& pos, const Vector3& size) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        g->AddComponent<BoxCollider>()->size = size;
    }
    void Frames(int n) { EngineTest::Frames(n, kDt); }
    Vector3 Feet() const { return controller->transform()->position(); }

    CharacterController* controller = nullptr;
    Walker* walker = nullptr;
};

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndWalksAtItsSpeed) {
    Frames(64);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f) << "standing on the floor";
    walker->speed = Vector3(0, 0, 2);
    Frames(64);
    EXPECT_NEAR(Feet().z, 2.0f, 0.1f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    EXPECT_NEAR(controller->velocity().z, 2.0f, 0.1f);
}

TEST_F(CharacterControllerTest, AWallStopsItAndASlantedWalkSlidesAlong) {
    Box("wall", Vector3(0, 1, 3), Vector3(10, 2, 1));  // its near face at z = 2.5
    Frames(64);
    walker->speed = Vector3(1, 0, 3);
    Frames(128);
    EXPECT_LT(Feet().z, 2.5f - controller->radius + 0.05f) << "never through the wall";
    EXPECT_GT(Feet().z, 2.0f) << "up against it";
    EXPECT_GT(Feet().x, 1.5f) << "slid along it";
    EXPECT_TRUE(controller->collisionFlags() & CharacterController::Sides);
}

TEST_F(CharacterControllerTest, ClimbsALowStepButNotAHighOne) {
    struct Case {
        float step;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
        Box("step", Vector3(0, c.step / 2, 7), Vector3(10, c.step, 10));  // from z = 2 on
        controller->transform()->SetPosition(Vector3(0, 0.05f, 0));
        walker->speed = Vector3::zero();
        Frames(16);
        walker->speed = Vector3(0, 0, 2);
        Frames(160);
        if (c.climbs) {
            EXPECT_NEAR(Feet().y, c.step, 0.06f) << "on the step of " << c.step;
            EXPECT_GT(Feet().z, 2.5f);
        } else {
            EXPECT_LT(Feet().y, 0.1f) << "below the step of " << c.step;
            EXPECT_LT(Feet().z, 2.0f);
        }
        Destroy(GameObject::Find("step"));
        Frames(1);
    }
}

}  // namespace
