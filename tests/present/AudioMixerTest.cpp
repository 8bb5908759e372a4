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

TEST(AudioMixer, LimitsSoftlyAndIgnoresClipsWithoutSamples) {
    auto loud = ClipOf("l", {0.9f, -0.9f}, 1, 4);
    auto empty = AudioClip::Create("e", 0, 1, 4);
    auto out = AudioMixer::Mix({{loud, 0.0}, {loud, 0.0}, {empty, 0.0}, {nullptr, 0.0}}, kMono, 2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_GT(out[0], 0.9f);
    EXPECT_LT(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], -out[0]);
}

TEST(AudioMixer, TenLoudSourcesStayBelowFullScaleWithoutFlatTops) {
    // A rising ramp, ten copies at full volume: the sum passes 1 early, yet every output sample
    // is below full scale and still rises (a hard clip would repeat 1.0).
    std::vector<float> ramp;
    for (int i = 0; i < 16; ++i) ramp.push_back(0.05f + 0.06f * static_cast<float>(i));
    auto clip = ClipOf("ramp", ramp, 1, 4);
    std::vector<MixVoice> ten(10, MixVoice{clip, 0.0});
    auto out = AudioMixer::Mix(ten, kMono, 16);
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_LT(out[i], 1.0f) << i;
        if (i > 0) EXPECT_GT(out[i], out[i - 1]) << i;
    }
    // Quiet sound passes untouched.
    for (float x : {0.0f, 0.3f, -0.5f, 0.75f}) EXPECT_FLOAT_EQ(AudioMixer::SoftLimit(x), x);
}

TEST(AudioMixer, PanSendsAVoiceToOneSide) {
    auto c = ClipOf("c", {0.5f}, 1, 4);
    struct Case {
        float pan, left, right;
    };
    for (Case k : {Case{0, 0.5f, 0.5f}, Case{-1, 0.5f, 0}, Case{1, 0, 0.5f}, Case{0.5f, 0.25f, 0.5f}}) {
        MixVoice v{c, 0.0};
        v.pan = k.pan;
        auto out = AudioMixer::Mix({v}, kStereo, 1);
        EXPECT_THAT(out, Pointwise(FloatNear(1e-6f), std::vector<float>{k.left, k.right})) << "pan " << k.pan;
    }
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

TEST_F(AudioVoices, PlacedSourcesFadeWithDistanceAndPanToTheirSide) {
    auto clip = ClipOf("tone", std::vector<float>(64, 0.5f), 1, 64);
    GameObject* ear = GameObject::Create("ear");  // at the origin, facing +Z: right is +X
    struct Case {
        Vector3 at;
        AudioRolloffMode mode;
        float blend, volume, pan;
    };
    // min distance 2, max 10
    const Case cases[] = {
        {Vector3(0, 0, 2), AudioRolloffMode::Logarithmic, 1, 1, 0},       // at min: full
        {Vector3(0, 0, 1), AudioRolloffMode::Linear, 1, 1, 0},            // inside min: full
        {Vector3(0, 0, 10), AudioRolloffMode::Logarithmic, 1, 0, 0},      // at max: silent
        {Vector3(0, 0, 30), AudioRolloffMode::Linear, 1, 0, 0},           // beyond max: silent
        {Vector3(0, 0, 6), AudioRolloffMode::Linear, 1, 0.5f, 0},         // halfway, linear
        {Vector3(0, 0, 4), AudioRolloffMode::Logarithmic, 1, 0.375f, 0},  // (2/4 - 0.2) / 0.8
        {Vector3(-2, 0, 0), AudioRolloffMode::Linear, 1, 1, -1},          // on the left
        {Vector3(2, 0, 0), AudioRolloffMode::Linear, 1, 1, 1},            // on the right
        {Vector3(0, 0, 10), AudioRolloffMode::Linear, 0.5f, 0.5f, 0},     // half placed
        {Vector3(2, 0, 0), AudioRolloffMode::Linear, 0, 1, 0},            // plain: no pan
    };
    for (const Case& k : cases) {
        AudioSource* s = Source(clip);
        s->transform()->SetPosition(k.at);
        s->spatialBlend = k.blend;
        s->minDistance = 2;
        s->maxDistance = 10;
        s->rolloffMode = k.mode;
        s->Play();
        auto voices = AudioMixer::VoicesOf({s}, false, ear->transform());
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_NEAR(voices[0].volume, k.volume, 1e-5f) << k.at.x << " " << k.at.z;
        EXPECT_NEAR(voices[0].pan, k.pan, 1e-5f) << k.at.x << " " << k.at.z;
        s->Stop();
    }
}

}  // namespace
