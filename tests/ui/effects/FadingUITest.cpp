/*
 * Checks the fades of an image and of a canvas group, and whether they accept touches meanwhile.
 * Make builds the object and wakes it with its starting alpha and duration. A fade takes its first
 * step inside the call that starts it, so n further frames make n + 1 steps. The frame run before
 * a fade sets the frame time which that first step uses.
 */
#include "ui/effects/FadingUI.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class FadingUITest : public testsupport::EngineTest {
protected:
    // An object with an image, and a canvas group when asked; the fade set up before wake.
    FadingUI* Make(bool group, float initAlpha, float ms) {
        GameObject* go = GameObject::Create("faded");
        // Kept inactive while the fields are filled in, so that the component wakes with these
        // values and not with its defaults.
        go->SetActive(false);
        image = go->AddComponent<Image>();
        if (group) canvasGroup = go->AddComponent<CanvasGroup>();
        auto* f = go->AddComponent<FadingUI>();
        f->initAlpha = initAlpha;
        f->milliseconds = ms;
        go->SetActive(true);
        return f;
    }
    Image* image = nullptr;
    CanvasGroup* canvasGroup = nullptr;
};

TEST_F(FadingUITest, InitAlphaOnAGroupSetsTouchBlockingAndOnAnImageOnlyItsAlpha) {
    Make(true, 0.0f, 500.0f);
    EXPECT_FLOAT_EQ(canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(canvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);  // the group carries the opacity

    // Make sets this pointer only when a group is asked for, so it would otherwise still refer to
    // the first object's group.
    canvasGroup = nullptr;
    Make(false, 0.4f, 500.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.4f);
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
}

TEST_F(FadingUITest, FadeToReachesTheValueAfterItsMilliseconds) {
    FadingUI* f = Make(false, 1.0f, 250.0f);
    Frames(1);
    f->FadeTo(0.25f);
    // 16 steps of 1/64 s in 0.25 s, the first in the call's frame; each moves the share q.
    EXPECT_FLOAT_EQ(image->color.a, 1.0f - 0.75f / 16.0f);
    Frames(1);
    const float second = 1.0f - 0.75f / 16.0f;
    // The share grows by 1/16 per step and applies to what is left: the first step gives 0.953125,
    // the second takes 2/16 of the remaining 0.703125 and gives about 0.8652.
    EXPECT_FLOAT_EQ(image->color.a, second + (0.25f - second) * 2.0f / 16.0f);
    // These complete the 16 steps. The last share is 16/16, so the value is met exactly.
    Frames(14);
    EXPECT_EQ(image->color.a, 0.25f);
    Frames(5);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
}

TEST_F(FadingUITest, ImageFadesStepLinearlyAndSwitchTheTouchTarget) {
    FadingUI* f = Make(false, 1.0f, 500.0f);
    Frames(1, 1.0f / 32.0f);
    f->FadeOut();
    EXPECT_FALSE(image->raycastTarget);
    // With the step taken in the call these make eight steps of 1/16, which is half the way.
    Frames(7, 1.0f / 32.0f);  // 2 alpha units per second
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    Frames(12, 1.0f / 32.0f);
    EXPECT_LE(image->color.a, 0.0f);
    f->FadeIn();
    EXPECT_TRUE(image->raycastTarget);
    Frames(20, 1.0f / 32.0f);
    EXPECT_GE(image->color.a, 1.0f);
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
}

TEST_F(FadingUITest, GroupFadeInReplacesARunningFadeOutFromItsAlpha) {
    FadingUI* f = Make(true, 1.0f, 500.0f);
    Frames(1, 1.0f / 32.0f);
    f->FadeOutGroup();
    EXPECT_FALSE(canvasGroup->blocksRaycasts);
    EXPECT_FALSE(image->raycastTarget);
    Frames(3, 1.0f / 32.0f);  // four steps of 1/16
    EXPECT_FLOAT_EQ(canvasGroup->alpha, 0.75f);
    f->FadeInGroup();
    EXPECT_TRUE(canvasGroup->blocksRaycasts);
    EXPECT_TRUE(image->raycastTarget);
    // The new fade spreads the remaining 0.25 over the full 500 ms, so its steps are 1/64 of alpha
    // where those of the fade-out were 1/16.
    EXPECT_FLOAT_EQ(canvasGroup->alpha, 0.75f + 0.25f / 16.0f);
    Frames(15, 1.0f / 32.0f);
    EXPECT_FLOAT_EQ(canvasGroup->alpha, 1.0f);
    // A fade-out still running would pull the alpha down again here.
    Frames(4, 1.0f / 32.0f);
    EXPECT_FLOAT_EQ(canvasGroup->alpha, 1.0f);
    EXPECT_FALSE(f->groupFading.IsRunning());
}

TEST_F(FadingUITest, AlphaOneAfterAlphaZeroShowsTheGroupWithoutBlocking) {
    FadingUI* f = Make(true, 1.0f, 500.0f);
    f->AlphaZero();
    EXPECT_FLOAT_EQ(canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(canvasGroup->blocksRaycasts);
    EXPECT_FALSE(image->raycastTarget);
    f->AlphaOne();
    EXPECT_FLOAT_EQ(canvasGroup->alpha, 1.0f);
    // AlphaOne brings back the opacity alone. The blocking that AlphaZero switched off stays off,
    // unlike after FadeInGroup.
    EXPECT_FALSE(canvasGroup->blocksRaycasts);
}

}  // namespace
