#include "engine/present/SoundPresenter.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"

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

}  // namespace
