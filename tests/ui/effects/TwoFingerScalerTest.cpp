/*
 * Checks scaling by pinch with two simulated fingers, and the placing of an image below its
 * anchor. The pinch tests move the second finger sideways and run a frame so that the scaler can
 * apply the change. The scale is the present distance between the fingers over a starting
 * distance, here with the shape starting at 1. The target is a static member shared by all
 * scalers, so the fixture sets it anew for each test.
 */
#include "ui/effects/TwoFingerScaler.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "ui/effects/FitUIImageToTop.h"

using namespace engine;
using namespace vandoria;

namespace {

class TwoFingerScalerTest : public testsupport::EngineTest {
protected:
    TwoFingerScalerTest() {
        scaler = GameObject::Create("scaler")->AddComponent<TwoFingerScaler>();
        // The y cap is the lowest, so an even growth runs into it while x and z still have room.
        scaler->maxClampScale = Vector3(3.0f, 2.0f, 3.0f);
        shape = GameObject::Create("shape")->transform();
        TwoFingerScaler::ScaleTransform = shape;
    }
    TwoFingerScaler* scaler;
    Transform* shape;
};

TEST_F(TwoFingerScalerTest, PinchScalesByTheDistanceRatioFromTheSecondFingersStart) {
    InputSimulator::PressFinger(0, Vector2(100, 100));
    Frames(1);
    InputSimulator::PressFinger(1, Vector2(200, 100));
    Frames(1);
    EXPECT_EQ(shape->localScale, Vector3::one());
    InputSimulator::MoveFinger(1, Vector2(250, 100));
    Frames(1);
    // The fingers started 100 apart and are now 150 apart, which gives 1.5.
    EXPECT_FLOAT_EQ(shape->localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(shape->localScale.y, 1.5f);
    // Growth past the cap on one axis (y at 2) leaves every axis as it was.
    InputSimulator::MoveFinger(1, Vector2(350, 100));
    // The distance 250 asks for 2.5: within 3 on x but over 2 on y, so the whole change is
    // refused.
    Frames(1);
    EXPECT_FLOAT_EQ(shape->localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(shape->localScale.y, 1.5f);
    // No lower bound.
    InputSimulator::MoveFinger(1, Vector2(120, 100));
    Frames(1);
    // 20 / 100: the ratio still refers to the starting distance, not to the last accepted scale.
    EXPECT_FLOAT_EQ(shape->localScale.x, 0.2f);
}

TEST_F(TwoFingerScalerTest, FingersStartingOnOnePixelScaleFromWhereTheyPart) {
    InputSimulator::PressFinger(0, Vector2(100, 100));
    InputSimulator::PressFinger(1, Vector2(100, 100));
    Frames(1);
    // Moving to the same pixel keeps the distance at 0, which cannot serve as a divisor.
    InputSimulator::MoveFinger(1, Vector2(100, 100));
    Frames(1);
    EXPECT_EQ(shape->localScale, Vector3::one());
    InputSimulator::MoveFinger(1, Vector2(110, 100));
    Frames(1);
    EXPECT_EQ(shape->localScale, Vector3::one());  // the pinch is measured from here
    InputSimulator::MoveFinger(1, Vector2(115, 100));
    Frames(1);
    // The first distance above zero, 10, became the base, so 15 gives 1.5.
    EXPECT_FLOAT_EQ(shape->localScale.x, 1.5f);
    EXPECT_TRUE(std::isfinite(shape->localScale.y));
}

TEST_F(TwoFingerScalerTest, WithoutATargetNothingIsScaled) {
    TwoFingerScaler::ScaleTransform = nullptr;
    InputSimulator::PressFinger(0, Vector2(100, 100));
    InputSimulator::PressFinger(1, Vector2(200, 100));
    Frames(1);
    InputSimulator::MoveFinger(1, Vector2(300, 100));
    Frames(1);
    // The fingers end twice as far apart, so a target still in use would have doubled.
    EXPECT_EQ(shape->localScale, Vector3::one());
}

TEST(FitUIImageToTop, PlacesTheImageHalfItsDrawnHeightBelowItsAnchor) {
    // Declared before the player and therefore destroyed after it.
    testsupport::TempDir dir;
    Player player;
    RectTransform* rt = RectTransform::Create("logo");
    rt->SetSizeDelta(Vector2(200.0f, 50.0f));
    // An x other than 0 shows that the placing changes y alone.
    rt->localPosition = Vector3(7.0f, 0.0f, 0.0f);
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = Sprite::Create("logo", 100.0f, 50.0f);
    rt->gameObject()->AddComponent<FitUIImageToTop>();
    player.Tick(1.0f / 64.0f);
    // Drawn height 200 x 50 / 100 = 100; no notch: half of it.
    EXPECT_FLOAT_EQ(rt->localPosition.x, 7.0f);
    EXPECT_FLOAT_EQ(rt->localPosition.y, -50.0f);
}

}  // namespace
