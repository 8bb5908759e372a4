/*
 * Drives a sound detector from both of its sides: blocks of samples go straight into its audio
 * callback, or engine frames run so that recognised sounds reach the user callbacks and counters.
 * The audio side adds to atomic totals, and the main loop sets claps and whistles back to 0 as it
 * delivers them, so a test must read those totals before the next frame. Tests that feed 22,050 Hz
 * frames by hand after an engine frame set sampleRate again first. The later tests swap in
 * different microphones and let the engine do the feeding.
 */
#include "widgets/audio/DynamicAudio.h"

#include <cmath>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Microphone.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using engine::GameObject;

// Frames of 1,024 samples at 22,050 Hz: a tone under seeded uniform noise.
struct Sound {
    // noise is the half-width of the uniform range added to the tone, so a kClap sample stays
    // within 0.1 + 0.5 = 0.6 of zero.
    float hz = 0, amplitude = 0, noise = 0;
};

// Makes successive frames of one running signal. The sample counter and the random generator carry
// on between calls, so a tone keeps its phase across a frame border, and adding or reordering
// calls changes the noise of the frames after them.
class Frames22050 {
public:
    explicit Frames22050(unsigned seed = 7) : rng_(seed) {}
    std::vector<float> Frame(const Sound& s) {
        std::uniform_real_distribution<float> u(-s.noise, s.noise);
        std::vector<float> f(DynamicAudio::kFrame);
        for (float& v : f) {
            v = s.amplitude * std::sin(2.0f * std::numbers::pi_v<float> * s.hz * static_cast<float>(t_) / 22050.0f);
            // A sound without noise draws nothing, so quiet frames and pure tones leave the random
            // sequence where it was.
            if (s.noise > 0) v += u(rng_);
            ++t_;
        }
        return f;
    }

private:
    std::mt19937 rng_;
    long t_ = 0;
};

constexpr Sound kQuiet{};
constexpr Sound kClap{300, 0.1f, 0.5f};
constexpr Sound kWhistle{1500, 0.5f, 0};

class DynamicAudioTest : public testsupport::EngineTest {
protected:
    // A detector fed frames at its recognition rate directly (one mono sample per sample kept).
    DynamicAudio* Detector() {
        auto* d = GameObject::Create("audio")->AddComponent<DynamicAudio>();
        d->sampleRate = 22050;
        return d;
    }
    // `frames` frames of `s` then one quiet frame, which ends the event.
    void Event(DynamicAudio& d, const Sound& s, int frames) {
        for (int i = 0; i < frames; ++i) Feed(d, gen.Frame(s));
        Feed(d, gen.Frame(kQuiet));
    }
    // The frame is taken by value because a muted detector writes zeros over its block; the
    // caller's samples stay as they were.
    static void Feed(DynamicAudio& d, std::vector<float> frame) { d.OnAudioFilterRead(frame, 1); }
    // A counter with its ring templates, hidden until a callback is set.
    DynamicAudioInputCounter* Counter(const char* name) {
        auto* go = GameObject::Create(name);
        auto* c = go->AddComponent<DynamicAudioInputCounter>();
        // Rings are shown under a parent of their own, apart from the templates, so counting its
        // children counts copies only.
        c->ringsParent = GameObject::Create(std::string(name) + " rings", go->transform());
        c->ring = GameObject::Create("ring", go->transform());
        c->redRing = GameObject::Create("red ring", go->transform());
        c->ring->SetActive(false);
        c->redRing->SetActive(false);
        go->SetActive(false);
        return c;
    }
    // Compares the whole name: "ring" matches "ring(Clone)" but not "red ring(Clone)".
    static int RingsNamed(DynamicAudioInputCounter& c, const std::string& name) {
        int n = 0;
        for (auto* child : c.ringsParent->transform()->children())
            if (child->gameObject()->name == name + "(Clone)") ++n;
        return n;
    }
    Frames22050 gen;
};

