/*
 * Tests WAV decoding, loading clips by path, and playback timing of AudioSource. MakeWav builds
 * the files in memory and Clip decodes silent ones of a given length, so the playback cases also
 * rely on the decoder. Time moves only when a test ticks the player, so they can run to one step
 * before an expected end, check that the sound still plays, and take the last step.
 */
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A power of two, so multiples of the step are exact in binary: 0.5 s is 32 steps, and "one step
// before the end" has no rounding in it.
constexpr float kDt = 1.0f / 64.0f;

enum class WavFormat { Pcm8, Pcm16, Float32 };

// A WAV file whose every sample is `value` (-1..1).
std::string MakeWav(WavFormat f, int frequency, int channels, int frames, float value = 0.0f) {
    // WAV numbers are little-endian, so the low byte goes first whatever the host's order: 8000
    // (0x1F40) is written as 40 1F 00 00.
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [](std::string& s, uint16_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>(v >> 8);
    };
    int bytes = f == WavFormat::Pcm8 ? 1 : (f == WavFormat::Pcm16 ? 2 : 4);
    uint32_t dataSize = static_cast<uint32_t>(frames * channels * bytes);
    std::string s = "RIFF";
    u32(s, 4 + 8 + 16 + 8 + 6 + 8 + dataSize);
    s += "WAVE";
    s += "LIST";  // a chunk to skip, of odd size (padded)
    // The size leaves out the padding byte. A reader that moved on by 3 bytes instead of 4 would
    // look for the next chunk one byte early and miss "fmt ".
    u32(s, 3);
    s += "abc";
    s += '\0';
    s += "fmt ";
    u32(s, 16);
    // Format tag 3 means IEEE float and 1 means integer PCM.
    u16(s, f == WavFormat::Float32 ? 3 : 1);
    u16(s, static_cast<uint16_t>(channels));
    u32(s, static_cast<uint32_t>(frequency));
    // Bytes per second, then bytes per frame and bits per sample: 8,000 Hz 16-bit stereo gives
    // 32,000, 4 and 16.
    u32(s, static_cast<uint32_t>(frequency * channels * bytes));
    u16(s, static_cast<uint16_t>(channels * bytes));
    u16(s, static_cast<uint16_t>(bytes * 8));
    s += "data";
    u32(s, dataSize);
    for (int i = 0; i < frames * channels; ++i) {
        if (f == WavFormat::Pcm8) {
            // 8-bit WAV samples are unsigned with silence at 128. A value of 0.5 gives 191.5, cut
            // to 191, which is why the decoding test allows a tolerance of 0.01.
            s += static_cast<char>(static_cast<uint8_t>(128 + value * 127));
        } else if (f == WavFormat::Pcm16) {
            // The cast goes through int16_t to keep the sign bits: -0.25 becomes -8191, stored as
            // 0xE001.
            u16(s, static_cast<uint16_t>(static_cast<int16_t>(value * 32767)));
        } else {
            uint32_t bits;
            std::memcpy(&bits, &value, 4);
            u32(s, bits);
        }
    }
    return s;
}

// The samples are silent because the playback tests look only at timing. Half a second at the
// default rate is 4,000 frames.
AudioClipPtr Clip(float seconds, int frequency = 8000) {
    return DecodeAudioClip("clip", MakeWav(WavFormat::Pcm16, frequency, 1, static_cast<int>(seconds * frequency)));
}

