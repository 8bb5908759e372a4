/*
 * Checks the envelope that VoiceSeq derives from a clip: one loudness value per frame, divided by
 * the peak and read back by time with interpolation. The envelope is built lazily by the first
 * GetValue that finds the clip ready, and that call returns 0, so the tests make one call to build
 * it before they compare values.
 */
#include "companion/voice/VoiceSeq.h"

#include <gtest/gtest.h>

#include "companion/CompanionTestModel.h"

using companiontest::Clip;
using vandoria::VoiceSeq;

namespace {

// Four frames a second: frame k sits at k / 4 s.
TEST(VoiceSeqTest, MonoEnvelopeIsLoudnessOverPeakInterpolatedBetweenFrames) {
    VoiceSeq voice(Clip({0.0f, 0.5f, -1.0f, 0.25f}, 1, 4));
    EXPECT_FALSE(voice.loaded);
    EXPECT_EQ(voice.GetValue(0.5f), 0.0f) << "the first call computes and gives 0";
    ASSERT_TRUE(voice.loaded);
    EXPECT_EQ(voice.animation, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.25f}));

    struct Case {
        float time, value;
    };
    // Time becomes a frame position: 0.125 s * 4 = 0.5, halfway between 0 and 0.5, gives 0.25. At
    // 0.875 s the position is 3.5, and the last frame blends with frame 0.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{0.25f, 0.5f}, Case{0.5f, 1.0f}, Case{0.125f, 0.25f},
                          Case{0.375f, 0.75f}, Case{0.875f, 0.125f} /* between the last frame and the first */}) {
        EXPECT_FLOAT_EQ(voice.GetValue(c.time), c.value) << "at " << c.time;
    }
}

TEST(VoiceSeqTest, SilentEmptyMissingAndLoadingClipsGiveZero) {
    // The peak is 0 here, so scaling by it must be avoided or the envelope would fill with NaN.
    VoiceSeq silent(Clip({0, 0, 0, 0}, 1, 4));
    silent.GetValue(0);
    EXPECT_EQ(silent.animation, (std::vector<float>(4, 0.0f)));
    EXPECT_EQ(silent.GetValue(0.3f), 0.0f);

    VoiceSeq empty(engine::AudioClip::Create("empty", 0, 1, 4));
    empty.GetValue(0);
    EXPECT_TRUE(empty.loaded);
    EXPECT_EQ(empty.GetValue(0.3f), 0.0f) << "no samples, no modulo by zero";

    VoiceSeq none(nullptr);
    EXPECT_EQ(none.GetValue(0.3f), 0.0f);
    EXPECT_FALSE(none.loaded);

    auto clip = Clip({1.0f, 0.5f}, 1, 4);
    clip->loadState = engine::AudioDataLoadState::Loading;
    VoiceSeq loading(clip);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loading.GetValue(0.25f), 0.0f);
    EXPECT_FALSE(loading.loaded) << "retries while loading";
    clip->loadState = engine::AudioDataLoadState::Loaded;
    // The first call after loading only builds the envelope; the next one reads frame 1.
    EXPECT_EQ(loading.GetValue(0.25f), 0.0f);
    EXPECT_FLOAT_EQ(loading.GetValue(0.25f), 0.5f);
}

// One value per frame, the louder channel, so the envelope keeps time with playback.
TEST(VoiceSeqTest, StereoFollowsPlaybackFrameByFrame) {
    // Samples are interleaved, left then right, so six values make three frames. At 0.75 s the
    // position is 1.5, between 1.0 and 0.5.
    VoiceSeq voice(Clip({0.2f, -0.4f, 1.0f, 0.0f, 0.0f, 0.5f}, 2, 2));
    voice.GetValue(0);
    EXPECT_EQ(voice.animation, (std::vector<float>{0.4f, 1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(voice.GetValue(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(voice.GetValue(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(voice.GetValue(0.75f), 0.75f);
}

}  // namespace