TEST_F(DynamicAudioTest, EventsAreJudgedByLengthPeakAndFlatness) {
    // The lengths trace the limits. One loud frame is not counted at all, not even as wrong; 2, 5
    // and 8 noisy frames are one clap each. The tone needs 9 frames to be a whistle and is wrong
    // at 8. The bursts at 1.5 kHz and 50 Hz have a clap's length and noise, but their peak lies
    // elsewhere, so they are wrong.
    struct Case {
        const char* what;
        Sound sound;
        int frames;
        int claps, whistles, wrong;
    };
    for (const Case& c :
         {Case{"one loud frame", kClap, 1, 0, 0, 0}, Case{"a clap of 2 frames", kClap, 2, 1, 0, 0},
          Case{"a clap of 5 frames", kClap, 5, 1, 0, 0}, Case{"a clap of 8 frames", kClap, 8, 1, 0, 0},
          Case{"a burst at 1.5 kHz", {1500, 0.1f, 0.5f}, 4, 0, 0, 1},
          Case{"a burst at 50 Hz", {50, 0.1f, 0.5f}, 4, 0, 0, 1}, Case{"a whistle of 9 frames", kWhistle, 9, 0, 1, 0},
          Case{"a whistle of 12 frames", kWhistle, 12, 0, 1, 0},
          Case{"a whistle cut to 8 frames", kWhistle, 8, 0, 0, 1}}) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh detector, so no total or noise level carries over from the case
        // before; only gen runs on.
        DynamicAudio* d = Detector();
        Feed(*d, gen.Frame(kQuiet));
        Event(*d, c.sound, c.frames);
        EXPECT_EQ(d->claps.load(), c.claps);
        EXPECT_EQ(d->whistles.load(), c.whistles);
        EXPECT_EQ(d->wrong.load(), c.wrong);
        EXPECT_EQ(d->activeFrames, 0);
        if (c.frames > 1) EXPECT_GE(d->stiffness, 0.5f);
    }
}

TEST_F(DynamicAudioTest, ASteadyLevelIsOneEventOf692Frames) {
    DynamicAudio* d = Detector();
    // The noise level starts at 0 and adapts to what is fed, so an unchanging 0.25 is loud at
    // first and later ends its own event without any silence. 692 frames of 1,024 samples at
    // 22,050 Hz are about 32 s.
    const std::vector<float> steady(DynamicAudio::kFrame, 0.25f);
    for (int i = 0; i < 692; ++i) Feed(*d, steady);
    EXPECT_EQ(d->activeFrames, 692);
    Feed(*d, steady);  // the 693rd is the first quiet one
    EXPECT_EQ(d->activeFrames, 0);
    // The sum is compared because the point is that one event was judged, whatever the verdict.
    EXPECT_EQ(d->wrong.load() + d->claps.load() + d->whistles.load(), 1);
    EXPECT_FLOAT_EQ(d->currentMaxEnergy, 0.25f);
}

TEST_F(DynamicAudioTest, At48000StereoItKeeps470FirstChannelSamplesABlock) {
    DynamicAudio* d = Detector();
    d->sampleRate = 48000;
    // The first channel holds the frame's own index and the second -1, so a kept sample tells
    // where it came from. 1,024 x 22,050 / 48,000 is 470.4, hence 470 samples, about 2.18 frames
    // apart: the second comes from frame 2 and the last from frame 1021.
    std::vector<float> block(2 * 1024);
    for (int f = 0; f < 1024; ++f) {
        block[2 * f] = static_cast<float>(f);
        block[2 * f + 1] = -1.0f;
    }
    d->muteMicrophone = false;
    d->OnAudioFilterRead(block, 2);
    EXPECT_EQ(d->sampleIndex, 470);
    EXPECT_EQ(d->buffer[1], 2.0f);
    EXPECT_EQ(d->buffer[469], 1021.0f);
    EXPECT_EQ(block[2], 1.0f);  // heard as it came
    d->muteMicrophone = true;
    d->OnAudioFilterRead(block, 2);
    // Muting clears both channels, not just the one that is listened to.
    EXPECT_EQ(block, std::vector<float>(2 * 1024, 0.0f));
}

