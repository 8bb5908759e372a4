/*
 * Checks the audio helpers by running game time against clips of known length and content. The
 * player is tried on a source handed to it, for single clips and sequences, and on the pool it
 * keeps itself. The meter is fed constant signals whose loudness can be worked out by hand, and
 * the animation helper is given good and bad indices. The fixture supplies one player and one
 * silent source, and time moves on only when a test runs frames.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

#include "companion/audio/AudioPlayer.h"
#include "companion/audio/AudioRMS.h"
#include "companion/audio/AudioSourceAnimationHelper.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

// One step equals one audio frame of the clips below, so clip ends and delays fall exactly on
// steps.
constexpr float kDt = 1.0f / 64.0f;

// `seconds` long at 64 frames per second; per channel a constant value, when given.
engine::AudioClipPtr Clip(const std::string& name, float seconds, std::vector<float> frame = {}) {
    // 0.25 s gives 16 frames. The cast drops a fraction, so use lengths that are multiples of
    // 1/64.
    const int frames = static_cast<int>(seconds * 64.0f);
    // Without a frame the clip is mono and gets no data; it then serves for its length alone.
    auto clip = engine::AudioClip::Create(name, frames, frame.empty() ? 1 : static_cast<int>(frame.size()), 64);
    if (!frame.empty()) {
        std::vector<float> data;
        for (int f = 0; f < frames; ++f) data.insert(data.end(), frame.begin(), frame.end());
        clip->SetData(data, 0);
    }
    return clip;
}

class AudioHelpersTest : public testsupport::EngineTest {
protected:
    AudioHelpersTest() {
        player_ = engine::GameObject::Create("Player")->AddComponent<AudioPlayer>();
        source = Source("Voice");
        // One frame lets the new components start before a test uses them.
        Frames(1, kDt);
    }
    static engine::AudioSource* Source(const std::string& name) {
        auto* s = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        // Switched off so that a source sounds only once a test or the code under test starts it.
        s->playOnAwake = false;
        return s;
    }
    AudioPlayer* player_ = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioHelpersTest, SequenceOfNothingPlaysNothing) {
    // An empty list and a list of nulls must behave alike: length 0 and a source that stays
    // silent.
    for (const auto& clips :
         {std::vector<engine::AudioClipPtr>{}, std::vector<engine::AudioClipPtr>{nullptr, nullptr}}) {
        EXPECT_EQ(player_->PlaySequence(source, clips, 0.1f), 0.0f);
        Frames(2, kDt);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioHelpersTest, SequencePlaysEachClipAfterThePreviousPlusTheDelay) {
    auto a = Clip("a", 0.5f), b = Clip("b", 0.25f);
    // The result is 0.5 + 0.25 = 0.75: the null adds nothing and the 0.25 delay is left out.
    EXPECT_FLOAT_EQ(player_->PlaySequence(source, {a, nullptr, b}, 0.25f), 0.75f) << "delays not counted";
    EXPECT_EQ(source->clip, a) << "first clip at once";
    EXPECT_TRUE(source->isPlaying());
    // Clip a ends at 0.5 and b is due at 0.5 + 0.25 = 0.75, so 0.625 lies in the silent gap.
    player->RunFor(0.625f, kDt);
    EXPECT_EQ(source->clip, a) << "still waiting its length + delay";
    EXPECT_FALSE(source->isPlaying());
    // Now at 0.875, halfway through b. A wait spent on the null entry would still show a here.
    player->RunFor(0.25f, kDt);
    EXPECT_EQ(source->clip, b) << "the null entry costs no wait";
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioHelpersTest, StopAllSoundsCutsTheSequenceButNotItsOwnSource) {
    auto a = Clip("a", 0.5f), b = Clip("b", 0.25f);
    auto pooled = Clip("pooled", 2.0f);
    player_->PlaySequence(source, {a, b}, 0.0f);
    player_->Play(pooled);
    player->RunFor(0.25f, kDt);
    player_->StopAllSounds();
    EXPECT_TRUE(source->isPlaying()) << "the sequence's source is not pooled";
    EXPECT_FALSE(player_->srcPool[0]->isPlaying());
    // Without the stop, b would have begun at 0.5 and ended at 0.75. At 1.25 silence alone proves
    // nothing, so the clip left on the source is the real evidence.
    player->RunFor(1.0f, kDt);
    EXPECT_EQ(source->clip, a) << "b never started";
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioHelpersTest, PoolKeepsOneSourcePerClipName) {
    auto a = Clip("a", 1.0f), b = Clip("b", 0.5f);
    EXPECT_EQ(player_->Play(nullptr), 0.0f);
    EXPECT_TRUE(player_->srcPool.empty());
    EXPECT_FLOAT_EQ(player_->Play(a), 1.0f);
    // Moves a to its middle, so that the time of 0 checked below can only come from a restart.
    player->RunFor(0.5f, kDt);
    EXPECT_FLOAT_EQ(player_->Play(a), 1.0f);
    EXPECT_FLOAT_EQ(player_->Play(b), 0.5f);
    ASSERT_EQ(player_->srcPool.size(), 2u) << "the same clip reuses its source";
    EXPECT_EQ(player_->srcPool[0]->name(), "a");
    EXPECT_EQ(player_->srcPool[1]->name(), "b");
    EXPECT_EQ(player_->srcPool[0]->transform()->parent(), nullptr) << "at the scene root";
    EXPECT_FLOAT_EQ(player_->srcPool[0]->time(), 0.0f) << "restarted";
    EXPECT_TRUE(player_->srcPool[0]->isPlaying());
    EXPECT_TRUE(player_->srcPool[1]->isPlaying()) << "different clips overlap";
    player_->StopAllSounds();
    EXPECT_FALSE(player_->srcPool[0]->isPlaying());
    EXPECT_FALSE(player_->srcPool[1]->isPlaying());
}

TEST_F(AudioHelpersTest, PlayOnAGivenSource) {
    auto a = Clip("a", 0.5f);
    EXPECT_EQ(player_->Play(nullptr, source), 0.0f);
    EXPECT_EQ(player_->Play(a, nullptr), 0.0f) << "nothing played, nothing reported";
    EXPECT_FLOAT_EQ(player_->Play(a, source), 0.5f);
    EXPECT_EQ(source->clip, a);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioHelpersTest, VolumeIsTheSumOfBothChannelsRMS) {
    struct Case {
        const char* what;
        std::vector<float> frame;  // empty: silence
        float volume;
    };
    // The volume adds the left and right RMS. Mono 1.0 counts twice, 1 + 1 = 2; stereo -1.0 and
    // 0.5 give 1 + 0.5 = 1.5, the sign being lost in the squaring.
    const Case cases[] = {
        {"silence", {}, 0.0f},
        {"mono full scale feeds both channels", {1.0f}, 2.0f},
        {"stereo", {-1.0f, 0.5f}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AudioSource* s = Source("Measured");
        // 8192 frames are twice the 4096 sample window, and the loop keeps the signal going
        // throughout the measurement.
        s->clip = Clip("tone", 128.0f, c.frame);  // 8192 frames
        s->loop = true;
        auto* rms = s->gameObject()->AddComponent<AudioRMS>();
        rms->auSrc = s;
        s->Play();
        Frames(2, kDt);
        ASSERT_EQ(rms->samples.size(), 4096u);
        EXPECT_NEAR(rms->volume, c.volume, 1e-5f);
        s->Stop();
        // The volume is refreshed by the frame, not by Stop(), so one must pass before it is read.
        Frames(1, kDt);
        EXPECT_EQ(rms->volume, 0.0f) << "stopped";
    }
}

TEST_F(AudioHelpersTest, RMSWithoutSourceOrSamplesIsZero) {
    auto* rms = engine::GameObject::Create("Meter")->AddComponent<AudioRMS>();
    Frames(1, kDt);
    EXPECT_EQ(rms->GetRMS(0), 0.0f);
    rms->auSrc = source;
    // A full scale signal is playing, so the zeros below can come only from the sample count.
    source->clip = Clip("tone", 1.0f, {1.0f});
    source->Play();
    Frames(1, kDt);
    for (int q : {0, -5}) {
        rms->qSamples = q;
        EXPECT_EQ(rms->GetRMS(0), 0.0f) << q;
    }
}

TEST_F(AudioHelpersTest, AnimationHelperPlaysTheSourceOfTheIndex) {
    auto* helper = engine::GameObject::Create("Helper")->AddComponent<AudioSourceAnimationHelper>();
    engine::AudioSource* second = Source("Second");
    second->clip = Clip("b", 1.0f);
    source->clip = Clip("a", 1.0f);
    helper->audioSources = {source, second, nullptr};
    helper->Play(1);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FALSE(source->isPlaying());
    engine::Debug::Capture log;
    // One index below the range, one that hits the null entry and one just past the end. Each must
    // log once and leave the caller running.
    for (int index : {-1, 2, 3}) helper->Play(index);
    EXPECT_EQ(log.Count("No audio source at index"), 3u);
}

}  // namespace
}  // namespace vandoria