class AudioTest : public testsupport::EngineTest {
protected:
    AudioSource* NewSource(AudioClipPtr clip) {
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
};

TEST(WavTest, DecodesFormatsAndRefusesWhatItCannotRead) {
    struct Case {
        WavFormat format;
        float value;
    } cases[] = {{WavFormat::Pcm8, 0.5f}, {WavFormat::Pcm16, -0.25f}, {WavFormat::Float32, 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        auto clip = DecodeAudioClip("beep", MakeWav(c.format, 8000, 2, 400, c.value));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, "beep");
        EXPECT_EQ(clip->frequency, 8000);
        EXPECT_EQ(clip->channels, 2);
        EXPECT_EQ(clip->samples, 400);
        EXPECT_FLOAT_EQ(clip->length, 0.05f);
        std::vector<float> data(4, 9.0f);
        // The buffer has room for two stereo frames but frame 399 is the last of 400. The call
        // still succeeds, filling one frame and leaving the 9.0 markers after it.
        ASSERT_TRUE(clip->GetData(data, 399));
        EXPECT_NEAR(data[0], c.value, 0.01f);
        EXPECT_NEAR(data[1], c.value, 0.01f);
        EXPECT_EQ(data[2], 9.0f) << "past the last frame nothing is written";
    }

    std::string good = MakeWav(WavFormat::Pcm16, 8000, 1, 800);
    // The 800 frames take 1,600 bytes. Cutting 401 leaves 1,199, which is 599 whole frames and one
    // odd byte that is dropped, although the header still declares the full size.
    auto cut = DecodeAudioClip("cut", good.substr(0, good.size() - 401));
    ASSERT_TRUE(cut) << "a data chunk cut short keeps its whole frames";
    EXPECT_EQ(cut->samples, 599);

    std::string noFormat = good;
    noFormat.replace(noFormat.find("fmt "), 4, "junk");
    std::string twelveBit = good;
    // Skips the chunk's 8-byte header and 14 bytes of its body to reach the low byte of bits per
    // sample, turning 16 into 12.
    twelveBit[twelveBit.find("fmt ") + 8 + 14] = 12;
    // The explicit length of 12 keeps the zero bytes that would otherwise end the literal. The
    // 30-byte cut falls inside the size field of the "fmt " chunk.
    for (const std::string& bad : {std::string(), std::string("RIFF"), std::string("RIFF\0\0\0\0WAVE", 12),
                                   good.substr(0, 30), noFormat, twelveBit, std::string("OggS") + good.substr(4)})
        EXPECT_FALSE(DecodeAudioClip("bad", bad));
}

TEST_F(AudioTest, LoadsBuiltInClipsByPathWithoutExtension) {
    testsupport::TempDir res;
    std::filesystem::create_directories(std::filesystem::path(res.path()) / "Sounds");
    // The stream is a temporary, closed at the end of this statement, so the file is completely
    // written before it is loaded.
    std::ofstream(std::filesystem::path(res.path()) / "Sounds" / "water_drop.wav", std::ios::binary)
        << MakeWav(WavFormat::Pcm16, 22050, 1, 11025);
    Resources::SetRoot(res.path());
    auto clip = LoadAudioClip("Sounds/water_drop");
    // Done before the ASSERT, which leaves the test at once on failure and would skip it.
    Resources::SetRoot("");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "water_drop");
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_FALSE(LoadAudioClip("Sounds/missing"));
}

TEST_F(AudioTest, PlaysForTheClipsLengthScaledByPitch) {
    struct Case {
        float pitch, seconds;
    } cases[] = {{1.0f, 0.5f}, {2.0f, 0.25f}, {0.5f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        auto* s = NewSource(Clip(0.5f));
        s->pitch = c.pitch;
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        // At pitch 2 the half-second clip lasts 16 steps. After 15 of them, 0.234375 s, the clip
        // time is 0.46875, and the next step ends it and resets the time to 0.
        player->RunFor(c.seconds - kDt, kDt);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NEAR(s->time(), (c.seconds - kDt) * c.pitch, 1e-5f);
        player->Tick(kDt);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(s->time(), 0.0f);
    }
}

TEST_F(AudioTest, LoopPauseDelayAndListener) {
    auto* s = NewSource(Clip(0.5f));
    s->loop = true;
    s->Play();
    // Two full rounds of the half-second clip and half of a third, so the time reads 0.25.
    player->RunFor(1.25f, kDt);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 1e-5f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    player->RunFor(1.0f, kDt);
    EXPECT_NEAR(s->time(), 0.25f, 1e-5f);
    s->UnPause();
    AudioListener::SetPause(true);
    player->RunFor(1.0f, kDt);
    EXPECT_NEAR(s->time(), 0.25f, 1e-5f) << "the listener's pause holds every source";
    AudioListener::SetPause(false);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);

    auto* late = NewSource(Clip(0.25f));
    late->PlayDelayed(0.5f);
    // A source waiting out its delay already has its full clip ahead: after 0.5 s it counts as
    // playing with its time still at 0, and it ends 0.25 s later.
    player->RunFor(0.5f, kDt);
    EXPECT_TRUE(late->isPlaying());
    EXPECT_EQ(late->time(), 0.0f);
    player->RunFor(0.25f - kDt, kDt);
    EXPECT_TRUE(late->isPlaying());
    player->Tick(kDt);
    EXPECT_FALSE(late->isPlaying());

    AudioListener::SetVolume(0.5f);
    late->volume = 0.8f;
    EXPECT_FLOAT_EQ(late->effectiveVolume(), 0.4f);
    late->mute = true;
    EXPECT_EQ(late->effectiveVolume(), 0.0f);
}

