#include "engine/present/AudioMixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include "support/EngineFixture.h"

namespace {

using namespace engine;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::Pointwise;

// A clip holding exactly `values` (interleaved).
AudioClipPtr ClipOf(const std::string& name, std::vector<float> values, int channels, int rate) {
    auto clip = AudioClip::Create(name, static_cast<int>(values.size()) / channels, channels, rate);
    clip->SetData(values, 0);
    return clip;
}

const MixFormat kMono{4, 1};  // 4 frames per second: one clip frame per output frame
const MixFormat kStereo{4, 2};

TEST(AudioMixer, SumsOverlappingClipsWithTheirVolumes) {
    auto a = ClipOf("a", {0.1f, 0.2f, 0.3f, 0.4f}, 1, 4);
    auto b = ClipOf("b", {0.5f, 0.5f}, 1, 4);
    // b starts half a second (two frames) into a's sound: it is mixed from its own start
    // while a is already two frames in.
    auto out = AudioMixer::Mix({{a, 0.5, 1.0f}, {b, 0.0, 0.5f}}, kMono, 4);
    EXPECT_THAT(out, Pointwise(FloatNear(1e-6f), std::vector<float>{0.3f + 0.25f, 0.4f + 0.25f, 0, 0}));
}

TEST(AudioMixer, LoopedClipWrapsAndUnloopedOneEnds) {
    auto c = ClipOf("c", {0.1f, 0.2f, 0.3f}, 1, 4);
    EXPECT_THAT(AudioMixer::Mix({{c, 0.5, 1.0f, 1.0f, true}}, kMono, 5),
                Pointwise(FloatNear(1e-6f), std::vector<float>{0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
    EXPECT_THAT(AudioMixer::Mix({{c, 0.5, 1.0f, 1.0f, false}}, kMono, 3),
                Pointwise(FloatNear(1e-6f), std::vector<float>{0.3f, 0, 0}));
}

TEST(AudioMixer, ResamplesPitchesAndMapsChannels) {
    auto mono = ClipOf("m", {0.0f, 0.4f, 0.8f}, 1, 2);  // half the output rate
    EXPECT_THAT(AudioMixer::Mix({{mono, 0.0}}, kStereo, 4),
                Pointwise(FloatNear(1e-6f), std::vector<float>{0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f}));
    auto stereo = ClipOf("s", {0.2f, 0.6f, 0.4f, 0.8f}, 2, 4);
    EXPECT_THAT(AudioMixer::Mix({{stereo, 0.0}}, kMono, 2),
                Pointwise(FloatNear(1e-6f), std::vector<float>{0.4f, 0.6f}));
    auto ramp = ClipOf("r", {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}, 1, 4);
    EXPECT_THAT(AudioMixer::Mix({{ramp, 0.0, 1.0f, 2.0f}}, kMono, 4),
                Pointwise(FloatNear(1e-6f), std::vector<float>{0.0f, 0.2f, 0.4f, 0.0f}));
    EXPECT_THAT(AudioMixer::Mix({{ramp, 0.0, 1.0f, 0.0f}}, kMono, 2), ElementsAreArray({0.0f, 0.0f}));
}

TEST(AudioMixer, ClampsAndIgnoresClipsWithoutSamples) {
    auto loud = ClipOf("l", {0.9f, -0.9f}, 1, 4);
    auto empty = AudioClip::Create("e", 0, 1, 4);
    auto out = AudioMixer::Mix({{loud, 0.0}, {loud, 0.0}, {empty, 0.0}, {nullptr, 0.0}}, kMono, 2);
    EXPECT_THAT(out, ElementsAreArray({1.0f, -1.0f}));
}

class AudioVoices : public testsupport::EngineTest {
protected:
    AudioSource* Source(AudioClipPtr clip) {
        auto* s = GameObject::Create("src")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = std::move(clip);
        return s;
    }
};

TEST_F(AudioVoices, FollowPlayingSourcesAndSkipPausedOnes) {
    auto clip = ClipOf("tone", std::vector<float>(64, 0.5f), 1, 64);  // one second
    auto shot = ClipOf("shot", std::vector<float>(32, 0.25f), 1, 64);
    AudioSource* playing = Source(clip);
    AudioSource* paused = Source(clip);
    playing->volume = 0.5f;
    playing->Play();
    playing->PlayOneShot(shot, 0.5f);
    paused->Play();
    Frames(16);  // a quarter of a second
    paused->Pause();
    AudioListener::SetVolume(0.5f);

    auto voices = AudioMixer::VoicesOf({playing, paused}, false);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip, clip);
    EXPECT_FLOAT_EQ(voices[0].start, 0.25);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
    EXPECT_EQ(voices[1].clip, shot);
    EXPECT_FLOAT_EQ(voices[1].start, 0.25);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.125f);

    // Frame 16 of the tone at 0.25 plus the shot at 0.125: the paused source adds nothing.
    auto out = AudioMixer::Mix(voices, {64, 1}, 1);
    EXPECT_FLOAT_EQ(out[0], 0.5f * 0.25f + 0.25f * 0.125f);

    EXPECT_TRUE(AudioMixer::VoicesOf({playing}, true).empty());
    playing->ignoreListenerPause = true;
    EXPECT_EQ(AudioMixer::VoicesOf({playing}, true).size(), 2u);
}

}  // namespace
