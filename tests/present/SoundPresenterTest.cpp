#include "engine/present/SoundPresenter.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioFilter.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/FileIO.h"
#include "engine/present/WavFileAudioOutput.h"

#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Keeps what it is given.
class RecordingOutput : public AudioOutput {
public:
    explicit RecordingOutput(std::vector<float>& into) : into_(into) {}
    MixFormat format() const override { return {64, 1}; }
    void Write(const std::vector<float>& s) override { into_.insert(into_.end(), s.begin(), s.end()); }

private:
    std::vector<float>& into_;
};

class SoundPresenterTest : public testsupport::EngineTest {};

TEST_F(SoundPresenterTest, NullOutputKeepsTheFramesTimingWithFractions) {
    auto out = std::make_unique<NullAudioOutput>(MixFormat{100, 2});
    NullAudioOutput* null = out.get();
    SoundPresenter sound(std::move(out));
    for (int i = 0; i < 64; ++i) sound.Frame(1.0f / 64);  // 1.5625 frames each
    EXPECT_EQ(null->framesWritten, 100);
    sound.Frame(0);
    sound.Frame(-1);
    EXPECT_EQ(null->framesWritten, 100);
}

// The mixer stops a clip where its scheduled end falls on the audio clock, mid-frame too.
TEST_F(SoundPresenterTest, ScheduledEndCutsTheSoundOnTheClock) {
    std::vector<float> heard;
    SoundPresenter sound(std::make_unique<RecordingOutput>(heard));
    std::vector<float> ones(64, 1.0f);
    auto clip = AudioClip::Create("ones", 64, 1, 64);
    clip->SetData(ones, 0);
    auto* src = GameObject::Create("src")->AddComponent<AudioSource>();
    src->playOnAwake = false;
    src->clip = clip;
    src->Play();
    src->SetScheduledEndTime(AudioSettings::dspTime() + 0.5 - 1.0 / 64);  // 31 frames of the clip
    for (int i = 0; i < 16; ++i) {
        sound.Frame(1.0f / 16);
        player->Tick(1.0f / 16);
    }
    ASSERT_EQ(heard.size(), 64u);
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i] > 0.5f, i < 31) << i;
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(SoundPresenterTest, EachFrameCarriesOnWhereTheSourceStands) {
    std::vector<float> heard;
    SoundPresenter sound(std::make_unique<RecordingOutput>(heard));
    std::vector<float> ramp(64);
    for (int i = 0; i < 64; ++i) ramp[i] = i / 64.0f;
    auto clip = AudioClip::Create("ramp", 64, 1, 64);
    clip->SetData(ramp, 0);
    auto* src = GameObject::Create("src")->AddComponent<AudioSource>();
    src->playOnAwake = false;
    src->clip = clip;
    src->Play();  // as in the frame just run: the presenter's turn comes next
    for (int i = 0; i < 8; ++i) {
        sound.Frame(1.0f / 16);  // four frames of the clip per frame of the game
        player->Tick(1.0f / 16);
    }
    ASSERT_EQ(heard.size(), 32u);
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_FLOAT_EQ(heard[i], ramp[i]) << i;
}

// Turns its source's sound over.
class Negate : public Behaviour, public AudioFilter {
public:
    void OnAudioFilterRead(std::span<float> data, int) override {
        for (float& v : data) v = -v;
    }
};

TEST_F(SoundPresenterTest, AFilteredSourceIsHeardAsItsFilterLeftIt) {
    std::vector<float> heard;
    class Output48k : public RecordingOutput {
    public:
        using RecordingOutput::RecordingOutput;
        MixFormat format() const override { return {48000, 1}; }
    };
    SoundPresenter sound(std::make_unique<Output48k>(heard));
    EXPECT_EQ(AudioSettings::outputSampleRate(), 48000);
    EXPECT_EQ(AudioSettings::outputChannels(), 1);
    auto clip = AudioClip::Create("level", 4800, 1, 48000);
    clip->SetData(std::vector<float>(4800, 0.5f), 0);
    auto* go = GameObject::Create("src");
    go->AddComponent<Negate>();
    auto* src = go->AddComponent<AudioSource>();
    src->playOnAwake = false;
    src->loop = true;
    src->clip = clip;
    src->Play();
    for (int i = 0; i < 32; ++i) {
        player->Tick(1.0f / 64);
        sound.Frame(1.0f / 64);
    }
    ASSERT_EQ(heard.size(), 32u * 750);
    // Silence until a block and a frame's worth are ready, then the filtered sound without a gap.
    const auto first = std::find_if(heard.begin(), heard.end(), [](float v) { return v != 0.0f; });
    ASSERT_NE(first, heard.end());
    EXPECT_LT(first - heard.begin(), 4 * 750);
    for (auto it = first; it != heard.end(); ++it) ASSERT_FLOAT_EQ(*it, -0.5f) << (it - heard.begin());
}

// A run without a sound card records what it would have played: the file is a WAV file at
// every moment (its sizes kept up to date, so a killed run leaves one), holding the source's
// clip from the frame it started in, and nothing past its limit.
TEST_F(SoundPresenterTest, AWavFileTakesTheMixedSoundWholeAtEveryFrame) {
    testsupport::TempDir folder;
    const std::string path = folder.path() + "/sound.wav";
    std::string error;
    auto out = WavFileAudioOutput::Open(path, MixFormat{64, 2}, &error, 1.5);
    ASSERT_TRUE(out) << error;
    WavFileAudioOutput* wav = out.get();
    SoundPresenter sound(std::move(out));
    std::vector<float> ramp(64);
    for (int i = 0; i < 64; ++i) ramp[i] = (i - 32) / 64.0f;
    auto clip = AudioClip::Create("ramp", 64, 1, 64);
    clip->SetData(ramp, 0);
    auto* src = GameObject::Create("src")->AddComponent<AudioSource>();
    src->playOnAwake = false;
    src->clip = clip;
    for (int i = 0; i < 4; ++i) {  // a quarter second of silence first
        sound.Frame(1.0f / 16);
        player->Tick(1.0f / 16);
    }
    src->Play();
    for (int i = 0; i < 16; ++i) {
        sound.Frame(1.0f / 16);
        player->Tick(1.0f / 16);
        // Read back while it is being written: a whole file, as long as what was mixed.
        const auto bytes = ReadFile(path);
        ASSERT_TRUE(bytes);
        const AudioClipPtr read = WavDecoder::Decode("read", *bytes);
        ASSERT_TRUE(read) << "frame " << i;
        EXPECT_EQ(read->samples, wav->framesWritten());
    }
    EXPECT_EQ(wav->framesWritten(), 80) << "1.5 s at most, of the 1.25 s mixed";
    const AudioClipPtr read = WavDecoder::Decode("read", *ReadFile(path));
    ASSERT_EQ(read->channels, 2);
    ASSERT_EQ(read->frequency, 64);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(read->data()[i * 2], 0.0f) << "silence before the clip, " << i;
    for (int i = 0; i < 64; ++i)  // the clip in both channels, to 16-bit precision
        for (int c = 0; c < 2; ++c) EXPECT_NEAR(read->data()[(16 + i) * 2 + c], ramp[i], 1e-4f) << i;

    EXPECT_FALSE(WavFileAudioOutput::Open(folder.path() + "/no/such/folder.wav", MixFormat{64, 2}, &error));
    EXPECT_NE(error.find("no/such/folder.wav"), std::string::npos) << error;
}

}  // namespace
