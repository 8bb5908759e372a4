// The bubble's arrow over the turning camera's yaw: place along the lower edge and tilt.
#include "games/logic/PK4_MLN_DFK/SpeechBubbleArrow.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include "support/EngineFixture.h"
#include "util/math/MathUtils.h"

using namespace engine;
using namespace vandoria;

namespace {

class SpeechBubbleArrowTest : public testsupport::EngineTest {};

TEST_F(SpeechBubbleArrowTest, CrossesTheEdgeOverThirtyDegreesAndTiltsFifteenEachWay) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform* bubble = RectTransform::Create("Bubble", canvas->transform());
    bubble->SetSizeDelta(Vector2(400.0f, 100.0f));  // centred pivot: x from -200 to 200, y from -50
    RectTransform* arrowRect = RectTransform::Create("Arrow", bubble);
    auto* arrow = arrowRect->gameObject()->AddComponent<SpeechBubbleArrow>();
    GameObject* gyro = GameObject::Create("Gyro");
    arrow->camera = gyro->transform();
    Frames(1);
    ASSERT_EQ(arrow->parent.get(), bubble);
    struct Case {
        float yaw, x, tilt;
    };
    // Yaw -20 and -15: the right end tilted +15; 0: the middle; 15 and 20 the left end, -15.
    const Case cases[] = {{-20, 200, 15}, {-15, 200, 15}, {0, 0, 0}, {15, -200, -15}, {20, -200, -15}, {345, 200, 15}};
    for (const Case& c : cases) {
        gyro->transform()->localRotation = Quaternion::Euler(0.0f, c.yaw, 0.0f);
        Frames(1);
        const Vector3 p = arrowRect->localPosition;
        EXPECT_NEAR(p.x, c.x, 0.05f) << "yaw " << c.yaw;
        EXPECT_NEAR(p.y, -50.0f, 0.05f) << "yaw " << c.yaw;
        EXPECT_NEAR(MathUtils::FixAngle(arrowRect->localEulerAngles().z), c.tilt, 0.05f) << "yaw " << c.yaw;
    }
    // About an offset of 90: the middle there.
    arrow->angleOffset = 90.0f;
    gyro->transform()->localRotation = Quaternion::Euler(0.0f, 97.5f, 0.0f);
    Frames(1);
    EXPECT_NEAR(arrowRect->localPosition.x, -100.0f, 0.05f);
}

}  // namespace
