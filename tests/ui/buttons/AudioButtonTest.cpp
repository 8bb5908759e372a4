// The audio button as the music activities build it, on a screen canvas, tapped by a finger.
#include "ui/buttons/AudioButton.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"

#include "support/UITestSupport.h"
#include "ui/buttons/AudioButtonBuilder.h"
#include "ui/helpers/ScreenCanvas.h"

using namespace engine;
using namespace vandoria;

namespace {

class AudioButtonTest : public uitest::UITest {
protected:
    AudioButtonTest() {
        // A fixed seed makes the random start points the same on each run.
        Random::InitState(7);
        RectTransform* canvas = CreateScreenCanvas("Music", 5);
        canvas->gameObject()->SetActive(true);
        button = AudioButtonBuilder::Build(canvas, 160);
        Frames(1);
    }
    // A clip of `seconds`, shown and clickable for `duration`-second samples.
    void Ready(float seconds, int duration) {
        // The length is given in samples at 8000 Hz, so 10 s becomes 80000 mono samples.
        button->SetAudioButton(AudioClip::Create("instrument", static_cast<int>(seconds * 8000), 1, 8000), duration);
        button->ShowAudioButton();
        button->EnableClick();
        Seconds(0.5f);
    }
    Vector2 At() const { return button->GetComponent<RectTransform>()->GetScreenRect().center(); }
    void TapButton() { Tap(0, At()); }
    void Seconds(float s) { Frames(static_cast<int>(s * 64 + 0.5f)); }
    float Scale() const { return button->transform()->localScale.x; }

    AudioButton* button = nullptr;
};

// The start point must leave room for the whole sample: a 10 s clip with a 3 s sample may start at
// 7 s at the latest. A clip as long as the sample or shorter starts at 0.
TEST_F(AudioButtonTest, ASampleStartsAtARandomPointThatLeavesItsLengthOrAtZero) {
    struct Case {
        float clip;
        int duration;
        float latest;  // the latest start point
    };
    for (const Case c : {Case{10, 3, 7}, Case{2, 3, 0}, Case{3, 3, 0}}) {
        Ready(c.clip, c.duration);
        // Both start outside the range of possible times, so the first play replaces them.
        float lowest = 100, highest = -1;
        for (int i = 0; i < 6; ++i) {
            InputSimulator::PressFinger(0, At());
            Frames(1);
            InputSimulator::ReleaseFinger(0);
            Frames(1);  // the click: the sample starts in this frame
            ASSERT_TRUE(button->playingClip) << c.clip;
            const float start = button->audioSource->time();
            lowest = std::min(lowest, start);
            highest = std::max(highest, start);
            // Playback is required just for the clip that is longer than its sample.
            ASSERT_TRUE(button->audioSource->isPlaying() || c.clip <= c.duration);
            // The button ignores taps until the fade is over, so the next round has to wait past
            // it or its click would be lost.
            Seconds(static_cast<float>(c.duration) + 1.25f);  // the sample, the fade, the settle
            ASSERT_FALSE(button->playingClip) << c.clip;
        }
        EXPECT_GE(lowest, 0.0f) << c.clip;
        // Two frames of tolerance, since the source may already have advanced when its time is
        // read.
        EXPECT_LE(highest, c.latest + 2.0f / 64) << c.clip;
        if (c.latest > 0)
            EXPECT_GT(highest - lowest, 1.0f) << "always about the same point";
        else
            EXPECT_LE(highest, 2.0f / 64) << "not from the start";
    }
}

// Follows one 3 s sample through its stages: pulsing and untouchable, then settled and touchable
// while the sound still fades, then idle. A tap starts a new sample in the idle stage but not in
// the two before it.
TEST_F(AudioButtonTest, WhilePlayingItPulsesWithoutTakingTapsAndAcceptsOneAfterTheFade) {
    Ready(10, 3);
    EXPECT_EQ(button->fadingScr->canvasGroup->alpha, 1.0f) << "not shown";
    EXPECT_GT(button->GetComponent<RectTransform>()->GetScreenRect().width, 100.0f);
    TapButton();
    ASSERT_TRUE(button->playingClip);
    const float first = button->audioSource->time();
    EXPECT_FALSE(button->roundedImage->raycastTarget) << "a tap target while pulsing";
    EXPECT_TRUE(button->radianceCircles->show);
    Seconds(0.25f);
    EXPECT_GT(Scale(), 1.0f);
    EXPECT_LE(Scale(), 1.1f);
    // Pulsing: a press goes through to nothing, and the pulse is not replaced by the press.
    float highest = 0;
    // Half a second of frames is sampled one by one, because the peak of the pulse could fall
    // between two widely spaced reads.
    for (int i = 0; i < 32; ++i) {
        Frames(1);
        highest = std::max(highest, Scale());
    }
    EXPECT_FLOAT_EQ(highest, 1.1f);
    TapButton();
    // Since the first reading 0.25 s, 32 frames (0.5 s) and the tap's two frames have passed. A
    // restart would have moved the time to a new random point.
    EXPECT_NEAR(button->audioSource->time(), first + 0.75f + 2.0f / 64, 0.05f) << "the tap started it again";
    // Sample over (3 s): settled at 1, touchable again, the rings stop; the fade goes on.
    Seconds(2.25f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(button->roundedImage->raycastTarget);
    EXPECT_FALSE(button->radianceCircles->show);
    EXPECT_TRUE(button->playingClip);
    const float fading = button->audioSource->volume;
    EXPECT_LT(fading, 1.0f);
    TapButton();  // busy: ignored
    // The volume keeps falling. A restart would have set it back to 1, as the last tap in this
    // test does.
    EXPECT_LT(button->audioSource->volume, fading);
    Seconds(1.0f);
    EXPECT_FALSE(button->playingClip);
    EXPECT_LE(button->audioSource->volume, 0.0f);
    TapButton();
    EXPECT_TRUE(button->playingClip);
    EXPECT_EQ(button->audioSource->volume, 1.0f);
}

// The press scale and the playing pulse both change the same transform, so each has to bring it
// back to 1. The pulse must also leave the touch state as it found it.
TEST_F(AudioButtonTest, PressAndReleaseScaleItAndAPulseStartedBeforeClicksAreAllowedLeavesItUntouchable) {
    Ready(10, 1);
    InputSimulator::PressFinger(0, At());
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
    InputSimulator::MoveFinger(0, Vector2(5, 5));  // away: released without a tap
    Frames(1);
    InputSimulator::ReleaseFinger(0);
    Seconds(0.125f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(button->playingClip);

    // Clicks are off before the pulse starts, so its end must not switch the raycast target on, as
    // it does after a normal tap.
    button->DisableClick();
    button->StartPlayingAnimation();
    Seconds(2.25f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(button->roundedImage->raycastTarget);
}

}  // namespace