TEST_F(DynamicAudioTest, NotListeningRecognisesNothingAndStillMutes) {
    DynamicAudio* d = Detector();
    d->listening = false;
    std::vector<float> frame = gen.Frame(kClap);
    for (int i = 0; i < 4; ++i) {
        frame = gen.Frame(kClap);
        // Called directly, since Feed would mute only its own copy and the block could not be
        // checked afterwards.
        d->OnAudioFilterRead(frame, 1);
    }
    // Quiet frames would close an event had one been open, so totals of 0 mean that none was
    // begun.
    Event(*d, kQuiet, 1);
    EXPECT_EQ(d->claps.load() + d->wrong.load(), 0);
    // The noise level is not learned either while the detector is not listening.
    EXPECT_EQ(d->noiseMeasure, 0.0f);
    EXPECT_EQ(frame, std::vector<float>(DynamicAudio::kFrame, 0.0f));
}

// The main thread's side: a started detector on a synthetic microphone of silence.
class DynamicAudioHandOverTest : public DynamicAudioTest {
protected:
    DynamicAudioHandOverTest() {
        // The microphone has to be in place before the first frame, as that is when the detector
        // looks for one.
        engine::Microphone::SetCapture(std::make_unique<engine::SyntheticMicrophone>([](int64_t) { return 0.0f; }));
        d = Detector();
        d->clapCounter = Counter("claps");
        d->whistleCounter = Counter("whistles");
    }
    DynamicAudio* d;
};

TEST_F(DynamicAudioHandOverTest, TwoClapsInOneFrameCallTwiceAndCount) {
    int calls = 0;
    d->onClap([&] { ++calls; });
    // Setting a callback shows the counter that belongs to it at once, without a frame; the other
    // stays hidden.
    EXPECT_TRUE(d->clapCounter->gameObject()->activeSelf());
    EXPECT_FALSE(d->whistleCounter->gameObject()->activeSelf());
    auto* number = GameObject::Create("number", d->clapCounter->transform())->AddComponent<engine::Text>();
    d->clapCounter->number = number;
    Frames(1);
    // Set again after the first frame, so that 1,024 hand-fed samples still make exactly one
    // recognition frame.
    d->sampleRate = 22050;
    Event(*d, kClap, 3);
    // Both claps are complete before the next engine frame, so a single update has to deliver two.
    Event(*d, kClap, 3);
    ASSERT_EQ(d->claps.load(), 2);
    Frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(d->claps.load(), 0);
    EXPECT_EQ(d->clapCounter->count, 2);
    EXPECT_EQ(RingsNamed(*d->clapCounter, "ring"), 2);
    // The label is read a frame later than the count, once the counter's own update has had its
    // turn.
    Frames(1);
    EXPECT_EQ(number->text, "2");
}

