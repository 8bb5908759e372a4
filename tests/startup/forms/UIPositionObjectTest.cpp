/*
 * Checks two movers that advance a fixed distance per frame while their move flag is set, and
 * clear the flag on arrival. One brings a UI rect back to where it stood at the start, the other
 * takes a scene object to a given target.
 */
#include "startup/forms/UIPositionObject.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class MoversTest : public testsupport::EngineTest {};

TEST_F(MoversTest, APositionObjectGlidesBackToItsPlace) {
    auto* rect = engine::RectTransform::Create("cloud");
    auto* mover = rect->gameObject()->AddComponent<UIPositionObject>();
    Frames(1, 0.02f);
    ASSERT_EQ(mover->rect.get(), rect);
    rect->SetAnchoredPosition({0.0f, -100.0f});
    mover->MoveToOriginalPosition(400.0f);  // 8 units a step
    // Twelve steps of 8 cover 96 of the 100 units. The thirteenth would pass the place by 4, so it
    // has to stop exactly at 0.
    Frames(12, 0.02f);
    EXPECT_NEAR(rect->anchoredPosition().y, -4.0f, 1e-3f);
    EXPECT_TRUE(mover->move);
    Frames(2, 0.02f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
    EXPECT_FALSE(mover->move);
}

TEST_F(MoversTest, ACompanionMoverStopsAtItsTarget) {
    auto* obj = engine::GameObject::Create("companion");
    auto* mover = obj->AddComponent<UIMoveCompanion>();
    mover->targetPosition = {0.0f, 1.0f, 0.0f};
    mover->speed = 10.0f;  // 0.2 a step
    Frames(1, 0.02f);
    mover->move = true;
    Frames(3, 0.02f);
    EXPECT_NEAR(obj->transform()->position().y, 0.6f, 1e-4f);
    // Five steps of 0.2 reach the target; the two extra frames show that it is not passed.
    Frames(4, 0.02f);
    EXPECT_FLOAT_EQ(obj->transform()->position().y, 1.0f);
    EXPECT_FALSE(mover->move);
}

}  // namespace
}  // namespace vandoria
