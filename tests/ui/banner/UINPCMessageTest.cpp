/*
 * Exercises the NPC banner, which slides up from the bottom instead of scaling. The fixture builds
 * a container, a panel, a text and two triangles, wires them up and runs one frame so the
 * component lays itself out. Tests then show messages and follow the container's y position, the
 * group's alpha and the displayed flag over simulated time. A timed show slides up, stays, then
 * slides down while fading, and a second show during the stay extends it without a new slide.
 */
#include "ui/banner/UINPCMessage.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

constexpr float kStep = 1.0f / 64.0f;

class UINPCMessageTest : public testsupport::EngineTest {
protected:
    UINPCMessageTest() {
        ViewManager::canvasWidth = 300.0f;  // upright
        ViewManager::canvasHeight = 600.0f;
        RectTransform* cont = RectTransform::Create("ContNPC");
        group = cont->gameObject()->AddComponent<CanvasGroup>();
        RectTransform* panel = RectTransform::Create("Panel", cont);
        RectTransform* text = RectTransform::Create("Text", panel);
        label = text->gameObject()->AddComponent<Text>();
        left = GameObject::Create("TriangleLeft", panel);
        right = GameObject::Create("TriangleRight", panel);
        banner = cont->gameObject()->AddComponent<UINPCMessage>();
        banner->contRect = cont;
        banner->canvasGroup = group;
        banner->bannerMessage = panel;
        banner->textMessage = label;
        banner->textRect = text;
        banner->triangleLeft = left;
        banner->triangleRight = right;
        ViewManager::TurnOffCanvasGroup(group);
        Frames(1, kStep);
        rect = dynamic_cast<RectTransform*>(cont);
    }
    // Rounds to the nearest whole frame, so 0.2 s runs 13 frames and 0.1 s runs 6.
    void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    float Y() const { return rect->anchoredPosition().y; }

    CanvasGroup* group;
    Text* label;
    GameObject *left, *right;
    UINPCMessage* banner;
    RectTransform* rect;
};

// On the 300-unit canvas the expected panel is 246 wide and 246 / 4.5, about 54.7, high.
TEST_F(UINPCMessageTest, StartsLaidOutAtTheBottomWithTheLeftTail) {
    EXPECT_FLOAT_EQ(banner->wB, 246.0f);
    EXPECT_FLOAT_EQ(banner->hB, 246.0f / 4.5f);
    EXPECT_FLOAT_EQ(banner->xB, 25.5f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2::zero());
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    EXPECT_EQ(banner->imageBanner.r, Vector4(5.0f, 5.0f, 5.0f, 0.0f));
}

// The waits end at frames 29, 87, 93 and 112 after the first one at 13. The hide is due at 1.4 s,
// between frames 89 and 90, so the flag is read at 1.36 s and again at 1.45 s.
TEST_F(UINPCMessageTest, SlidesUpStaysForTheClipAndSlidesDownFading) {
    banner->SetLinesByLeght("Hello there");
    banner->ShowMessage(1.0f);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(banner->msgDisplayed);
    const float top = 1.1f * 100.0f;  // container 300 x 100
    Run(0.2f);
    EXPECT_GT(Y(), 0.0f);
    EXPECT_LT(Y(), top);
    Run(0.25f);
    EXPECT_FLOAT_EQ(Y(), top);
    Run(0.9f);  // 1.35 s: the hide comes at 1 + 0.4 s
    EXPECT_TRUE(banner->msgDisplayed);
    Run(0.1f);
    // Unlike the companion banner, this one drops the flag when the way down begins, while the
    // panel is still visible.
    EXPECT_FALSE(banner->msgDisplayed);
    EXPECT_LT(group->alpha, 1.0f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(group->blocksRaycasts);  // kept until the next show or a hide now
}

// The first timer would hide the panel at 1.4 s. The second show at 1.0 s moves that to 2.4 s, and
// the last two checks fall at about 2.31 s and 2.47 s.
TEST_F(UINPCMessageTest, SecondLineWhileShownRestartsTheTimerWithoutSlidingAgain) {
    banner->ShowMessage(1.0f);
    Run(1.0f);
    banner->SetOneLine("again");
    banner->ShowMessage(1.0f);
    Run(kStep);
    // One frame after the second show the panel is still at its top position; a restarted slide
    // would have moved it.
    EXPECT_FLOAT_EQ(Y(), 110.0f);
    Run(1.3f);
    EXPECT_TRUE(banner->msgDisplayed);
    Run(0.15f);
    EXPECT_FALSE(banner->msgDisplayed);
}

// The call lands in the middle of the slide up. The second position check, half a second later,
// fails if the slide keeps running and lifts the container again.
TEST_F(UINPCMessageTest, HideNowPutsItBackAtOnce) {
    banner->ShowMessage(0.0f);
    Run(0.2f);
    banner->HideMessageNow();
    EXPECT_EQ(rect->anchoredPosition(), Vector2::zero());
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
    Run(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2::zero());
}

// Arabic is not reversed here, in contrast to the companion banner. One line takes 0.36 of the
// panel height, 26 characters take two lines and 0.72, and an expression is centred in a box of
// half the height.
TEST_F(UINPCMessageTest, TextsAreWrittenUnchangedAndSizedByLength) {
    DataManager::lang = LANGUAGE::AR;
    const std::string word = "\xD8\xA8\xD8\xAA";
    banner->SetLinesByLeght(word);
    EXPECT_EQ(label->text, word);
    EXPECT_FLOAT_EQ(banner->hT, banner->hB * 0.36f);
    banner->SetLinesByLeght(std::string(26, 'x'));
    EXPECT_FLOAT_EQ(banner->hT, banner->hB * 0.72f);
    EXPECT_FLOAT_EQ(banner->wT, banner->wB * 0.9f);
    banner->SetOneLineExpresion("Hi!");
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(banner->hT, banner->hB * 0.5f);
}

}  // namespace
