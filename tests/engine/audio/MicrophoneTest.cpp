/*
 * Records from synthetic and clip-backed devices through Microphone and checks what lands in the
 * clip and when. The counting device computes each sample from its index, so a value found in the
 * clip tells which source sample was written there. A device is installed with SetCapture before
 * Start, and the recording then advances as Frames runs game time in steps of 1/64 s.
 */
#include "engine/audio/Microphone.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class MicrophoneTest : public testsupport::EngineTest {
protected:
    // A synthetic microphone whose sample i is i / 1e6 (recognisable at every position).
    static std::unique_ptr<SyntheticMicrophone> Counting(int rate = 0) {
        // With a rate of 0 the source follows the rate of the recording: the tests below find
        // sample i at index i at both 22050 and 8000 Hz.
        return std::make_unique<SyntheticMicrophone>([](int64_t i) { return static_cast<float>(i) / 1e6f; }, rate);
    }
};

TEST_F(MicrophoneTest, NoClipWithoutAUsableDevice) {
    struct Case {
        const char* what;
        bool capture;  // else the headless default: none
        bool denied;
        const char* asked;
        const char* logged;
    };
    for (const Case& c : {Case{"headless default", false, false, "", "no microphone"},
                          Case{"denied", true, true, "", "permission to record refused"},
                          Case{"unknown name", true, false, "Built-in Microphone", "no microphone named"},
                          Case{"length refused", true, false, "*", "no recording"}}) {
        SCOPED_TRACE(c.what);
        Restart();
        if (c.capture) {
            auto mic = Counting();
            mic->denied = c.denied;
            Microphone::SetCapture(std::move(mic));
        }
        Debug::Capture log;
        // The name "*" is a marker of this table and never reaches Start. It asks for the default
        // device with a length of 0 seconds, where the other rows ask for 1.
        const bool badLength = std::string(c.asked) == "*";
        EXPECT_EQ(Microphone::Start(badLength ? "" : c.asked, true, badLength ? 0 : 1, 22050), nullptr);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(Microphone::IsRecording(""));
        // Running frames after the refusal shows that no half-started recording goes on advancing
        // the position.
        Frames(4);
        EXPECT_EQ(Microphone::GetPosition(""), 0);
    }
}

TEST_F(MicrophoneTest, TheDefaultDeviceFillsARingInGameTime) {
    Microphone::SetCapture(Counting());
    ASSERT_EQ(Microphone::devices(), std::vector<std::string>{"Microphone"});
    AudioClipPtr clip = Microphone::Start("", true, 1, 22050);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples, 22050);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(Microphone::GetPosition(""), 0);  // nothing before the first frame
    Frames(32);                                 // half a second
    // 32 / 64 s * 22050 = 11025 samples. The position is the next index to be written, so 11024
    // holds the newest sample and 11025 is still zero.
    EXPECT_EQ(Microphone::GetPosition("Microphone"), 11025);
    EXPECT_FLOAT_EQ(clip->data()[11024], 11024 / 1e6f);
    EXPECT_EQ(clip->data()[11025], 0.0f);
    Frames(48);  // 1.25 s: one lap and a quarter
    // 80 frames make 27562 whole samples, and 27562 - 22050 = 5512. Index 100 lies before that and
    // holds the second lap; index 6000 lies after it and keeps the first.
    EXPECT_EQ(Microphone::GetPosition(""), 5512);
    EXPECT_FLOAT_EQ(clip->data()[100], (22050 + 100) / 1e6f);
    EXPECT_FLOAT_EQ(clip->data()[6000], 6000 / 1e6f);  // not yet written over
    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
}

TEST_F(MicrophoneTest, ARecordingWithoutLoopEndsFull) {
    Microphone::SetCapture(Counting());
    AudioClipPtr clip = Microphone::Start("", false, 1, 8000);
    ASSERT_NE(clip, nullptr);
    // 70 frames are about 1.09 s, a little more than the clip holds, so the recording has to stop
    // by itself at sample 8000 without a call to End.
    Frames(70);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_FLOAT_EQ(clip->data().back(), 7999 / 1e6f);
}

TEST_F(MicrophoneTest, SourcesAreResampledToTheRecordingRate) {
    // A synthetic source at 44,100 Hz gives every other sample at 22,050 Hz.
    Microphone::SetCapture(Counting(44100));
    AudioClipPtr clip = Microphone::Start("", true, 1, 22050);
    // 8 frames give about 2756 samples, enough to have filled index 1000.
    Frames(8);
    EXPECT_FLOAT_EQ(clip->data()[1000], 2000 / 1e6f);

    // A stereo clip, averaged, once and then silence; looped it comes round again.
    auto wav = AudioClip::Create("burst", 4, 2, 22050);
    // Four frames of 0.2 and 0.4, which average to 0.3 in the mono recording.
    wav->SetData({0.2f, 0.4f, 0.2f, 0.4f, 0.2f, 0.4f, 0.2f, 0.4f}, 0);
    for (bool loop : {false, true}) {
        Microphone::SetCapture(std::make_unique<ClipMicrophone>(wav, loop));
        clip = Microphone::Start("", true, 1, 22050);
        // One frame records about 344 samples, far more than the four of the burst, so index 4 is
        // the first one past its end.
        Frames(1);
        EXPECT_FLOAT_EQ(clip->data()[3], 0.3f);
        EXPECT_FLOAT_EQ(clip->data()[4], loop ? 0.3f : 0.0f);
    }
    std::string error;
    EXPECT_EQ(ClipMicrophone::FromWavFile(data.path() + "/none.wav", false, &error), nullptr);
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
