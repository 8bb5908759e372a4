/*
 * Checks how the cloud's position and size follow the calls made on it. The tests call Init first,
 * and the place the cloud holds then is where the return puts it. Moves up and to the centre scale
 * the current height instead. The entering move waits a second, then glides if a UIPositionObject
 * is set and jumps home if not.
 */
#include "startup/login/LsuCloud.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "startup/login/LsuManager.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class LsuCloudTest : public testsupport::EngineTest {
protected:
    LsuCloudTest() {
        hub = engine::GameObject::Create("Canvas")->AddComponent<LsuManager>();
        rect = engine::RectTransform::Create("Cloud");
        cloud = hub->gameObject()->AddComponent<LsuCloud>();
        cloud->cloudObject = rect->gameObject();
        Frames(1, 0.02f);
        hub->width = 500.0f;
    }
    LsuManager* hub = nullptr;
    engine::RectTransform* rect = nullptr;
    LsuCloud* cloud = nullptr;
};

TEST_F(LsuCloudTest, MovesScaleItsHeightAndComeBackToItsPlace) {
    rect->SetAnchoredPosition({0.0f, 100.0f});
    cloud->Init();
    cloud->MoveCloudUp();
    EXPECT_NEAR(rect->anchoredPosition().y, 65.0f, 1e-3f);
    cloud->MoveCloudCenter();
    // The factors compound on the current height: 100 * 0.65 = 65, then 65 * 1.35 = 87.75.
    EXPECT_NEAR(rect->anchoredPosition().y, 87.75f, 1e-3f);
    rect->SetAnchoredPosition({30.0f, 10.0f});
    cloud->MoveCloudUp();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    cloud->MoveCloudOriginalPos();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 100.0f);
}

TEST_F(LsuCloudTest, SizesFollowTheHubsInputField) {
    hub->wInputField = 300.0f;
    hub->hInputField = 40.0f;
    cloud->Init();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 300.0f);
    // The height is 1.8 times the field's 40. Extending changes the width alone: 300 * 1.1 = 330.
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 72.0f);
    cloud->SetSizeCloudExtend();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 330.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 72.0f);
    cloud->SetSizeCloudNormal();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 300.0f);
}

TEST_F(LsuCloudTest, EnteringStartsBelowAndGlidesUpAfterASecond) {
    for (const bool tablet : {false, true}) {
        hub->isTablet = tablet;
        rect = engine::RectTransform::Create("Cloud");
        cloud->cloudObject = rect->gameObject();
        cloud->cloudPosition = rect->gameObject()->AddComponent<UIPositionObject>();
        Frames(1, 0.02f);  // placed at its anchor
        cloud->Init();
        cloud->MoveCloudEnterCompanion();
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -400.0f);
        // 49 steps of 0.02 s make 0.98 s, just short of the one-second wait.
        Frames(49, 0.02f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -400.0f) << "still waiting";
        Frames(11, 0.02f);  // gliding 6 or 8 units a step
        const float y = rect->anchoredPosition().y;
        EXPECT_GT(y, -400.0f);
        // Eleven gliding steps at most: 66 units at 6 a step reach -334, 88 units at 8 a step
        // reach -312.
        EXPECT_LT(y, tablet ? -300.0f : -330.0f);
        Frames(80, 0.02f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
    }
}

TEST_F(LsuCloudTest, WithoutAMoverTheCloudReturnsAtOnce) {
    cloud->Init();
    cloud->MoveCloudEnterCompanion();
    Frames(60, 0.02f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace vandoria