TEST_F(DynamicAudioHandOverTest, AWhistleWithOnlyTheClapCallbackIsWrongOnTheClapCounter) {
    int calls = 0;
    d->onClap([&] { ++calls; });
    Frames(1);
    d->sampleRate = 22050;
    Event(*d, kWhistle, 10);
    // The audio side files the sound as a whistle whatever callbacks are set. The hand-over,
    // finding no whistle callback, then shows a red ring on the clap counter and leaves its count
    // alone.
    ASSERT_EQ(d->whistles.load(), 1);
    Frames(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(d->whistles.load(), 0);
    EXPECT_EQ(d->clapCounter->count, 0);
    EXPECT_EQ(RingsNamed(*d->clapCounter, "red ring"), 1);
    EXPECT_EQ(RingsNamed(*d->whistleCounter, "red ring"), 0);
    d->onClap(nullptr);
    // A null callback hides the counter again.
    EXPECT_FALSE(d->clapCounter->gameObject()->activeSelf());
}

TEST_F(DynamicAudioTest, WithoutAMicrophoneItStopsListeningAndSaysSo) {
    // A device that opens but never gives a sample.
    class Mute : public engine::MicrophoneCapture {
    public:
        std::vector<std::string> Devices() const override { return {"Mute"}; }
        bool Open(const std::string&, int, std::string*) override { return true; }
        void Read(std::vector<float>&, int) override {}
        void Close() override {}
    };
    struct Case {
        const char* what;
        int capture;  // 0 none, 1 denied, 2 silent device
        const char* logged;
        int framesBefore;  // frames in which it must not have given up yet
    };
    // At 64 frames a second the silent device is checked after 101 frames, about 1.6 s, when the
    // detector must still be waiting, and again after 141, about 2.2 s, past its limit of 2 s. The
    // other two cases must give up within the first frame.
    for (const Case& c : {Case{"no device", 0, "no microphone", 0}, Case{"denied", 1, "does not record", 0},
                          Case{"no position", 2, "no sound from the microphone in 2 s", 100}}) {
        SCOPED_TRACE(c.what);
        Restart();
        if (c.capture == 1) {
            auto mic = std::make_unique<engine::SyntheticMicrophone>([](int64_t) { return 0.0f; });
            mic->denied = true;
            engine::Microphone::SetCapture(std::move(mic));
        } else if (c.capture == 2) {
            engine::Microphone::SetCapture(std::make_unique<Mute>());
        }
        engine::Debug::Capture log;
        int unavailable = 0;
        DynamicAudio* d = Detector();
        d->onMicrophoneUnavailable = [&] { ++unavailable; };
        Frames(1 + c.framesBefore);
        EXPECT_EQ(unavailable, c.capture == 2 ? 0 : 1);
        Frames(40);
        // Still 1 after 40 more frames: the callback is not repeated.
        EXPECT_EQ(unavailable, 1);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(d->listening.load());
        EXPECT_FALSE(engine::Microphone::IsRecording(""));
    }
}

TEST_F(DynamicAudioTest, TheNamedMicrophoneWhenThereElseTheDefault) {
    for (const char* name : {"Built-in Microphone", "USB Microphone"}) {
        Restart();
        auto mic = std::make_unique<engine::SyntheticMicrophone>([](int64_t) { return 0.0f; });
        mic->deviceName = name;
        engine::Microphone::SetCapture(std::move(mic));
        DynamicAudio* d = Detector();
        Frames(2);
        // The detector asks for "Built-in Microphone"; when only another device is there it keeps
        // no name and records from the default one.
        EXPECT_EQ(d->device(), std::string(name) == "USB Microphone" ? "" : name);
        EXPECT_TRUE(engine::Microphone::IsRecording(d->device()));
        EXPECT_FALSE(d->waitingForMicrophone());
        EXPECT_TRUE(d->audioSource->isPlaying());
    }
}

// Through the engine: a synthetic microphone at 22,050 Hz, silent but for a burst at 1 s and
// one at 2 s, recorded, played by the source, mixed in 1,024-frame blocks at 48,000 Hz stereo.
// (A steady background from the start would be one long first event, as the noise level
// starts at 0.)
TEST_F(DynamicAudioTest, ASyntheticMicrophoneGivesOneCallbackPerBurst) {
    auto burst = [](int64_t i) {
        // Static and per thread, so the noise runs on from call to call although the lambda itself
        // captures nothing.
        static thread_local std::mt19937 rng(11);
        std::uniform_real_distribution<float> u(-0.5f, 0.5f);
        const double t = static_cast<double>(i) / 22050.0;
        // 0.15 s at 22,050 Hz is about 3.2 recognition frames, well inside the 2 to 8 that pass as
        // a clap.
        const bool on = (t >= 1.0 && t < 1.15) || (t >= 2.0 && t < 2.15);
        const float noise = u(rng);
        return on ? 0.1f * std::sin(2.0f * std::numbers::pi_v<float> * 300.0f * static_cast<float>(t)) + noise : 0.0f;
    };
    engine::Microphone::SetCapture(std::make_unique<engine::SyntheticMicrophone>(burst));
    auto* d = GameObject::Create("audio")->AddComponent<DynamicAudio>();
    std::vector<float> at;
    d->onClap([&] { at.push_back(engine::Time::time()); });
    Frames(64 * 3);
    EXPECT_EQ(d->sampleRate, 48000);
    ASSERT_EQ(at.size(), 2u);
    // The call comes after the burst's end at 1.15 s, because only a quiet frame closes the event.
    EXPECT_NEAR(at[0], 1.2f, 0.1f);
    EXPECT_NEAR(at[1], 2.2f, 0.1f);
    EXPECT_EQ(d->wrong.load(), 0);
}

// The microphone's sounds that `--mic` plays, through the engine as above.
TEST_F(DynamicAudioTest, TheMicrophoneFilesAreHeardAsWhatTheyAre) {
    struct Case {
        const char* file;
        int claps, whistles;
    };
    for (const Case& c :
         {Case{"two_claps", 2, 0}, Case{"clap", 1, 0}, Case{"whistle", 0, 1}, Case{"room_noise", 0, 0}}) {
        SCOPED_TRACE(c.file);
        Restart();
        std::string why;
        auto mic = engine::ClipMicrophone::FromWavFile(
            std::string(VANDORIA_SOURCE_RESOURCES) + "/Sounds/Mic/" + c.file + ".wav", false, &why);
        ASSERT_NE(mic, nullptr) << why;
        engine::Microphone::SetCapture(std::move(mic));
        auto* d = GameObject::Create("audio")->AddComponent<DynamicAudio>();
        int claps = 0, whistles = 0;
        d->onClap([&] { ++claps; });
        // Both callbacks are set, since a whistle without its own would be shown as wrong instead
        // of being called.
        d->onWhistle([&] { ++whistles; });
        Frames(64 * 4);
        EXPECT_EQ(claps, c.claps);
        EXPECT_EQ(whistles, c.whistles);
    }
}

// Sounds recognised on another thread while the main loop takes them: none lost, none
// counted twice (and, under ThreadSanitizer, no race).
TEST_F(DynamicAudioTest, EventsFromTheAudioThreadAreTakenByTheMainLoop) {
    DynamicAudio* d = Detector();
    int calls = 0;
    d->onClap([&] { ++calls; });
    Frames(1);  // no microphone here: it stopped listening, the test listens itself
    d->sampleRate = 22050;
    d->listening = true;
    constexpr int kClaps = 40;
    // All frames are made before the thread starts, so gen is used by one thread only and the
    // other does nothing but feed.
    std::vector<std::vector<float>> frames;
    for (int i = 0; i < kClaps; ++i) {
        for (int k = 0; k < 3; ++k) frames.push_back(gen.Frame(kClap));
        // The quiet frames end each event, so neighbouring claps cannot merge into one.
        for (int k = 0; k < 4; ++k) frames.push_back(gen.Frame(kQuiet));
    }
    std::atomic<bool> done{false};
    std::thread audio([&] {
        for (auto& f : frames) d->OnAudioFilterRead(f, 1);
        // Set after the last block, so the main loop cannot stop while sounds are still being fed.
        done = true;
    });
    while (!done.load()) Frames(1);
    audio.join();
    // Takes the claps that were recognised after the loop's last update.
    Frames(1);
    EXPECT_EQ(calls, kClaps);
    EXPECT_EQ(d->claps.load(), 0);
}

}  // namespace
}  // namespace vandoria
