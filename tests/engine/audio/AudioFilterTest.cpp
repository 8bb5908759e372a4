/*
 * Tests that a playing source's sound goes through an AudioFilter on the same object in blocks of
 * 1,024 stereo frames. Doubler keeps a copy of the input and changes the block in place, so a test
 * can compare what the filter received with what AudioFilterService hands to an output. The
 * fixture's frames drive the audio, 750 sample frames apiece.
 */
#include "engine/audio/AudioFilter.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioFilterService.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Records each block it gets and doubles it.
class Doubler : public Behaviour, public AudioFilter {
public:
    void OnAudioFilterRead(std::span<float> data, int channels) override {
        // The copy has to come before the doubling, so that blocks holds the clip's own values.
        blocks.emplace_back(data.begin(), data.end());
        lastChannels = channels;
        for (float& v : data) v *= 2.0f;
    }
    std::vector<std::vector<float>> blocks;
    int lastChannels = 0;
};

class AudioFilterTest : public testsupport::EngineTest {
protected:
    // A looping mono clip at 48,000 Hz whose frame f holds f / 1e5.
    AudioSource* Speaker() {
        auto clip = AudioClip::Create("ramp", 48000, 1, 48000);
        std::vector<float> v(48000);
        // The ramp tells where in the clip a sample came from. It peaks at 0.47999, so even
        // doubled it stays below 1.
        for (int f = 0; f < 48000; ++f) v[f] = f / 1e5f;
        clip->SetData(v, 0);
        auto* go = GameObject::Create("speaker");
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->loop = true;
        s->clip = clip;
        return s;
    }
};

TEST_F(AudioFilterTest, HeadlessOutputIs48000Stereo) {
    // The clip in Speaker has this same rate, so one clip frame becomes one output frame and the
    // block counts below can be worked out directly.
    EXPECT_EQ(AudioSettings::outputSampleRate(), 48000);
    EXPECT_EQ(AudioSettings::outputChannels(), 2);
}

TEST_F(AudioFilterTest, EachBlockOfTheSourcePassesTheFilterAndIsHeardAsWritten) {
    AudioSource* s = Speaker();
    auto* filter = s->gameObject()->AddComponent<Doubler>();
    // Turned on before any block is made, so the first sample taken later belongs to the first
    // block.
    AudioFilterService::Get().KeepHeard();
    s->Play();
    Frames(1);  // blocks start where the source stands now
    Frames(8);  // 6,000 frames: 5 whole blocks
    // What an output takes is what the filter left: doubled.
    const std::vector<float> heard = AudioFilterService::Get().TakeHeard(s, 100);
    ASSERT_EQ(heard.size(), 200u);
    ASSERT_EQ(filter->blocks.size(), 5u);
    EXPECT_FLOAT_EQ(heard[0], 2 * filter->blocks[0][0]);
    // With the 8 frames before, 64 frames make 64 * 750 = 48,000 sample frames, and 48,000 / 1,024
    // = 46.9 gives 46 whole blocks.
    Frames(56);  // one second: 48,000 frames, 46 whole blocks
    ASSERT_EQ(filter->blocks.size(), 46u);
    EXPECT_EQ(filter->lastChannels, 2);
    for (const auto& b : filter->blocks) ASSERT_EQ(b.size(), 2048u);
    // Consecutive, both channels the clip's values.
    const float first = filter->blocks[0][0];
    EXPECT_FLOAT_EQ(filter->blocks[0][1], first);
    // Neighbouring blocks start 1,024 clip frames apart, a step of 0.01024 on the ramp. A gap or
    // an overlap would change it.
    EXPECT_NEAR(filter->blocks[1][0] - first, 1024 / 1e5f, 1e-5f);
    EXPECT_NEAR(filter->blocks[0][2 * 1023] - first, 1023 / 1e5f, 1e-5f);
    EXPECT_TRUE(AudioFilterService::Get().Filtered(s));
}

TEST_F(AudioFilterTest, NoBlocksForADisabledFilterOrAStoppedSource) {
    AudioSource* s = Speaker();
    auto* filter = s->gameObject()->AddComponent<Doubler>();
    filter->SetEnabled(false);
    s->Play();
    Frames(16);
    EXPECT_TRUE(filter->blocks.empty());
    // No frame runs between enabling the filter and stopping the source, so the second half tests
    // the stopped source alone.
    filter->SetEnabled(true);
    s->Stop();
    Frames(16);
    EXPECT_TRUE(filter->blocks.empty());
    EXPECT_FALSE(AudioFilterService::Get().Filtered(s));
}

}  // namespace
