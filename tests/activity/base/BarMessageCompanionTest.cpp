// The message bar on an activity's canvas, as the music activities place it.
#include "activity/base/BarMessageCompanion.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/host/CompanionVoice.h"
#include "support/UITestSupport.h"

namespace vandoria {
namespace {

using namespace engine;

// Records each clip it is asked to say, in order, so a test can check both the clip and the number
// of calls.
struct Voice : Behaviour, CompanionVoice {
    std::vector<AudioClipPtr> said;
    void Say(const AudioClipPtr& clip) override { said.push_back(clip); }
    bool IsSpeaking() const override { return false; }
};

class BarMessageCompanionTest : public uitest::UITest {
protected:
    // The hand hint is left out because no test here uses it. The frame lets the bar start up
    // before a test calls it.
    BarMessageCompanionTest() {
        ActivitySceneBuilder::Options options;
        options.withHandHint = false;
        parts = ActivitySceneBuilder::Build(options);
        bar = BarMessageCompanion::Build(parts.canvasRect.get());
        Frames(1);
    }
    // One second is 64 frames. Adding 0.5 rounds to the nearest whole frame: 0.5 s gives 32 and
    // 0.25 s gives 16.
    void Seconds(float s) { Frames(static_cast<int>(s * 64 + 0.5f)); }
    // The anchors are fractions of the parent's width. A message spans 0.2 to 0.8, which is 60% of
    // it, and the checkmark 0.375 to 0.625, which is 25%.
    float Left() const { return bar->rectTransform->anchorMin().x; }
    float Right() const { return bar->rectTransform->anchorMax().x; }
    float BarScale() const { return bar->transform()->localScale.x; }
    float CheckScale() const { return bar->checkmark->transform()->localScale.x; }

    ActivityScene parts;
    BarMessageCompanion* bar = nullptr;
};

// The checkmark comes first, so the message has to widen a narrow bar and shrink a visible
// checkmark. The end values are compared exactly: the animation must land on its targets, not just
// come near them.
TEST_F(BarMessageCompanionTest, AMessageIsSaidShownAndTheBarLandsOnTheTextSpanInHalfASecond) {
    EXPECT_EQ(BarScale(), 0.0f) << "not hidden at first";
    auto* voice = GameObject::Create("Companion")->AddComponent<Voice>();
    bar->companionBehavior = voice;
    bar->ShowCheckmark();
    Seconds(0.5f);
    EXPECT_EQ(Left(), 0.375f);
    EXPECT_EQ(Right(), 0.625f);
    EXPECT_EQ(CheckScale(), 1.0f);

    // The capture must exist before ShowMessage, because the three lines are logged during that
    // call.
    Debug::Capture log;
    const AudioClipPtr clip = AudioClip::Create("play_the_drum", 8000, 1, 8000);
    bar->ShowMessage("Play the drum", clip);
    EXPECT_TRUE(log.Contains("messageclip is null: False"));
    EXPECT_TRUE(log.Contains("companionbehaviour is null: False"));
    EXPECT_TRUE(log.Contains("Playing clip on companion"));
    ASSERT_EQ(voice->said.size(), 1u);
    EXPECT_EQ(voice->said[0], clip);
    EXPECT_EQ(bar->messageText->text, "Play the drum");
    EXPECT_TRUE(bar->messageText->enabled());
    // Halfway through the half second the left edge must lie strictly between 0.375 and 0.2, which
    // rules out a jump to either end.
    Seconds(0.25f);
    EXPECT_GT(Left(), 0.2f);
    EXPECT_LT(Left(), 0.375f);
    EXPECT_LT(CheckScale(), 1.0f) << "the checkmark shrinks away";
    Seconds(0.25f);
    EXPECT_EQ(Left(), 0.2f);
    EXPECT_EQ(Right(), 0.8f);
    EXPECT_EQ(BarScale(), 1.0f);
    EXPECT_EQ(CheckScale(), 0.0f);

    bar->Hide();
    Seconds(1.5f);
    EXPECT_EQ(BarScale(), 0.0f);
}

TEST_F(BarMessageCompanionTest, WithoutClipOrCompanionTheTextShowsSilently) {
    Debug::Capture log;
    bar->ShowMessage("Listen", nullptr);
    EXPECT_TRUE(log.Contains("messageclip is null: True"));
    EXPECT_TRUE(log.Contains("companionbehaviour is null: True"));
    EXPECT_FALSE(log.Contains("Playing clip on companion"));
    Seconds(0.5f);
    EXPECT_EQ(bar->messageText->text, "Listen");
    EXPECT_EQ(Left(), 0.2f);
    // A clip with no companion to say it: logged, nothing breaks.
    bar->ShowMessage("Again", AudioClip::Create("again", 800, 1, 8000));
    // The same capture held no such line after the first message, so this one can only come from
    // the second call.
    EXPECT_TRUE(log.Contains("Playing clip on companion"));
}

// Starts the narrowing while the widening is still running, so two animations compete for the same
// anchors and the later one has to win.
TEST_F(BarMessageCompanionTest, TheCheckmarkRightAfterAMessageNarrowsTheBarWithinHalfASecond) {
    bar->ShowMessage("Which one?", nullptr);
    Frames(8);  // widening under way; it is not stopped
    bar->ShowCheckmark();
    EXPECT_FALSE(bar->messageText->enabled());
    Frames(8);
    EXPECT_LT(Left(), 0.3f) << "not still moving";
    // The call's own step, the 8 frames above and these 23 make 32 steps, exactly 0.5 s.
    Frames(23);  // 0.5 s of steps, the call's own first one included
    EXPECT_EQ(Left(), 0.375f);
    EXPECT_EQ(Right(), 0.625f);
    // By now the widening has run its full time too; the edge staying at 0.375 shows that it does
    // not pull the bar open again at its end.
    Seconds(0.5f);
    EXPECT_EQ(Left(), 0.375f);
    EXPECT_EQ(CheckScale(), 1.0f);
}

}  // namespace
}  // namespace vandoria
