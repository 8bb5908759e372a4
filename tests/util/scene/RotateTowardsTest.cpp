/*
 * Checks, on frames of 1/64 s, that RotateTowards leaves its object alone without a target, then
 * turns it at a steady rate and comes to rest facing the target.
 */
#include "util/scene/RotateTowards.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using engine::GameObject;
using vandoria::RotateTowards;

namespace {

class RotateTowardsTest : public testsupport::EngineTest {};

TEST_F(RotateTowardsTest, TurnsAtItsSpeedUntilFacingTheTarget) {
    auto* turner = GameObject::Create("hips")->AddComponent<RotateTowards>();
    engine::Transform* ball = GameObject::Create("ball")->transform();
    ball->SetPosition({5, 0, 0});  // 90 degrees to the right
    Frames(4, 1.0f / 64.0f);
    EXPECT_EQ(turner->transform()->forward(), engine::Vector3(0, 0, 1)) << "no target, no turn";

    turner->target = ball;
    turner->speed = 64.0f;  // one degree a frame
    Frames(30, 1.0f / 64.0f);
    EXPECT_NEAR(turner->transform()->eulerAngles().y, 30.0f, 0.01f);
    // The remaining 60 degrees take 60 of these 100 frames; turning on without a stop would end at
    // 130.
    Frames(100, 1.0f / 64.0f);
    EXPECT_NEAR(turner->transform()->eulerAngles().y, 90.0f, 0.01f) << "stops on the target";
}

}  // namespace
