/*
 * Steps two scale animations with fixed frame times and compares the scale with values worked out
 * by hand. One grows to a target and shrinks back on request, the other pulses between two bounds
 * until it is stopped. Make sets the starting scale before it adds the component, because the
 * component takes its resting size from the transform at that moment.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"
#include "ui/effects/AnimateScalePopUp.h"
#include "ui/effects/AnimateScaleUpDown.h"

using namespace engine;
using namespace vandoria;

namespace {

class ScaleEffectsTest : public testsupport::EngineTest {
protected:
    template <class T>
    T* Make(float startScale) {
        GameObject* go = GameObject::Create("element");
        go->transform()->localScale = Vector3(startScale, startScale, startScale);
        return go->AddComponent<T>();
    }
};

TEST_F(ScaleEffectsTest, ScaleUpDownGrowsToTargetWithoutPassingIt) {
    auto* a = Make<AnimateScaleUpDown>(1.0f);
    EXPECT_FLOAT_EQ(a->scaleSizeOrigin, 1.0f);
    a->scaleSizeTarget = 1.2f;
    // The time is that of one whole unit of scale, not of the distance to the target, so growing
    // by 0.2 takes 0.1 s.
    a->secondsToTarget = 0.5f;  // 2 units per second
    a->SetAnimToTarget();
    float highest = 0.0f;
    for (int i = 0; i < 12; ++i) {
        Frames(1, 1.0f / 64.0f);
        // Tracking the peak over all frames would reveal an overshoot that a later frame corrects.
        highest = std::max(highest, a->transform()->localScale.x);
    }
    EXPECT_FLOAT_EQ(highest, 1.2f);
    // 0.1 s is 6.4 frames: at 6 frames still below, at 7 clamped to the target.
    EXPECT_FLOAT_EQ(a->transform()->localScale.x, 1.2f);
    EXPECT_FALSE(a->goToTarget);
    EXPECT_FLOAT_EQ(a->transform()->localScale.y, 1.2f);
}

TEST_F(ScaleEffectsTest, ScaleUpDownValuesOverTime) {
    auto* a = Make<AnimateScaleUpDown>(1.0f);
    a->scaleSizeTarget = 2.0f;
    a->secondsToTarget = 1.0f;
    a->secondsToOrigin = 0.5f;
    a->SetAnimToTarget();
    Frames(16, 1.0f / 64.0f);
    // At one unit per second, 16 frames of 1/64 s add 0.25.
    EXPECT_FLOAT_EQ(a->transform()->localScale.x, 1.25f);
    Frames(48, 1.0f / 64.0f);
    EXPECT_FLOAT_EQ(a->transform()->localScale.x, 2.0f);
    a->SetAnimToOrigin();
    Frames(16, 1.0f / 64.0f);  // 2 units per second
    EXPECT_FLOAT_EQ(a->transform()->localScale.x, 1.5f);
    Frames(40, 1.0f / 64.0f);
    // Once below the origin it snaps to it and stops.
    EXPECT_FLOAT_EQ(a->transform()->localScale.x, 1.0f);
    EXPECT_FALSE(a->goToOrigin);
}

TEST_F(ScaleEffectsTest, ScaleUpDownFromZeroHoldsZeroWhileShrinking) {
    GameObject* go = GameObject::Create("element");
    auto* a = go->AddComponent<AnimateScaleUpDown>();
    a->fromZero = true;
    // Adding the component has already woken it with fromZero unset, so it is woken again by hand
    // to take up the flag.
    a->Awake();
    EXPECT_FLOAT_EQ(a->scaleSizeOrigin, 0.0f);
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, 0.0f);
    a->SetAnimToOrigin();
    Frames(10);
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, 0.0f);
    // Shrinking ends once the scale falls below the origin. Held at 0 with an origin of 0 it never
    // does, so the flag stays set.
    EXPECT_TRUE(a->goToOrigin);
}

TEST_F(ScaleEffectsTest, PlayBothAnimationsGrowsThenShrinks) {
    auto* a = Make<AnimateScaleUpDown>(1.0f);
    a->scaleSizeTarget = 1.5f;
    a->secondsToTarget = 0.25f;
    a->secondsToOrigin = 0.25f;
    a->PlayBothAnimations();
    // At 4 units per second a frame adds 0.125, so 1.5 is reached after four frames. The way back
    // has been requested by the eighth, when secondsToTarget has passed, but has not yet changed
    // the size.
    Frames(8, 1.0f / 32.0f);
    EXPECT_FLOAT_EQ(a->transform()->localScale.x, 1.5f);
    EXPECT_TRUE(a->goToOrigin);
    Frames(16, 1.0f / 32.0f);
    EXPECT_FLOAT_EQ(a->transform()->localScale.x, 1.0f);
}

TEST_F(ScaleEffectsTest, PopUpPulsesBetweenItsBoundsOvershootingByOneStep) {
    auto* p = Make<AnimateScalePopUp>(1.0f);
    p->scale = 1.5f;
    p->secondsCicle = 1.0f;
    const float step = 1.0f / 16.0f;
    // Both start outside the possible range, so the first frame replaces them.
    float lo = 10.0f, hi = 0.0f;
    bool shrank = false;
    for (int i = 0; i < 64; ++i) {
        const float before = p->transform()->localScale.x;
        Frames(1, step);
        const float now = p->transform()->localScale.x;
        if (now < before) shrank = true;
        lo = std::min(lo, now);
        hi = std::max(hi, now);
    }
    EXPECT_TRUE(shrank);
    EXPECT_GT(hi, 1.5f);
    // The direction turns only after a bound has been passed. From 1 the scale meets 1.5 after
    // eight frames, goes on to 1.5625 and then turns; at the bottom it can reach 0.9375.
    EXPECT_LE(hi, 1.5f + step + 1e-5f);
    EXPECT_LT(lo, 1.0f);
    EXPECT_GE(lo, 1.0f - step - 1e-5f);
}

TEST_F(ScaleEffectsTest, PopUpStopSnapsBackAndRunAgainResumes) {
    auto* p = Make<AnimateScalePopUp>(1.0f);
    p->scale = 2.0f;
    Frames(8, 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(p->transform()->localScale.x, 1.5f);
    p->StopAndGoBack();
    // The size is restored inside the call, without waiting for a frame.
    EXPECT_EQ(p->transform()->localScale, Vector3(1.0f, 1.0f, 1.0f));
    Frames(4, 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(p->transform()->localScale.x, 1.0f);
    p->RunAgain();
    Frames(4, 1.0f / 16.0f);
    // The pulse starts upwards from its resting size: four steps of 1/16 give 1.25.
    EXPECT_FLOAT_EQ(p->transform()->localScale.x, 1.25f);
}

}  // namespace
