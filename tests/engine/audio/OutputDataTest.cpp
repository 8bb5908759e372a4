/*
 * Checks which samples AudioSource::GetOutputData hands back: those of the source's own clip from
 * the playback position on, scaled by the volume, or zeros when there are none to read. The ramp
 * clip gives each frame its own value, so an expected list tells exactly which frames were read.
 * No test runs a frame, so the position changes through SetTimeSamples alone.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class OutputDataTest : public testsupport::EngineTest {
protected:
    // A clip of `frames` frames whose value at frame f, channel c is (f + 1) / 100 * (c ? -1 : 1).
    static AudioClipPtr Ramp(int frames, int channels) {
        auto clip = AudioClip::Create("ramp", frames, channels, 100);
        std::vector<float> data;
        // Samples are interleaved by frame. Two channels begin 0.01, -0.01, 0.02, -0.02, so the
        // sign shows which channel was read.
        for (int f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c) data.push_back((f + 1) / 100.0f * (c ? -1.0f : 1.0f));
        clip->SetData(data, 0);
        return clip;
    }
    AudioSource* Source(AudioClipPtr clip) {
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = std::move(clip);
        return s;
    }
};

TEST_F(OutputDataTest, ChannelsAtThePositionTimesTheVolume) {
    AudioSource* s = Source(Ramp(100, 2));
    s->volume = 0.5f;
    std::vector<float> out(4, 9.0f);
    s->GetOutputData(out, 0);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));  // stopped
    s->Play();
    s->SetTimeSamples(10);
    s->GetOutputData(out, 0);
    // Frame 10 holds 11 / 100, and the volume of 0.5 makes it 0.055.
    EXPECT_EQ(out, (std::vector<float>{0.055f, 0.06f, 0.065f, 0.07f}));
    s->GetOutputData(out, 1);
    EXPECT_FLOAT_EQ(out[0], -0.055f);
    s->GetOutputData(out, 2);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));  // no third channel
    // Past the end: zeros, or wrapped when looping.
    s->SetTimeSamples(98);
    s->GetOutputData(out, 0);
    // Frames 98 and 99 hold 0.99 and 1.0, halved by the volume. The clip ends there, so a looping
    // source goes on with frames 0 and 1, halved to 0.005 and 0.01.
    EXPECT_EQ(out, (std::vector<float>{0.495f, 0.5f, 0.0f, 0.0f}));
    s->loop = true;
    s->GetOutputData(out, 0);
    EXPECT_EQ(out, (std::vector<float>{0.495f, 0.5f, 0.005f, 0.01f}));
    // The loop flag is still set, and a stopped source must read as zeros all the same.
    s->Stop();
    s->GetOutputData(out, 0);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
}

TEST_F(OutputDataTest, MonoFeedsBothChannels) {
    AudioSource* s = Source(Ramp(10, 1));
    s->Play();
    std::vector<float> left(2), right(2);
    s->GetOutputData(left, 0);
    s->GetOutputData(right, 1);
    EXPECT_EQ(left, (std::vector<float>{0.01f, 0.02f}));
    EXPECT_EQ(left, right);
}

TEST_F(OutputDataTest, ZerosUnlessTheClipItselfSounds) {
    const std::vector<float> zeros(2, 0.0f);
    std::vector<float> out(2);
    AudioSource* waiting = Source(Ramp(10, 1));
    waiting->PlayDelayed(1.0f);
    // isPlaying is already true while the delay runs, so it does not tell whether the clip can be
    // heard yet.
    ASSERT_TRUE(waiting->isPlaying());
    waiting->GetOutputData(out, 0);
    EXPECT_EQ(out, zeros) << "during the delay";

    AudioSource* shot = Source(Ramp(10, 1));
    shot->PlayOneShot(Ramp(10, 1));
    // The one-shot counts as playing, but its samples are not part of the source's own output.
    ASSERT_TRUE(shot->isPlaying());
    shot->GetOutputData(out, 0);
    EXPECT_EQ(out, zeros) << "a one-shot over a stopped clip";

    AudioSource* paused = Source(Ramp(10, 1));
    paused->Play();
    paused->Pause();
    paused->GetOutputData(out, 0);
    EXPECT_EQ(out, zeros) << "paused";
}

}  // namespace
