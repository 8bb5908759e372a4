// The clap and whistle bench fed by an audio thread of its own while the frame takes its
// results, as the engine's audio callback and the frame loop share it (run under
// ThreadSanitizer in CI): a pure tone is a whistle, a burst of noise a clap.
#include <atomic>
#include <cmath>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "devtools/samples/TestAudioProperties.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;

constexpr int kRate = 22050;
constexpr int kChannels = 2;

class AudioPropertiesBenchTest : public testsupport::EngineTest {
protected:
    AudioPropertiesBenchTest() {
        bench = GameObject::Create("Bench")->AddComponent<TestAudioProperties>();
        bench->sampleRate.store(kRate);
    }
    // `seconds` of `signal(t)` in stereo blocks through the filter on a thread of its own,
    // while this thread takes utterances as the frame does; what it took, in order.
    template <class F>
    std::vector<TestAudioProperties::Utterance> Hear(float seconds, F signal) {
        std::atomic<bool> done{false};
        bool muted = true;  // the thread's, read after the join
        std::thread audio([&] {
            std::vector<float> block(AudioFilter::kBlockFrames * kChannels);
            const int64_t total = static_cast<int64_t>(seconds * kRate);
            for (int64_t start = 0; start < total; start += AudioFilter::kBlockFrames) {
                for (int i = 0; i < AudioFilter::kBlockFrames; ++i) {
                    const float s = signal(static_cast<float>(start + i) / kRate);
                    block[static_cast<size_t>(i * kChannels)] = s;
                    block[static_cast<size_t>(i * kChannels + 1)] = -s;
                }
                bench->OnAudioFilterRead(block, kChannels);
                for (float v : block) muted = muted && v == 0.0f;
            }
            done.store(true);
        });
        std::vector<TestAudioProperties::Utterance> taken;
        while (!done.load()) {
            if (bench->TakeUtterance()) taken.push_back(*bench->last());
            (void)bench->energy();  // the bars read these each frame
            (void)bench->noise();
        }
        audio.join();
        if (bench->TakeUtterance()) taken.push_back(*bench->last());
        EXPECT_TRUE(muted) << "the microphone is not heard";
        return taken;
    }
    TestAudioProperties* bench = nullptr;
};

TEST_F(AudioPropertiesBenchTest, APureToneIsAWhistleAndABurstOfNoiseIsAClap) {
    const float pi = std::numbers::pi_v<float>;
    // A tone on an analysis bin (70 of 1,024: mode 0.068) for 0.6 s between silences.
    const float tone = 70.0f * kRate / TestAudioProperties::kBuffer;
    auto whistle =
        Hear(2.0f, [&](float t) { return t > 0.3f && t < 0.9f ? 0.5f * std::sin(2 * pi * tone * t) : 0.0f; });
    EXPECT_EQ(bench->whistles(), 1);
    EXPECT_EQ(bench->claps(), 0);
    ASSERT_EQ(whistle.size(), 1u);
    EXPECT_TRUE(whistle[0].whistle);
    EXPECT_NEAR(whistle[0].mode, 70.0f / 1024, 1e-4f);
    EXPECT_GT(whistle[0].stiffness, bench->whistleStiffness);
    EXPECT_LT(whistle[0].spread, 0.5f);

    // Noise of 0.15 s over a quiet low tone: a flat spectrum, low stiffness, a low mode.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> noise(-0.6f, 0.6f);
    auto clap = Hear(1.5f, [&](float t) {
        return t > 0.5f && t < 0.65f ? noise(rng) + 0.06f * std::sin(2 * pi * 300.0f * t) : 0.0f;
    });
    EXPECT_EQ(bench->whistles(), 1);
    EXPECT_EQ(bench->claps(), 1);
    ASSERT_EQ(clap.size(), 1u);
    EXPECT_TRUE(clap[0].clap);
    EXPECT_LT(clap[0].stiffness, bench->clapStiffness);
    EXPECT_GT(clap[0].spread, whistle[0].spread) << "noise spreads over the bins, a tone does not";
}

TEST_F(AudioPropertiesBenchTest, SteadySoundAndShortTonesCountAsNothing) {
    // Silence, then a tone too short for a whistle (0.05 s).
    const float pi = std::numbers::pi_v<float>;
    const float tone = 70.0f * kRate / TestAudioProperties::kBuffer;
    Hear(1.5f, [&](float t) { return t > 0.5f && t < 0.55f ? 0.5f * std::sin(2 * pi * tone * t) : 0.0f; });
    EXPECT_EQ(bench->whistles(), 0);
    EXPECT_EQ(bench->claps(), 0) << "a tone is no clap";
    EXPECT_GT(bench->noise(), 0.0f) << "the noise level followed the tone";
}

}  // namespace
}  // namespace vandoria