// The audio clock runs with the frames; a clip scheduled to end on it plays exactly until
// then, from wherever it started, and a new Play clears the schedule.
TEST_F(AudioTest, ScheduledEndOnTheAudioClock) {
    auto* s = NewSource(Clip(3.0f));
    const double start = AudioSettings::dspTime();
    player->RunFor(0.5f, kDt);
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime() - start, 0.5);

    s->SetScheduledEndTime(AudioSettings::dspTime() + 0.1);
    EXPECT_LT(s->scheduledEndTime(), 0.0) << "nothing playing: nothing to end";
    // Set before Play, which starts from there. Of the 3 s clip one second is left.
    s->SetTime(2.0f);
    s->Play();
    // Lasts longer than the clip, so that clipSounding, which is about the clip alone, can turn
    // false while isPlaying stays true.
    s->PlayOneShot(Clip(2.0f));
    // Comes after Play because Play drops any earlier schedule. A negative scheduledEndTime means
    // none is set.
    s->SetScheduledEndTime(AudioSettings::dspTime() + 1.0);
    player->RunFor(1.0f - kDt, kDt);
    EXPECT_TRUE(s->clipSounding());
    EXPECT_NEAR(s->time(), 3.0f - kDt, 1e-5f);
    player->Tick(kDt);
    EXPECT_FALSE(s->clipSounding()) << "one second on the clock after it began";
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_LT(s->scheduledEndTime(), 0.0);
    EXPECT_TRUE(s->isPlaying()) << "the one-shot plays on";

    s->SetTime(0.0f);
    s->Play();
    s->SetScheduledEndTime(AudioSettings::dspTime() + 0.25);
    s->Play();  // clears it
    // Runs well past the dropped end at 0.25 s but not to the end of the 3 s clip, so only a
    // schedule that survived could have stopped it.
    player->RunFor(1.0f, kDt);
    EXPECT_TRUE(s->clipSounding());
    s->SetScheduledEndTime(AudioSettings::dspTime() - 0.5);
    player->Tick(kDt);
    EXPECT_FALSE(s->clipSounding()) << "a time already passed ends it at the next frame";
}

TEST_F(AudioTest, OneShotsPlayOverTheClipWithoutChangingIt) {
    // One-shots need no clip on the source, and playing them leaves the clip member null.
    auto* s = NewSource(nullptr);
    auto shot = Clip(0.25f);
    s->PlayOneShot(shot, 0.5f);
    s->PlayOneShot(Clip(0.5f));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(s->clip);
    player->RunFor(0.25f, kDt);
    EXPECT_EQ(s->oneShotsPlaying(), 1);
    EXPECT_TRUE(s->isPlaying());
    player->RunFor(0.25f, kDt);
    EXPECT_FALSE(s->isPlaying());

    s->clip = Clip(1.0f);
    s->Play();
    s->PlayOneShot(shot);
    player->RunFor(0.5f, kDt);
    EXPECT_EQ(s->oneShotsPlaying(), 0);
    EXPECT_TRUE(s->isPlaying()) << "the clip plays on";
    EXPECT_NEAR(s->time(), 0.5f, 1e-5f);
    s->Stop();
    s->PlayOneShot(shot);
    s->Stop();
    EXPECT_FALSE(s->isPlaying()) << "stop ends one-shots too";
}

TEST_F(AudioTest, PlayOnAwakeAndDisabling) {
    auto* go = GameObject::Create("music");
    // Inactive while it is set up, so the clip is already in place when SetActive(true) triggers
    // playOnAwake.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = Clip(1.0f);
    s->Play();
    EXPECT_FALSE(s->isPlaying()) << "an inactive source does not play";
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying()) << "plays on awake";
    player->RunFor(0.25f, kDt);
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->SetEnabled(true);
    s->playOnAwake = false;
    Destroy(go);
    // The destroyed source has to be gone before FindObjectOfType below, which must find the
    // temporary one.
    player->Tick(kDt);
    player->RunFor(2.0f, kDt);  // the service lets go of the destroyed source

    auto clip = Clip(0.5f);
    // The call gives nothing back here, so the object it makes is looked up by type. The 0.75 s
    // run outlasts the half-second clip and leaves time for its removal.
    AudioSource::PlayClipAtPoint(clip, {1, 2, 3});
    auto* temp = FindObjectOfType<AudioSource>();
    ASSERT_TRUE(temp);
    EXPECT_TRUE(temp->isPlaying());
    EXPECT_EQ(temp->transform()->position(), Vector3(1, 2, 3));
    player->RunFor(0.75f, kDt);
    EXPECT_FALSE(FindObjectOfType<AudioSource>()) << "destroyed once played";
}

}  // namespace
