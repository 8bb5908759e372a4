/*
 * Follows the alpha of a hint panel over time after Show, and checks its desktop picture and the
 * shared request flag. Make wires a panel that starts transparent, a first frame lets it start,
 * and Run then moves time on in fixed steps. Because fades are timed from each Show call, the
 * expected values come from adding up the Run lengths.
 */
#include "ui/hints/UIHintVR.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

constexpr float kStep = 1.0f / 64.0f;

class UIHintVRTest : public testsupport::EngineTest {
protected:
    // Overwrites group and picture on each call, so a test with two panels must keep the first
    // group itself.
    UIHintVR* Make(float timeDisplay) {
        GameObject* go = GameObject::Create("HintVR");
        group = go->AddComponent<CanvasGroup>();
        group->alpha = 0.0f;
        picture = go->AddComponent<Image>();
        auto* hint = go->AddComponent<UIHintVR>();
        hint->canvasGroup = group;
        hint->imgHint = picture;
        hint->timeDisplay = timeDisplay;
        return hint;
    }
    void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    CanvasGroup* group = nullptr;
    Image* picture = nullptr;
};

TEST_F(UIHintVRTest, FadesInOverASecondAndOutTimeDisplayAfterTheCall) {
    UIHintVR* hint = Make(3.0f);
    Frames(1, kStep);
    hint->Show();
    Run(0.5f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    Run(0.5f + 2 * kStep);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // Ends two steps short of the three second mark, where the panel must still be fully visible.
    Run(2.0f - 4 * kStep);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(UIHintVRTest, TwoShowsRunTwoFadeOutsEachAfterItsOwnShow) {
    UIHintVR* hint = Make(4.0f);
    Frames(1, kStep);
    hint->Show();
    Run(0.5f);
    hint->Show();
    Run(3.75f);  // 4.25 s: only the first fade-out runs
    EXPECT_NEAR(group->alpha, 0.75f, 0.05f);
    Run(0.375f);  // 4.625 s: since 4.5 s the second one runs too, twice the speed
    // The first fade-out has brought alpha to 0.5 at 4.5 s; the next 0.125 s takes that much off
    // twice and leaves 0.25.
    EXPECT_NEAR(group->alpha, 0.25f, 0.05f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(UIHintVRTest, DesktopBuildsShowTheMouseIcon) {
    // Set before the panel is made, because it picks its picture when it starts.
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    Make(1.0f);
    Frames(1, kStep);
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->name, "icon_mouse");
    EXPECT_GT(picture->sprite->rect.width, 0.0f);
}

TEST_F(UIHintVRTest, RequestHintSetsTheFlagAndShowsPanelsThatWaitForIt) {
    UIHintVR* waiting = Make(5.0f);
    waiting->showWhenIsSet = true;
    // Kept here because the next Make points group at the second panel, which does not ask to be
    // shown and must stay transparent.
    CanvasGroup* waitingGroup = group;
    Make(5.0f);
    Frames(1, kStep);
    EXPECT_FALSE(UIHintVR::enabledVR);
    UIHintVR::RequestHint();
    EXPECT_TRUE(UIHintVR::enabledVR);
    Run(1.0f);
    EXPECT_FLOAT_EQ(waitingGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

}  // namespace
