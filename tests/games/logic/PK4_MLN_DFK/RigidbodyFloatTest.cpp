// A floating body: no lift above the water (it falls), and a lift growing with its depth.
#include "games/logic/PK4_MLN_DFK/RigidbodyFloat.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// The fixture's constructor gives the clock this same value as its fixed step, so frame and
// physics step have equal length; 1/64 is exact in binary, so rounding does not pull the two
// apart.
constexpr float kDt = 1.0f / 64.0f;

class RigidbodyFloatTest : public testsupport::EngineTest {
protected:
    RigidbodyFloatTest() {
        player->clock().fixedDeltaTime = kDt;
        sea = GameObject::Create("Sea")->transform();
        sea->SetPosition(Vector3(0, 0, 0));
    }
    Rigidbody* Body(float x, float y, bool gravity) {
        GameObject* g = GameObject::Create("Body");
        g->transform()->SetPosition(Vector3(x, y, 0));
        g->AddComponent<SphereCollider>()->radius = 0.2f;
        auto* body = g->AddComponent<Rigidbody>();
        body->useGravity = gravity;
        auto* f = g->AddComponent<RigidbodyFloat>();
        f->sea = sea;
        f->force = 10.0f;
        return body;
    }
    Transform* sea = nullptr;
};

TEST_F(RigidbodyFloatTest, AboveTheWaterItFallsUnderItTheLiftGrowsWithDepth) {
    Rigidbody* above = Body(0, 2, true);
    // The bodies stand 5 apart with a radius of 0.2, so they do not touch. The two under water
    // have gravity off, so their upward speed comes from the lift alone.
    Rigidbody* shallow = Body(5, -1, false);
    Rigidbody* deep = Body(10, -2, false);
    Frames(2, kDt);
    EXPECT_LT(above->velocity().y, -0.2f) << "no free fall above the water";
    // Fatal, because the next check divides by this speed.
    ASSERT_GT(shallow->velocity().y, 0.0f) << "no lift under the water";
    // Depths 2 and 1 should give a ratio of 2; the tolerance leaves room for the small rise during
    // the two frames.
    EXPECT_NEAR(deep->velocity().y / shallow->velocity().y, 2.0f, 0.1f) << "the lift is not by depth";
}

}  // namespace
