/*
 * Checks five small widgets of the finish screens, each on objects built inside its own test: two
 * ring-shaped progress bars, a coin counter, a layout fix and a placer for the companion. The
 * widgets work over time, so the tests set a target and step frames, at 64 to the second. Both
 * ring types share field names, which lets one template build either.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/finish/widgets/ActivityLevelCompletedResponsiveFix.h"
#include "activity/finish/widgets/CompanionInLevelCompleted.h"
#include "activity/finish/widgets/NewRadialLevelBar.h"
#include "activity/finish/widgets/NewUICoinsIndicator.h"
#include "activity/finish/widgets/RadialLevelBar.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;

class FinishWidgetsTest : public testsupport::EngineTest {
protected:
    // Both ring types are dependent here, so calling AddComponent on their members needs the extra
    // template keyword. The speed of 30 means 30 points a second, and text keeps the label for the
    // tests.
    template <class Ring>
    Ring* MakeRing() {
        RectTransform* root = RectTransform::Create("Ring");
        auto* ring = root->gameObject()->AddComponent<Ring>();
        ring->textIndicator = RectTransform::Create("Text", root);
        text = ring->textIndicator->gameObject()->template AddComponent<Text>();
        ring->imgLoadingBar = RectTransform::Create("Fill", root)->gameObject()->template AddComponent<Image>();
        ring->loadingBar = ring->imgLoadingBar->transform();
        ring->speed = 30.0f;
        return ring;
    }
    Text* text = nullptr;
};

// At 30 points a second, 32 frames give 15 points and the target of 45 is reached after 96. The
// ring then runs 64 frames longer, which shows that it clamps to exactly 45 and clears go but
// stays enabled. The tolerance of 0.6 covers one frame's step of about 0.47.
TEST_F(FinishWidgetsTest, RingCountsUpAndStopsExactlyOnItsTarget) {
    NewRadialLevelBar* ring = MakeRing<NewRadialLevelBar>();
    Frames(4);
    EXPECT_EQ(text->text, "") << "still until a value is set";
    ring->SetValuesByActivityProgress(45.0f);
    Frames(32);  // 0.5 s: 15 points
    EXPECT_NEAR(ring->currentAmount, 15.0f, 0.6f);
    EXPECT_EQ(text->text, std::to_string(static_cast<int>(ring->currentAmount)) + " %");
    Frames(64 * 2);
    EXPECT_EQ(ring->currentAmount, 45.0f);
    EXPECT_FALSE(ring->go);
    EXPECT_EQ(text->text, "45 %");
    EXPECT_FLOAT_EQ(ring->imgLoadingBar->fillAmount(), 0.45f);
    EXPECT_TRUE(ring->enabled());
}

// Reaching 100 disables the component, so a value set afterwards waits. It is not lost: once
// enabled again, the ring goes to 30 without another call.
TEST_F(FinishWidgetsTest, RingAtOneHundredSwitchesItselfOff) {
    NewRadialLevelBar* ring = MakeRing<NewRadialLevelBar>();
    ring->speed = 200.0f;
    ring->SetValuesToCompleted();
    Frames(64);
    EXPECT_EQ(text->text, "100 %");
    EXPECT_FALSE(ring->enabled());
    ring->SetValuesByActivityProgress(30.0f);
    Frames(64);
    EXPECT_EQ(text->text, "100 %") << "no effect until enabled again";
    ring->SetEnabled(true);
    Frames(64);
    EXPECT_EQ(text->text, "30 %");
}

// Level n runs from 25 * (n - 1) to 25 * n, so level 2 goes from 25 to 50. A quarter takes 25 / 30
// s, about 54 frames, which fits in the 64 stepped.
TEST_F(FinishWidgetsTest, OlderRingCountsQuartersAndRingsAtTheTop) {
    RadialLevelBar* ring = MakeRing<RadialLevelBar>();
    ring->rings = GameObject::Create("Rings");
    ring->rings->SetActive(false);
    struct Case {
        int level;
        float from, to;
    };
    for (const Case& c : {Case{1, 0, 25}, Case{2, 25, 50}, Case{3, 50, 75}, Case{9, 50, 75}}) {
        ring->SetValuesByLevel(c.level);
        EXPECT_EQ(ring->targetAmount, c.to) << c.level;
        // Level 9 has no quarter of its own. Its case must follow level 3, whose target of 75
        // still stands, and its start amount is left unchecked.
        if (c.level <= 4) EXPECT_EQ(ring->currentAmount, c.from) << c.level;
        EXPECT_TRUE(ring->go);
        Frames(64);
        EXPECT_EQ(ring->currentAmount, c.to) << c.level;
        EXPECT_FALSE(ring->rings->activeSelf());
    }
    // Only at 100 do the rings appear and the bar turn yellow; the loop above shows the rings
    // still hidden at 25, 50 and 75.
    ring->SetValuesByLevel(4);
    Frames(64);
    EXPECT_EQ(text->text, "100 %");
    EXPECT_TRUE(ring->rings->activeSelf());
    EXPECT_EQ(ring->imgLoadingBar->color, Color::yellow());
}

// The delay of 1 s is 64 frames and the twelve values take one frame each, so the count ends near
// frame 76 of the 90 recorded.
TEST_F(FinishWidgetsTest, CoinCounterShowsOneValuePerFrameAfterTheDelay) {
    auto* counter = GameObject::Create("Coins")->AddComponent<NewUICoinsIndicator>();
    counter->textNumbersCoins = RectTransform::Create("Text")->gameObject()->AddComponent<Text>();
    // A text the counter never writes, so the first "1" in the record marks the true start.
    counter->textNumbersCoins->text = "-";
    counter->StartCoroutine(counter->SetTextCoinsProgressively(0, 12, 1));
    std::vector<std::string> perFrame;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        perFrame.push_back(counter->textNumbersCoins->text);
    }
    const auto first = std::find(perFrame.begin(), perFrame.end(), "1");
    ASSERT_NE(first, perFrame.end());
    EXPECT_GE(first - perFrame.begin(), 63) << "not before one second";
    for (int i = 0; i < 12; ++i) EXPECT_EQ(*(first + i), std::to_string(i + 1)) << "one value per frame";
    EXPECT_EQ(perFrame.back(), "12");

    counter->textNumbersCoins->text = "5";
    // A start equal to or above the target must not count: the text still reads "5" and neither
    // run leaves a 7 or a 6.
    counter->StartCoroutine(counter->SetTextCoinsProgressively(5, 5, 0));
    counter->StartCoroutine(counter->SetTextCoinsProgressively(7, 5, 0));
    Frames(4);
    EXPECT_EQ(counter->textNumbersCoins->text, "5");
}

// offsetMax is given as a distance inward, so 30 and 40 are stored as -30 and -40. In the parent
// of 400 by 800 the panel then spans x from 10 to 370 and y from 20 to 760. Without a notch the
// component applies this once and disables itself.
TEST_F(FinishWidgetsTest, LayoutFixMovesItsRectanglesOnceWithoutANotch) {
    for (bool notch : {false, true}) {
        RectTransform* parent = RectTransform::Create("Parent");
        parent->SetSizeDelta(Vector2(400, 800));
        RectTransform* rt = RectTransform::Create("Panel", parent);
        auto* fix = GameObject::Create("Fix")->AddComponent<ActivityLevelCompletedResponsiveFix>();
        fix->isIphoneX = notch;
        ActivityLevelCompletedResponsiveFix::RectTransformResponsiveFix entry;
        entry.anchorPointsAdjust = true;
        entry.anchorMin = Vector2(0, 0);
        entry.anchorMax = Vector2(1, 1);
        entry.offsetAdjust = true;
        entry.offsetMin = Vector2(10, 20);
        entry.offsetMax = Vector2(30, 40);
        entry.rectTransform = rt;
        fix->rectsToAdjust.push_back(entry);
        Frames(1);
        EXPECT_EQ(rt->anchorMax(), Vector2(1, 1));
        EXPECT_NEAR(rt->offsetMin().x, 10.0f, 1e-4f);
        EXPECT_NEAR(rt->offsetMax().x, -30.0f, 1e-4f) << "inward distance";
        EXPECT_NEAR(rt->offsetMax().y, -40.0f, 1e-4f);
        EXPECT_EQ(fix->enabled(), notch);
        // Disturbs the rectangle on purpose; a fix that is still enabled puts the 10 back on the
        // next frame.
        rt->SetOffsetMin(Vector2(0, 0));
        Frames(1);
        EXPECT_NEAR(rt->offsetMin().x, notch ? 10.0f : 0.0f, 1e-4f) << "held every frame only with a notch";
    }
}

// The companion hangs under the character and the character under the camera, so scale and
// position are read relative to the camera. The camera's viewport is half as wide as the screen,
// which gives the scale of 1.25.
TEST_F(FinishWidgetsTest, CompanionSitsBeforeTheCameraSizedByItsViewport) {
    auto* camera = GameObject::Create("Camera3D")->AddComponent<Camera>();
    camera->rect = Rect(0, 0, 0.5f, 1);
    camera->transform()->SetEulerAngles(Vector3(0, 90, 0));
    auto* placer = GameObject::Create("Placer")->AddComponent<CompanionInLevelCompleted>();
    placer->camera3D = camera;
    placer->character = GameObject::Create("Character");
    placer->companion3D = GameObject::Create("Companion3D");
    Frames(1);
    Transform* t = placer->character->transform();
    EXPECT_EQ(placer->companion3D->transform()->parent(), t);
    EXPECT_EQ(t->parent(), camera->transform());
    EXPECT_NEAR(t->localScale.x, 1.25f, 1e-5f);
    EXPECT_NEAR(t->localScale.z, 1.25f, 1e-5f);
    EXPECT_NEAR(t->localPosition.y, -4.1f, 1e-5f);
    EXPECT_NEAR(t->localPosition.z, 7.0f, 1e-5f);
    // These are world angles: the character must face yaw 0 although its parent camera is turned
    // by 90 degrees.
    const Vector3 e = t->eulerAngles();
    EXPECT_NEAR(e.x, 8.0f, 1e-3f);
    EXPECT_NEAR(e.y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace vandoria
